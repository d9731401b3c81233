#pragma once

#include <optional>
#include <span>

#include "dicomfiles/converters/image_attributes.h"
#include "dicomfiles/converters/pixel_layouts.h"
#include "dicomfiles/native_files.h"
#include "header/header.h"

namespace odentra {

/// How the values of a "MONOCHROME1" image are read. The family's oldest writers and other makers
/// store them in the other sense than the program's: they are inverted once, where they are taken
/// out, and the LUT is not. The family's newer writers store them in the usual sense, and their LUT
/// carries the inversion.
enum class Monochrome1 { InvertPixels, KeepPixels };

/// The converter's second half: it holds the pixel data of an image or its icon, without copying
/// it, and writes it out as grey samples or interleaved RGB.
class PixelSource {
public:
    explicit PixelSource(Monochrome1 monochrome1) : monochrome1_{monochrome1} {}

    /// Takes the icon when the header is a preview's, else the main image. False when there is
    /// none, or its palette is unusable.
    bool SetupPixelSource(const ImageAttributes& file, const CHeader& header);

    /// The kind of the pixels as they are given out: "MONOCHROME1" whose values are inverted is
    /// "MONOCHROME2".
    Photometric GetPhotometric() const;
    Monochrome1 GetMonochrome1() const { return monochrome1_; }

    /// `ReadError` when the file's image is not of the header's size and depth, or the file or the
    /// buffer has too few bytes for it; `BadContent` without pixel data; `Unsupported` for YBR and
    /// for an unknown depth.
    NativeStatus GetPixels(std::span<uint8_t> buffer) const;

private:
    // Fills the target, which has exactly the size of the image, from the stored samples.
    using Conversion = NativeStatus (PixelSource::*)(ByteSpan, std::span<uint8_t>) const;

    bool TakeModule(const CImagePixelModule& module, const CHeader& header);
    void TakeOWPixelData(const CImagePixelModule& module);
    void TakeOBPixelData(const CImagePixelModule& module);
    void CheckBytesInWords(const CImagePixelModule& module);
    void ReadPlanarConfiguration(const CImagePixelModule& module);
    bool ReadPaletteLUTs(const CImagePixelModule& module);
    bool ReadPaletteLUT(const CImagePixelModule& module, size_t colour);

    // Each falls back on its twin when the value was left in the file.
    NativeStatus ExtractMonochromeFromMemory(std::span<uint8_t> target) const;
    NativeStatus ExtractMonochromeFromFile(std::span<uint8_t> target) const;
    NativeStatus ExtractRGBFromMemory(std::span<uint8_t> target) const;
    NativeStatus ExtractRGBFromFile(std::span<uint8_t> target) const;
    NativeStatus ExtractARGBFromMemory(std::span<uint8_t> target) const;
    NativeStatus ExtractARGBFromFile(std::span<uint8_t> target) const;
    NativeStatus ExtractPaletteFromMemory(std::span<uint8_t> target) const;
    NativeStatus ExtractPaletteFromFile(std::span<uint8_t> target) const;

    NativeStatus ConvertFromFile(Conversion convert, std::span<uint8_t> target) const;
    NativeStatus ReadPixelsFromFile(std::span<uint8_t> stored) const;

    NativeStatus ConvertMonochrome(ByteSpan stored, std::span<uint8_t> target) const;
    NativeStatus ConvertRGB(ByteSpan stored, std::span<uint8_t> target) const;
    NativeStatus ConvertARGB(ByteSpan stored, std::span<uint8_t> target) const;
    NativeStatus ConvertPalette(ByteSpan stored, std::span<uint8_t> target) const;
    /// Copies 8-bit samples, packed or one a word. False when there are too few.
    bool UnpackBytes(ByteSpan stored, std::span<uint8_t> target) const;

    bool IsInvertedOnExtraction() const {
        return photometric_ == Photometric::Monochrome1 &&
               monochrome1_ == Monochrome1::InvertPixels;
    }
    const BinaryElement* Data() const;
    /// Empty when the value is not in memory.
    ByteSpan Stored() const { return Data() ? Data()->GetBytes() : ByteSpan{}; }

    Monochrome1 monochrome1_;
    Path path_;
    size_t pixelCount_ = 0;
    int bits_ = 0;
    bool matchesHeader_ = false;

    std::optional<CElementOB> bytes_;
    std::optional<CElementOW> words_;
    Photometric photometric_ = Photometric::Other;
    bool planar_ = false;
    bool bytesInWords_ = false;
    bool wideSamples_ = false;
    /// The depth of grey samples in two's complement, which are read in the unsigned sense; 0 for
    /// unsigned ones.
    int signedBits_ = 0;
    bool lossy_ = false;
    PaletteTables palette_;
};

}  // namespace odentra
