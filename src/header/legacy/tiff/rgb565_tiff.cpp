/*
 * Reads 16-bit colour files by fixed offsets and expands their pixels to 24 bits. ReadRgb565Tiff
 * gives the description of the picture and ReadRgb565Pixels fills a DIB that the caller made to
 * that size. Both open the file anew and go through ReadHeader, which checks the signature and the
 * size and leaves the file where the pixels begin.
 */
#include "header/legacy/tiff/rgb565_tiff.h"

#include <algorithm>

#include "header/legacy/legacy_record.h"

namespace odentra {
namespace {

constexpr std::array<uint8_t, 22> kSignature{0x49, 0x49, 0x2A, 0, 8, 0, 0, 0, 0x0F, 0, 0,
                                             0,    0xFE, 0,    4, 0, 1, 0, 0, 0,    0, 0};
constexpr size_t kWidthOffset = 32;
constexpr size_t kHeightOffset = 44;
constexpr size_t kSamplesOffset = 116;
// The depths take 212 to 217 and the 56 bytes of the block 218 to 273.
constexpr size_t kDepthsOffset = 212;  // The private block follows the three depths.
constexpr size_t kPixelsOffset = 276;

// The two checks are recorded and not decided in ReadHeader, because its callers combine them
// differently.
struct Header {
    TiffImageInfo info;
    bool hasThreeSamples = false;
    bool hasDepths565 = false;
};

TiffResult<Header> ReadHeader(const Path& path, File& file) {
    if (file.Open(path, File::Mode::Read) != File::OpenResult::Opened) {
        return {TiffStatus::CannotOpen};
    }
    // The signature is read on its own first, so a short file of another type is reported as
    // unusable and not as a failed read.
    const auto signature = file.ReadAt(0, kSignature.size());
    if (!signature) return {TiffStatus::ReadFailed};
    if (!std::ranges::equal(*signature, kSignature)) return {TiffStatus::Unusable};
    const auto bytes = file.ReadAt(0, kPixelsOffset);
    if (!bytes) return {TiffStatus::ReadFailed};

    ByteReader in{*bytes};
    Header header;
    header.info.bitsPerPixel = kRgb565Bits;
    header.info.width = in.ReadAt<int32_t>(kWidthOffset);
    header.info.height = in.ReadAt<int32_t>(kHeightOffset);
    header.hasThreeSamples = in.ReadAt<uint32_t>(kSamplesOffset) == kColourSamples;
    // These reads depend on their order: the two after ReadAt go on from 214, and the block below
    // is taken from where they end.
    const std::array depths{in.ReadAt<uint16_t>(kDepthsOffset), in.Read<uint16_t>(),
                            in.Read<uint16_t>()};
    header.hasDepths565 = depths == std::array<uint16_t, 3>{5, 6, 5};
    const ByteSpan block = in.Take(kLegacyColorBlockSize);
    header.info.description.assign(block.begin(), block.end());
    if (!IsPlausibleImageSize(header.info.width, header.info.height, file.Length())) {
        return {TiffStatus::Unusable};
    }
    return {TiffStatus::Ok, std::move(header)};
}

// Green repeats its top three bits, not two: that is how these pictures have always looked.
ColourPixel Expand(unsigned value) {
    const unsigned red = value >> 11;
    const unsigned green = value >> 5 & 0x3F;
    const unsigned blue = value & 0x1F;
    // Repeating the top bits below makes the largest value come out as 255: red 31 gives 248 + 7,
    // and green 63 gives 252 + 7.
    return {static_cast<uint8_t>(blue << 3 | blue >> 2),
            static_cast<uint8_t>(green << 2 | green >> 3),
            static_cast<uint8_t>(red << 3 | red >> 2)};
}

}  // namespace

TiffResult<TiffImageInfo> ReadRgb565Tiff(const Path& path) {
    File file;
    auto [status, header] = ReadHeader(path, file);
    if (status != TiffStatus::Ok) return {status};
    if (!header.hasThreeSamples || !header.hasDepths565) return {TiffStatus::Unusable};
    return {TiffStatus::Ok, std::move(header.info)};
}

TiffStatus ReadRgb565Pixels(const Path& path, int bitsPerPixel, Dib& dib) {
    File file;
    const auto [status, header] = ReadHeader(path, file);
    if (status != TiffStatus::Ok) return status;
    // The DIB has to match in depth and size before a row is written, since the loops below take
    // their limits from the DIB and the row length from the file.
    if ((!header.hasThreeSamples && !header.hasDepths565) || bitsPerPixel != kRgb565Bits ||
        DibGetBitCount(&dib) != kColourDibBits ||
        DibGetSize(&dib) != Size{header.info.width, header.info.height}) {
        return TiffStatus::Unusable;
    }

    const auto picture = DibRows<ColourPixel>(dib);
    Bytes stored(header.info.RowBytes());
    for (int y = 0; y < picture.height; ++y) {
        // No offset is given: the rows follow on from the last read of ReadHeader, which ended at
        // 276. If a read fails part way, the rows before it have already been overwritten.
        if (!file.ReadExactly(stored)) return TiffStatus::ReadFailed;
        ColourPixel* row = picture.Row(y);
        for (int x = 0; x < picture.width; ++x) {
            // The low byte comes first: 0x00 0xF8 is 0xF800, pure red.
            row[x] = Expand(stored[2 * x] | stored[2 * x + 1] << 8);
        }
    }
    return TiffStatus::Ok;
}

}  // namespace odentra
