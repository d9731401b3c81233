/*
 * Reads a file with a fixed header and packed 6-bit pixels into an 8-bit DIB, doubling each pixel
 * in both directions. ReadPackedSensorFile picks the header length from the file size, checks the
 * fixed fields and then has UnpackRow fill every second row, which it copies to the row below.
 */
#include "header/legacy/tiff/packed_sensor.h"

#include <algorithm>

namespace odentra {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x49, 0x49, 0x2A, 0, 8, 0, 0, 0};
constexpr size_t kWidthOffset = 30;
constexpr size_t kHeightOffset = 42;
constexpr size_t kBitsOffset = 54;
constexpr size_t kShortHeader = 244;
constexpr size_t kLongHeader = 327;
// 190 pixels of 6 bits are 1140 bits, or 142.5 bytes; each row starts on a whole byte, so it takes
// 143.
constexpr size_t kRowBytes = 143;
constexpr size_t kPixelBytes = kRowBytes * kSmallSensorSize.height;

bool HasFixedLayout(ByteSpan header) {
    ByteReader in{header};
    return std::ranges::equal(in.Take(kSignature.size()), kSignature) &&
           in.ReadAt<int32_t>(kWidthOffset) == kSmallSensorSize.width &&
           in.ReadAt<int32_t>(kHeightOffset) == kSmallSensorSize.height &&
           in.ReadAt<int32_t>(kBitsOffset) == kPackedSensorBits;
}

// Every value goes to the top of a byte, twice.
void UnpackRow(ByteSpan packed, uint8_t* row) {
    const uint8_t* next = packed.data();
    uint32_t bits = 0;
    int count = 0;
    for (int x = 0; x < kSmallSensorSize.width; ++x) {
        // A new byte is fetched only when fewer than 6 bits are left, so a row uses exactly its
        // 143 bytes.
        if (count < kPackedSensorBits) {
            bits = bits << 8 | *next++;
            count += 8;
        }
        count -= kPackedSensorBits;
        // The cast drops the bits of earlier pixels that still stand above the current one: the
        // bytes 0x04 0x20 hold the values 1 and 2 and give 0x04 and 0x08.
        row[2 * x] = row[2 * x + 1] =
            static_cast<uint8_t>(bits >> count << (8 - kPackedSensorBits));
    }
}

}  // namespace

TiffResult<UniqueDib> ReadPackedSensorFile(const Path& path) {
    File file;
    if (file.Open(path, File::Mode::Read) != File::OpenResult::Opened) {
        return {TiffStatus::CannotOpen};
    }
    // Only a length of exactly 244 + 34320 bytes means the short header.
    const size_t headerSize =
        file.Length() == kShortHeader + kPixelBytes ? kShortHeader : kLongHeader;
    const auto header = file.ReadAt(0, headerSize);
    if (!header) return {TiffStatus::ReadFailed};
    if (!HasFixedLayout(*header)) return {TiffStatus::Unusable};
    const auto packed = file.ReadAt(headerSize, kPixelBytes);
    if (!packed) return {TiffStatus::ReadFailed};

    UniqueDib dib =
        DibCreate(2 * kSmallSensorSize.width, 2 * kSmallSensorSize.height, kIndexedDibBits);
    if (!dib) return {TiffStatus::OutOfMemory};
    const auto picture = DibRows<uint8_t>(*dib);
    ByteReader rows{*packed};
    for (int y = 0; y < picture.height; y += 2) {
        UnpackRow(rows.Take(kRowBytes), picture.Row(y));
        std::copy_n(picture.Row(y), picture.width, picture.Row(y + 1));
    }
    return {TiffStatus::Ok, std::move(dib)};
}

}  // namespace odentra
