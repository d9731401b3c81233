/*
 * Builds old image files and their patient records byte by byte. Fixed layouts are filled at known
 * offsets in a block of set size, while files whose offsets depend on their contents are appended
 * to a writer and, for TIFF, linked at the end. The JPEG uses the smallest tables that give a
 * valid scan.
 */
#include "support/legacy_files.h"

#include <algorithm>
#include <random>

namespace odentra::test {
namespace {

// The TIFF type for 32-bit values. Every field is written with it, even where the value is small.
constexpr uint16_t kLong = 4;

// Ends with a zero link, which means that no directory follows. `LegacyTiff` overwrites it when
// there is another image.
void WriteDirectory(ByteWriter& out, const std::vector<TiffField>& fields) {
    out.Write(static_cast<uint16_t>(fields.size()));
    for (const TiffField& field : fields)
        out.Write(field.tag).Write(kLong).Write(field.count).Write(field.value);
    out.Write(uint32_t{0});
}

uint32_t Count(const Bytes& bytes) { return static_cast<uint32_t>(bytes.size()); }

// Writes the image's data and returns the fields that describe it.
std::vector<TiffField> WriteData(ByteWriter& out, const LegacyTiffImage& image) {
    // Appends the data and returns the offset where it starts. This is a file offset because the
    // writer began at the start of the file.
    const auto place = [&out](ByteSpan data) {
        return static_cast<uint32_t>(out.Append(data).Size() - data.size());
    };
    // Stored once, though both the strip tags (273, 279) and the JPEG tags (513, 514) point to it.
    const uint32_t strip = place(image.strip);
    std::vector<TiffField> fields{{254, image.subfileType},
                                  {256, static_cast<uint32_t>(image.size.width)},
                                  {257, static_cast<uint32_t>(image.size.height)},
                                  image.bitsPerPixel == 24
                                      ? TiffField{258, place(Bytes{8, 0, 8, 0, 8, 0}), 3}
                                      : TiffField{258, static_cast<uint32_t>(image.bitsPerPixel)},
                                  {259, image.compression},
                                  {270, place(image.description), Count(image.description)},
                                  {273, strip},
                                  {279, Count(image.strip)},
                                  {297, image.page},
                                  {513, strip},
                                  {514, Count(image.strip)},
                                  {32956, place(image.annotations), Count(image.annotations)}};
    // Appended without removing anything, so an overridden tag appears twice, the override later.
    fields.insert(fields.end(), image.overrides.begin(), image.overrides.end());
    return fields;
}

void WriteSegment(ByteWriter& out, uint8_t marker, ByteSpan content) {
    out.Append(Bytes{0xFF, marker})
        .Write(static_cast<uint16_t>(content.size() + 2))
        .Append(content);
}

}  // namespace

StoredBytes& StoredBytes::Text(size_t offset, std::string_view text) {
    // Writes no terminator, and `at` throws if the text runs past the block.
    for (const char c : text) bytes.at(offset++) = static_cast<uint8_t>(c);
    return *this;
}

StoredBytes LegacyRecord(const LegacyRecordValues& values) {
    // The fields are written in order of offset, so a comment longer than 256 characters would run
    // into the teeth. The checksum is stored as given, not computed.
    return StoredBytes{356}
        .Put<uint16_t>(0, 0x5409)
        .Text(2, values.date)
        .Text(10, values.comment)
        .Text(266, values.teeth)
        .Put(340, values.pixelWidth)
        .Put(344, values.pixelHeight)
        .Put(352, values.checksum);
}

std::string LegacyTextRecord(std::string_view date, std::string_view comment,
                             std::string_view tooth) {
    std::string text(45, ' ');
    // As many characters are replaced as are put in, so the record stays 45 long while the tooth
    // has at most five.
    return text.replace(0, date.size(), date)
        .replace(8, comment.size(), comment)
        .replace(40, tooth.size(), tooth);
}

Bytes LegacyColourBlock(std::string_view date, std::string_view comment, std::string_view tooth) {
    return StoredBytes{56}.Text(14, date).Text(22, tooth).Text(24, comment).bytes;
}

Bytes LegacyTiff(const std::vector<LegacyTiffImage>& images) {
    ByteWriter out;
    out.WriteText("II*", 8);
    std::vector<std::pair<size_t, uint32_t>> links;
    for (const LegacyTiffImage& image : images) {
        // The last four bytes written so far are the link to fill: the header's for the first
        // image, afterwards the one that ends the previous directory. It must be taken before the
        // image's data is appended.
        const size_t link = out.Size() - sizeof(uint32_t);
        const auto fields = WriteData(out, image);
        links.emplace_back(link, out.Size());
        WriteDirectory(out, fields);
    }
    StoredBytes file{0};
    file.bytes = out.Release();
    // Filled in last, because a directory's offset is known only once the data before it is
    // written.
    for (const auto& [link, directory] : links) file.Put(link, directory);
    return file.bytes;
}

Bytes PackedSensorFile(ByteSpan values, size_t headerSize, std::string_view textRecord) {
    constexpr uint32_t kRecordOffset = 100;
    ByteWriter header;
    header.WriteText("II*", 4).Write(uint32_t{8});
    // The directory ends at byte 74 (8 + 2 + 5 * 12 + 4), clear of the record at 100. The record
    // ends at 145, so the header must be at least that long to keep it out of the pixels.
    WriteDirectory(header, {{254, 0}, {256, 190}, {257, 240}, {258, 6}, {270, kRecordOffset, 45}});
    StoredBytes file{headerSize + 143 * 240};
    file.Text(0, AsText(header.Written())).Text(kRecordOffset, textRecord);
    for (size_t i = 0; i < values.size(); ++i) {
        for (size_t bit = 0; bit < 6; ++bit) {
            // A row of 190 values of 6 bits takes 142.5 bytes, rounded up to 143, so every row
            // starts on a whole byte. Value 191 is the second of row 1 and starts 6 bits into it.
            // At most 190 * 240 values fit.
            const size_t place = (headerSize + i / 190 * 143) * 8 + i % 190 * 6 + bit;
            // The highest of the six bits goes first, into the highest free bit of the byte.
            file.bytes[place / 8] |= (values[i] >> (5 - bit) & 1) << (7 - place % 8);
        }
    }
    return file.bytes;
}

Bytes Rgb565File(Size size, const std::vector<uint16_t>& pixels, ByteSpan block) {
    StoredBytes file{276 + 2 * pixels.size()};
    // The entry count takes four bytes here, so entries start at 12 and the value of entry k is at
    // 20 + 12k: the width at 32, the height at 44. The number at 12 packs tag 254 with type 4
    // above it.
    file.Text(0, "II*").Put(4, 8).Put(8, 15).Put(12, 0x000400FE).Put(16, 1);
    file.Put(32, size.width).Put(44, size.height).Put(116, 3);
    // Bits of red, green and blue. The block has 58 bytes before the pixels at 276, which are
    // written later and would overwrite a longer one.
    file.Put<uint16_t>(212, 5).Put<uint16_t>(214, 6).Put<uint16_t>(216, 5).Text(218, AsText(block));
    for (size_t i = 0; i < pixels.size(); ++i) file.Put(276 + 2 * i, pixels[i]);
    return file.bytes;
}

Bytes FlatJpeg(Size size, std::string_view comment) {
    ByteWriter out{Endian::Big};
    out.Write(uint16_t{0xFFD8});
    if (!comment.empty()) WriteSegment(out, 0xFE, AsBytes(comment));
    // The first byte is the precision and table number, followed by 64 divisors of 1.
    Bytes quantisers(65, 1);
    quantisers[0] = 0;
    WriteSegment(out, 0xDB, quantisers);
    ByteWriter frame{Endian::Big};
    // The frame header puts the height before the width.
    frame.Write(uint8_t{8}).Write<uint16_t>(size.height).Write<uint16_t>(size.width);
    WriteSegment(out, 0xC0, frame.Append(Bytes{1, 1, 0x11, 0}).Written());
    // In both tables the symbol 0 has the code 0000, so that a block is one zero byte.
    for (const uint8_t table : {0x00, 0x10}) {
        // Bytes 1 to 16 count the codes of each length, so the 1 at offset 4 means one code of
        // four bits. Byte 17 is its symbol.
        WriteSegment(out, 0xC4, StoredBytes{18}.Put(0, table).Put(4, uint8_t{1}).bytes);
    }
    WriteSegment(out, 0xDA, Bytes{1, 1, 0, 0, 63, 0});
    // One byte per 8 x 8 block, partial blocks included: a 9 x 8 image needs two.
    out.Append(Bytes(static_cast<size_t>((size.width + 7) / 8) * ((size.height + 7) / 8)));
    return out.Write(uint16_t{0xFFD9}).Release();
}

Bytes Noise(size_t count, uint32_t seed) {
    // The generator's sequence is fixed by the standard, so a seed gives the same bytes on every
    // platform.
    std::mt19937 random{seed};
    Bytes bytes(count);
    std::ranges::generate(bytes, [&random] { return static_cast<uint8_t>(random()); });
    return bytes;
}

}  // namespace odentra::test
