/*
 * Takes the pixel data of an image or its icon and writes it out as grey samples or interleaved
 * RGB. SetupPixelSource must succeed first: it records the layout, the palette and the pixel
 * elements, which GetPixels then reads without changing them. GetPixels checks depth and size,
 * picks the routine for the photometric kind, and converts from memory or, when the value was left
 * in the file, reads it from there first. Both ways end in the same Convert method for that kind.
 */
#include "dicomfiles/converters/pixel_source.h"

#include <algorithm>

#include "dicomfiles/native_file_access.h"
#include "primitives/pixel_memory.h"

namespace odentra {
namespace {

constexpr size_t kByteIndices = 256;
constexpr size_t kWordIndices = 65536;

}  // namespace

bool PixelSource::SetupPixelSource(const ImageAttributes& file, const CHeader& header) {
    *this = PixelSource{monochrome1_};
    path_ = file.path;
    pixelCount_ = size_t{header.width} * header.height;
    bits_ = header.bitsPerSample;
    lossy_ = IsLossy(file.compression);
    if (header.state != ImageState::Preview) {
        return file.pixelModule != nullptr && TakeModule(*file.pixelModule, header);
    }

    const auto icons = file.image.Items(tags::kIconImageSequence);
    if (icons.empty()) return false;
    // The module is built on a local copy of the item, since the view gives out its items as
    // const.
    CElementSequence icon = icons.front();
    return TakeModule(CImagePixelModule{icon, /*mark=*/false}, header);
}

bool PixelSource::TakeModule(const CImagePixelModule& module, const CHeader& header) {
    if (!module.IsOk()) return false;
    photometric_ = module.GetPhotometricInterpretation();
    // Both conditions matter: 16 bits allocated with high bit 7 holds 8-bit samples. A missing
    // value compares as false and so counts as narrow.
    wideSamples_ =
        module.GetInteger(tags::kBitsAllocated) > 8 && module.GetInteger(tags::kHighBit) > 7;
    // Palette images are exempt from the width test because their samples are indices: 16-bit
    // indices still give 8-bit colours. Missing rows or columns never match.
    matchesHeader_ = module.GetInteger(tags::kRows) == header.height &&
                     module.GetInteger(tags::kColumns) == header.width &&
                     (photometric_ == Photometric::PaletteColor || wideSamples_ == (bits_ > 8));
    // From here on the flag means that the samples in hand came out of a lossy decoder, the case
    // in which ConvertMonochrome clamps.
    lossy_ = lossy_ && module.WasDecoded();
    const bool signedSamples =
        SignedOffset(photometric_, module.GetInteger(tags::kPixelRepresentation).value_or(0),
                     module.GetInteger(tags::kBitsStored).value_or(0)) != 0;
    if (signedSamples) {
        // Narrow samples are treated at 8 bits whatever Bits Stored says, since ToUnsignedSense
        // takes any other depth to mean 16-bit words.
        signedBits_ = wideSamples_ ? static_cast<int>(*module.GetInteger(tags::kBitsStored)) : 8;
    }
    CheckBytesInWords(module);
    ReadPlanarConfiguration(module);
    TakeOWPixelData(module);
    TakeOBPixelData(module);
    // The palette is read last because its table size depends on wideSamples_.
    return photometric_ != Photometric::PaletteColor || ReadPaletteLUTs(module);
}

void PixelSource::TakeOWPixelData(const CImagePixelModule& module) {
    if (const CElementOW* data = module.GetPixelDataOW()) words_ = *data;
}

void PixelSource::TakeOBPixelData(const CImagePixelModule& module) {
    if (const CElementOB* data = module.GetPixelDataOB()) bytes_ = *data;
}

// Decoded data is left out, so this flags native data that declares 16 bits for a sample lying in
// the low byte.
void PixelSource::CheckBytesInWords(const CImagePixelModule& module) {
    bytesInWords_ = !module.WasDecoded() && module.GetInteger(tags::kBitsAllocated) == 16 &&
                    module.GetInteger(tags::kHighBit) == 7;
}

// Other photometric kinds ignore the planar attribute, even when it is 1.
void PixelSource::ReadPlanarConfiguration(const CImagePixelModule& module) {
    planar_ = (photometric_ == Photometric::Rgb || photometric_ == Photometric::Argb) &&
              module.GetInteger(tags::kPlanarConfiguration) == 1;
}

bool PixelSource::ReadPaletteLUTs(const CImagePixelModule& module) {
    return ReadPaletteLUT(module, 0) && ReadPaletteLUT(module, 1) && ReadPaletteLUT(module, 2);
}

bool PixelSource::ReadPaletteLUT(const CImagePixelModule& module, size_t colour) {
    // The descriptor holds the number of entries, the first index they stand for, and the bits of
    // an entry. The data may have been left in the file and is then loaded through path_.
    const auto* descriptor = module.Get<CElementUSMultiple>(kPaletteDescriptorTags.at(colour));
    auto data = ElementAs<CElementOW>(module.Find(kPaletteDataTags.at(colour)));
    if (descriptor == nullptr || !data || !LoadIfDeferred(*data, path_)) return false;

    // The count is a 16-bit value that cannot hold 65536, so DICOM writes that as 0.
    const size_t entries = descriptor->GetValue(0) == 0 ? kWordIndices : descriptor->GetValue(0);
    const size_t first = descriptor->GetValue(1);
    const int entryBits = descriptor->GetValue(2);
    const ByteSpan stored = data->GetBytes();
    // 8-bit entries may be packed or stored one a word, and the length tells which: 256 entries in
    // 512 bytes take two bytes each, in 256 bytes one.
    const size_t entrySize = entryBits == 16 || stored.size() == 2 * entries ? 2 : 1;
    if ((entryBits != 8 && entryBits != 16) || stored.size() < entries * entrySize) return false;

    // The output has 8 bits, so a 16-bit entry gives its high byte, which comes second: 0xAB12
    // shows as 0xAB.
    const size_t shownByte = entryBits == 16 ? 1 : 0;
    Bytes& table = palette_.at(colour);
    // The table covers each index that a sample of this width can hold, so ApplyPalette needs no
    // range check. It is sized only after the checks above, so a table that failed stays empty.
    table.resize(wideSamples_ ? kWordIndices : kByteIndices);
    for (size_t index = 0; index < table.size(); ++index) {
        // Indices outside the described range take the nearest end. With first 10 and 5 entries,
        // index 3 uses entry 0, index 12 entry 2 and index 200 entry 4.
        const size_t entry = std::clamp(index, first, first + entries - 1) - first;
        table[index] = stored[entry * entrySize + shownByte];
    }
    return true;
}

Photometric PixelSource::GetPhotometric() const {
    return IsInvertedOnExtraction() ? Photometric::Monochrome2 : photometric_;
}

const BinaryElement* PixelSource::Data() const {
    // Word data wins if the module has both kinds.
    if (words_) return &*words_;
    return bytes_ ? &*bytes_ : nullptr;
}

NativeStatus PixelSource::GetPixels(std::span<uint8_t> buffer) const {
    if (photometric_ == Photometric::Other) return NativeStatus::BadContent;
    const bool grey = IsMonochrome(photometric_);
    // The comparison relies on the order of the enumeration, with the unsupported kinds from
    // YbrFull on. Grey may have any storable depth, while colour must have 8 bits.
    if (photometric_ >= Photometric::YbrFull || (grey ? !IsStorableDepth(bits_) : bits_ != 8)) {
        return NativeStatus::Unsupported;
    }
    const size_t size = pixelCount_ * (grey ? BytesPerSample(bits_) : kRgbSamples);
    // A larger buffer is accepted; bytes beyond the image's size are left alone.
    if (!matchesHeader_ || size == 0 || buffer.size() < size) return NativeStatus::ReadError;

    const std::span<uint8_t> target = buffer.first(size);
    switch (photometric_) {
        case Photometric::Rgb: return ExtractRGBFromMemory(target);
        case Photometric::Argb: return ExtractARGBFromMemory(target);
        case Photometric::PaletteColor: return ExtractPaletteFromMemory(target);
        default: return ExtractMonochromeFromMemory(target);
    }
}

// Stored is empty both for a value left in the file and for no pixel data at all. The file twin
// tells them apart and reports BadContent for the latter. The colour and palette pairs work the
// same way.
NativeStatus PixelSource::ExtractMonochromeFromMemory(std::span<uint8_t> target) const {
    return Stored().empty() ? ExtractMonochromeFromFile(target)
                            : ConvertMonochrome(Stored(), target);
}

NativeStatus PixelSource::ExtractMonochromeFromFile(std::span<uint8_t> target) const {
    return ConvertFromFile(&PixelSource::ConvertMonochrome, target);
}

NativeStatus PixelSource::ExtractRGBFromMemory(std::span<uint8_t> target) const {
    return Stored().empty() ? ExtractRGBFromFile(target) : ConvertRGB(Stored(), target);
}

NativeStatus PixelSource::ExtractRGBFromFile(std::span<uint8_t> target) const {
    return ConvertFromFile(&PixelSource::ConvertRGB, target);
}

NativeStatus PixelSource::ExtractARGBFromMemory(std::span<uint8_t> target) const {
    return Stored().empty() ? ExtractARGBFromFile(target) : ConvertARGB(Stored(), target);
}

NativeStatus PixelSource::ExtractARGBFromFile(std::span<uint8_t> target) const {
    return ConvertFromFile(&PixelSource::ConvertARGB, target);
}

NativeStatus PixelSource::ExtractPaletteFromMemory(std::span<uint8_t> target) const {
    return Stored().empty() ? ExtractPaletteFromFile(target) : ConvertPalette(Stored(), target);
}

NativeStatus PixelSource::ExtractPaletteFromFile(std::span<uint8_t> target) const {
    return ConvertFromFile(&PixelSource::ConvertPalette, target);
}

NativeStatus PixelSource::ConvertFromFile(Conversion convert, std::span<uint8_t> target) const {
    // Offset 0 means that there is no place in the file to read from.
    if (Data() == nullptr || Data()->GetDeferredOffset() == 0) return NativeStatus::BadContent;

    // Grey and RGB samples that need no unpacking are converted where they land.
    const bool inPlace = (IsMonochrome(photometric_) || photometric_ == Photometric::Rgb) &&
                         !bytesInWords_ && Data()->GetValueLength() == target.size();
    // ARGB and palette data differ in size from the RGB they become, so they need a block of their
    // own, as does grey data whose length is not the target's. In place, stored and target are the
    // same memory, and CopySamples then skips the copy. If such a read fails midway, the caller's
    // buffer may be partly overwritten.
    GlobalBlock block = GlobalBlock::Allocate(inPlace ? 0 : Data()->GetValueLength());
    if (!block) return NativeStatus::ReadError;
    const std::span<uint8_t> stored = inPlace ? target : block.As();
    const NativeStatus status = ReadPixelsFromFile(stored);
    return status == NativeStatus::Ok ? (this->*convert)(stored, target) : status;
}

NativeStatus PixelSource::ReadPixelsFromFile(std::span<uint8_t> stored) const {
    CDicomTypeFile file;
    if (const NativeStatus status = OpenNativeFile(file, path_); status != NativeStatus::Ok) {
        return status;
    }
    if (!file.Seek(Data()->GetDeferredOffset()) || !file.ReadExactly(stored)) {
        return NativeStatus::ReadError;
    }
    // The converters expect the low byte first, so words from a big-endian file are swapped here.
    // Byte data has no order to correct.
    if (words_ && !file.GetEncoding().littleEndian) {
        for (size_t i = 1; i < stored.size(); i += 2) std::swap(stored[i - 1], stored[i]);
    }
    return NativeStatus::Ok;
}

// For 100 samples flagged as one a word, 200 stored bytes are read as every second byte, while 100
// to 199 bytes are taken as packed and the first 100 are used.
bool PixelSource::UnpackBytes(ByteSpan stored, std::span<uint8_t> target) const {
    if (stored.size() < target.size()) return false;
    // Grey files that this program wrote in implicit VR before it wrote Bits Allocated 8 there
    // declare a word a sample, yet pack two into each.
    CopySamples(stored, target, bytesInWords_ && stored.size() >= 2 * target.size());
    return true;
}

NativeStatus PixelSource::ConvertMonochrome(ByteSpan stored, std::span<uint8_t> target) const {
    if (!UnpackBytes(stored, target)) return NativeStatus::ReadError;
    // From here on a signed image is an unsigned one. Its two's complement says nothing about the
    // top level before this.
    if (signedBits_ != 0) ToUnsignedSense(target, signedBits_);
    // Lossy coding at a higher precision than the image's can overshoot its top level.
    if (lossy_ && wideSamples_) ClampToDepth(target, bits_);
    // Inversion comes last because a sample above the top level would wrap round instead of
    // becoming 0.
    if (IsInvertedOnExtraction()) InvertMonochrome1(target, bits_);
    return NativeStatus::Ok;
}

NativeStatus PixelSource::ConvertRGB(ByteSpan stored, std::span<uint8_t> target) const {
    if (!UnpackBytes(stored, target)) return NativeStatus::ReadError;
    if (planar_) ConvertPlanarToInterleaved(target);
    return NativeStatus::Ok;
}

NativeStatus PixelSource::ConvertARGB(ByteSpan stored, std::span<uint8_t> target) const {
    if (stored.size() < pixelCount_ * kArgbSamples) return NativeStatus::ReadError;
    // The four samples a pixel do not fit into the target, so they are unpacked here first. The
    // length check above already ensures that UnpackBytes succeeds.
    Bytes samples(pixelCount_ * kArgbSamples);
    UnpackBytes(stored, samples);
    ConvertARGBToRGB(samples, target, planar_);
    // Dropping alpha from planar data leaves three planes in the target, which still need
    // interleaving.
    if (planar_) ConvertPlanarToInterleaved(target);
    return NativeStatus::Ok;
}

NativeStatus PixelSource::ConvertPalette(ByteSpan stored, std::span<uint8_t> target) const {
    // Blue is read last and only after red and green succeeded, so a filled blue table means that
    // all three are there.
    if (palette_.back().empty()) return NativeStatus::BadContent;
    if (stored.size() < pixelCount_ * (wideSamples_ ? 2 : 1)) return NativeStatus::ReadError;
    // Wide indices are used as they lie, two bytes each. Narrow ones may be spread one a word and
    // are first packed to one byte a pixel.
    if (wideSamples_) {
        ApplyPalette16(stored, palette_, target);
    } else {
        Bytes indices(pixelCount_);
        UnpackBytes(stored, indices);
        ApplyPalette8(indices, palette_, target);
    }
    return NativeStatus::Ok;
}

}  // namespace odentra
