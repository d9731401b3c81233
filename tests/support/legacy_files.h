#pragma once

// Builders of version-5 files. They need nothing but the platform layer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/geometry.h"

namespace odentra::test {

/// Zeroed bytes that are filled in by offset, little-endian.
struct StoredBytes {
    Bytes bytes;

    explicit StoredBytes(size_t size) : bytes(size) {}

    template <StoredNumber T>
    StoredBytes& Put(size_t offset, T value) {
        return Text(offset, AsText(ByteWriter{}.Write(value).Written()));
    }
    StoredBytes& Text(size_t offset, std::string_view text);
};

/// The usual content of a grey record. Texts are code page 1252.
struct LegacyRecordValues {
    std::string_view date = "19980312";
    std::string_view comment;
    std::string_view teeth;  ///< Up to four, two characters each.
    float pixelWidth = 0;
    float pixelHeight = 0;
    uint32_t checksum = 0;
};

/// A grey record in the current layout.
StoredBytes LegacyRecord(const LegacyRecordValues& values = {});

/// The 45-character form of the oldest files; `date` is DD/MM/YY.
std::string LegacyTextRecord(std::string_view date, std::string_view comment,
                             std::string_view tooth);

/// The 56-byte block of a colour image; `date` is DD/MM/YY.
Bytes LegacyColourBlock(std::string_view date, std::string_view comment, std::string_view tooth);

struct TiffField {
    uint16_t tag = 0;
    uint32_t value = 0;
    uint32_t count = 1;
};

/// One directory of a legacy TIFF, with one strip.
struct LegacyTiffImage {
    Size size;
    Bytes strip;  ///< Uncompressed rows from the top, or a JPEG stream.
    Bytes description;
    Bytes annotations;
    int bitsPerPixel = 8;
    uint32_t compression = 1;
    uint32_t subfileType = 0;  ///< 1 for a thumbnail, 2 for a page.
    uint32_t page = 0;
    std::vector<TiffField> overrides;  ///< They stand last, and so hold.
};

/// The file ends with the last directory's link to the next.
Bytes LegacyTiff(const std::vector<LegacyTiffImage>& images);

/// A 6-bit sensor file of 190 x 240 values, with a header of 244 or 327 bytes.
Bytes PackedSensorFile(ByteSpan values, size_t headerSize, std::string_view textRecord);

Bytes Rgb565File(Size size, const std::vector<uint16_t>& pixels, ByteSpan block);

/// A grey baseline JPEG in which every coefficient is 0, and so every pixel 128.
Bytes FlatJpeg(Size size, std::string_view comment = {});

/// Bytes without a pattern, the same in every run.
Bytes Noise(size_t count, uint32_t seed = 1);

/// Calls `read` with cut and with changed copies of `file`.
template <typename Read>
void ForEachDamagedCopy(const Bytes& file, const Read& read) {
    constexpr size_t kCopies = 60;
    for (size_t i = 0; i < kCopies; ++i) {
        read(ByteSpan{file}.first(file.size() * i / kCopies));
        Bytes changed = file;
        const Bytes dice = Noise(9, static_cast<uint32_t>(i + 1));
        for (size_t k = 0; k < dice.size(); k += 3) {
            changed[(dice[k] * 256 + dice[k + 1]) % changed.size()] = dice[k + 2];
        }
        read(ByteSpan{changed});
    }
}

}  // namespace odentra::test
