#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "dicomfiles/modules/module.h"
#include "platform/bytes.h"

namespace odentra {

class CElementOB;
class CElementOW;

/// The values of Photometric Interpretation.
enum class Photometric : int32_t {
    Monochrome1 = 0,
    Monochrome2 = 1,
    Rgb = 2,
    Argb = 3,
    PaletteColor = 4,
    YbrFull = 5,
    YbrFull422 = 6,
    YbrPartial422 = 7,
    YbrIct = 8,
    YbrRct = 9,
    Other = 10,
};

/// The kind with exactly this text, or `Other`.
Photometric GetPhotometricOfText(std::string_view text);

constexpr bool IsMonochrome(Photometric kind) {
    return kind == Photometric::Monochrome1 || kind == Photometric::Monochrome2;
}

/// The depths that a sample may have in a file.
constexpr bool IsStorableDepth(int64_t bits) {
    return bits == 8 || bits == 10 || bits == 12 || bits == 14 || bits == 16;
}

/// What the values of a grey image with Pixel Representation 1 move by to be read in the unsigned
/// sense: 2^(bitsStored - 1). 0 for unsigned values, and for colour and palette images, whose
/// values are read as they are stored.
constexpr int SignedOffset(Photometric kind, int64_t pixelRepresentation, int64_t bitsStored) {
    constexpr int kSigned = 1;
    const bool shifts =
        IsMonochrome(kind) && pixelRepresentation == kSigned && bitsStored >= 1 && bitsStored <= 16;
    return shifts ? 1 << (bitsStored - 1) : 0;
}

/// The same for the image of a data set or an icon item. An absent Pixel Representation is 0.
int FindSignedOffset(const CInfosDicomList& dataSet);

/// The palette's elements, for red, green and blue.
inline constexpr std::array kPaletteDescriptorTags{tags::kRedPaletteColorLookupTableDescriptor,
                                                   tags::kGreenPaletteColorLookupTableDescriptor,
                                                   tags::kBluePaletteColorLookupTableDescriptor};
inline constexpr std::array kPaletteDataTags{tags::kRedPaletteColorLookupTableData,
                                             tags::kGreenPaletteColorLookupTableData,
                                             tags::kBluePaletteColorLookupTableData};

/// The pixels and their description.
class CImagePixelModule : public DicomModule {
public:
    /// Checks the description and decodes compressed pixels; decoded colour is interleaved, and
    /// Planar Configuration then says so. When decoding fails, the user is told and the status is
    /// `BadContent`. Pixel data may be absent, and its length is not checked unless it was decoded.
    /// A palette image that is accepted has three US descriptors and three OW tables.
    CImagePixelModule(CInfosDicomList& dataSet, bool mark);

    /// Compresses as the header says, except in implicit VR, which cannot hold a stream. A colour
    /// preview becomes an uncompressed palette image.
    CImagePixelModule(const CHeader& header, ByteSpan pixels, bool implicitVr);

    Photometric GetPhotometricInterpretation() const;

    /// At most one of the two is not null. A copy of the element shares its bytes.
    const CElementOB* GetPixelDataOB() const;
    const CElementOW* GetPixelDataOW() const;

    /// Whether the pixel data came out of a JPEG or JPEG 2000 stream.
    bool WasDecoded() const { return decoded_; }

private:
    void ReadDescription(CInfosDicomList& dataSet, bool mark);
    void ReadPixelData(CInfosDicomList& dataSet, bool mark);
    /// Signed grey samples come out as they are stored, for the reader to take into the unsigned
    /// sense.
    void DecodePixelData(bool signedSamples);
    void ReadPlanarConfiguration(CInfosDicomList& dataSet, bool mark);
    void ReadPalette(CInfosDicomList& dataSet, bool mark);

    /// 0 when the element is absent.
    int GetNumber(Tag tag) const { return static_cast<int>(GetInteger(tag).value_or(0)); }

    bool decoded_ = false;
};

}  // namespace odentra
