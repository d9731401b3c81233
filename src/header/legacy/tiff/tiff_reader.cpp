/*
 * Opens a TIFF file, reads its chain of directories into memory and answers questions about them.
 * OpenTiffReader keeps the known tags of each directory in fixed slots and leaves the file open,
 * because longer data such as descriptions and annotations is fetched only on request. The Read
 * functions first choose a directory with SelectTiffIfd, by kind and page, and report NoDirectory
 * if there is none.
 */
#include "header/legacy/tiff/tiff_reader.h"

#include <algorithm>
#include <new>
#include <optional>

#include "platform/bytes.h"
#include "platform/message.h"

namespace odentra {
namespace {

constexpr size_t kHeaderSize = 8;
constexpr size_t kEntrySize = 12;
// Also ends a chain that leads back to itself, which would otherwise be read for ever.
constexpr size_t kMostDirectories = 32;
constexpr int64_t kLongestSide = 65535;
constexpr uint64_t kBestCompression = 4096;  // An LZW code stands for fewer bytes than this.

// The position of a tag here is its slot in every directory, for writing in ReadDirectory and for
// reading through operator[].
constexpr std::array<TiffTag, kKnownTiffTagCount> kKnownTags{TiffTag::NewSubfileType,
                                                             TiffTag::ImageWidth,
                                                             TiffTag::ImageLength,
                                                             TiffTag::BitsPerSample,
                                                             TiffTag::Compression,
                                                             TiffTag::PhotometricInterpretation,
                                                             TiffTag::ImageDescription,
                                                             TiffTag::Model,
                                                             TiffTag::StripOffsets,
                                                             TiffTag::SamplesPerPixel,
                                                             TiffTag::RowsPerStrip,
                                                             TiffTag::StripByteCounts,
                                                             TiffTag::XResolution,
                                                             TiffTag::YResolution,
                                                             TiffTag::PlanarConfiguration,
                                                             TiffTag::ResolutionUnit,
                                                             TiffTag::PageNumber,
                                                             TiffTag::Predictor,
                                                             TiffTag::JpegProc,
                                                             TiffTag::JpegInterchangeFormat,
                                                             TiffTag::JpegInterchangeFormatLength,
                                                             TiffTag::JpegQTables,
                                                             TiffTag::JpegDcTables,
                                                             TiffTag::JpegAcTables,
                                                             TiffTag::Annotations};

// A tag that is not listed gives the size of the list, one past the last slot. ReadDirectory tests
// for this; operator[] does not, so it must be given listed tags only.
size_t SlotOf(TiffTag tag) { return std::ranges::find(kKnownTags, tag) - kKnownTags.begin(); }

// Appends the directory at `offset` and returns the offset of the next one.
std::optional<uint32_t> ReadDirectory(STiffReader& reader, uint64_t offset) {
    const auto head = reader.file.ReadAt(offset, sizeof(uint16_t));
    // No value means a failed read, while a 0 returned at the end means that this was the last
    // directory.
    if (!head) return std::nullopt;
    const size_t count = ByteReader{*head}.Read<uint16_t>();
    // The entries and the offset after them are read in one go: 15 entries take 15 * 12 + 4 = 184
    // bytes.
    const auto body =
        reader.file.ReadAt(offset + head->size(), count * kEntrySize + sizeof(uint32_t));
    if (!body) return std::nullopt;

    ByteReader in{*body};
    // Added only once its bytes are there, so a directory that cannot be read leaves no empty one
    // behind.
    STiffDirectory& directory = reader.directories.emplace_back();
    for (size_t i = 0; i < count; ++i) {
        const TiffEntry entry{TiffTag{in.Read<uint16_t>()}, TiffFieldType{in.Read<uint16_t>()},
                              in.Read<uint32_t>(), in.Read<uint32_t>()};
        if (const size_t slot = SlotOf(entry.tag); slot < kKnownTags.size()) {
            // If a tag occurs twice, the later entry replaces the earlier one.
            directory.slots[slot] = entry;
        }
    }
    return in.Read<uint32_t>();
}

bool ReadDirectories(STiffReader& reader) {
    const auto header = reader.file.ReadAt(0, kHeaderSize);
    if (!header) return false;
    ByteReader in{*header};
    in.Skip(sizeof(uint32_t));  // Byte order and version: every such file is little-endian.
    std::optional<uint32_t> offset = in.Read<uint32_t>();
    // Both a failed read and an offset of 0 end the loop; the return below tells them apart. One
    // unreadable directory fails the whole file, but a chain cut off after 32 directories counts
    // as read.
    while (offset.value_or(0) != 0 && reader.directories.size() < kMostDirectories) {
        offset = ReadDirectory(reader, *offset);
    }
    return offset.has_value();
}

// Returns the bits of all samples together, or 0 for a depth that is not supported or cannot be
// read.
int BitsPerPixel(STiffReader& reader, const TiffEntry& entry) {
    if (entry.count == 1) {
        const uint32_t bits = entry.value;
        return bits == 6 || bits == 8 || bits == 12 || bits == 16 ? static_cast<int>(bits) : 0;
    }
    if (entry.count != 3) return 0;
    // Three 16-bit depths take 6 bytes and do not fit into the 4 of the value field, so the value
    // is their offset in the file. 5 + 6 + 5 gives 16 and 8 + 8 + 8 gives 24.
    const auto samples = reader.file.ReadAt(entry.value, entry.count * sizeof(uint16_t));
    if (!samples) return 0;
    ByteReader in{*samples};
    const int bits = in.Read<uint16_t>() + in.Read<uint16_t>() + in.Read<uint16_t>();
    return bits == 16 || bits == 24 ? bits : 0;
}

// Data short enough for the value field counts as none.
uint32_t DataLength(const TiffEntry& entry) {
    // The count is taken as a number of bytes: 4 gives 0, since the value field then holds the
    // data itself, and 5 gives 5, with the value as an offset.
    return entry.count > sizeof entry.value ? entry.count : 0;
}

TiffResult<Bytes> ReadData(STiffReader& reader, const TiffEntry& entry, size_t capacity) {
    // Longer data is cut to the capacity without an error, and a capacity of 0 leaves the file
    // alone.
    const size_t length = std::min<size_t>(DataLength(entry), capacity);
    if (length == 0) return {};
    auto data = reader.file.ReadAt(entry.value, length);
    if (!data) return {TiffStatus::ReadFailed};
    return {TiffStatus::Ok, std::move(*data)};
}

}  // namespace

const TiffEntry& STiffDirectory::operator[](TiffTag tag) const { return slots[SlotOf(tag)]; }

// Refuses sizes that the file could not hold even at the best compression: 2000 x 3000 pixels need
// a file of at least 1464 bytes. The sides are checked first, which keeps the product far from
// overflowing.
bool IsPlausibleImageSize(int64_t width, int64_t height, uint64_t fileSize) {
    return width >= 1 && width <= kLongestSide && height >= 1 && height <= kLongestSide &&
           static_cast<uint64_t>(width * height) / kBestCompression <= fileSize;
}

TiffResult<std::unique_ptr<STiffReader>> OpenTiffReader(const Path& path) {
    File file;
    if (file.Open(path, File::Mode::Read) != File::OpenResult::Opened) {
        return {TiffStatus::CannotOpen};
    }
    // With nothrow, a failed allocation gives null and can be returned as a status instead of an
    // exception.
    std::unique_ptr<STiffReader> reader{new (std::nothrow) STiffReader{std::move(file), {}}};
    if (!reader) {
        ShowMessage("Erreur Allocation", "GlobalAlloc");
        return {TiffStatus::OutOfMemory};
    }
    if (!ReadDirectories(*reader)) return {TiffStatus::ReadFailed};
    return {TiffStatus::Ok, std::move(reader)};
}

// Returns the index of the first directory that matches, or -1. The page of the selector counts
// only for the kind Page.
int SelectTiffIfd(const STiffReader& reader, TiffSelector selector) {
    const auto found =
        std::ranges::find_if(reader.directories, [&](const STiffDirectory& directory) {
            return TiffSubfile{directory[TiffTag::NewSubfileType].value} == selector.kind &&
                   (selector.kind != TiffSubfile::Page ||
                    static_cast<uint16_t>(directory[TiffTag::PageNumber].value) == selector.page);
        });
    if (found == reader.directories.end()) return -1;
    return static_cast<int>(found - reader.directories.begin());
}

TiffResult<TiffImageInfo> ReadTiffImageSize(STiffReader& reader, TiffSelector selector) {
    const int index = SelectTiffIfd(reader, selector);
    if (index < 0) return {TiffStatus::NoDirectory};
    const uint32_t width = reader.directories[index][TiffTag::ImageWidth].value;
    const uint32_t height = reader.directories[index][TiffTag::ImageLength].value;
    // The sides are passed as unsigned values widened to 64 bits, so a huge one is refused and
    // does not turn negative. What passes is at most 65535 and fits an int.
    if (!IsPlausibleImageSize(width, height, reader.file.Length())) return {TiffStatus::Unusable};
    TiffImageInfo info;
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    return {TiffStatus::Ok, info};
}

TiffResult<TiffImageInfo> ReadTiffImageInfo(STiffReader& reader, TiffSelector selector,
                                            size_t descriptionCapacity) {
    auto result = ReadTiffImageSize(reader, selector);
    if (!result) return result;
    // The size was found through the same selector and the directories have not changed since, so
    // the index cannot be -1 here.
    const STiffDirectory& directory = reader.directories[SelectTiffIfd(reader, selector)];
    TiffImageInfo& info = result.value;
    // A compression of 0 leaves the default of TiffImageInfo in place.
    if (const uint32_t compression = directory[TiffTag::Compression].value; compression != 0) {
        info.compression = TiffCompression{compression};
    }
    info.bitsPerPixel = BitsPerPixel(reader, directory[TiffTag::BitsPerSample]);
    if (info.bitsPerPixel == 0) return {TiffStatus::Unusable};

    auto description = ReadData(reader, directory[TiffTag::ImageDescription], descriptionCapacity);
    info.description = std::move(description.value);
    // If only the description cannot be read, the status says so, but the size, depth and
    // compression stay in the result.
    result.status = description.status;
    return result;
}

// Gives the full length, so that a caller can choose the capacity for ReadTiffAnnotationData.
// Annotations of 4 bytes or fewer have length 0.
TiffResult<uint32_t> ReadTiffAnnotationLength(STiffReader& reader, TiffSelector selector) {
    const int index = SelectTiffIfd(reader, selector);
    if (index < 0) return {TiffStatus::NoDirectory};
    return {TiffStatus::Ok, DataLength(reader.directories[index][TiffTag::Annotations])};
}

TiffResult<Bytes> ReadTiffAnnotationData(STiffReader& reader, TiffSelector selector,
                                         size_t capacity) {
    const int index = SelectTiffIfd(reader, selector);
    if (index < 0) return {TiffStatus::NoDirectory};
    // At most `capacity` bytes come back, even if the annotations are longer.
    return ReadData(reader, reader.directories[index][TiffTag::Annotations], capacity);
}

}  // namespace odentra
