/*
 * Reads the pixels of one TIFF directory and passes them row by row to the caller's sink, adding
 * up the stored bytes on the way. The directory's compression picks the path: plain and LZW images
 * go strip by strip through locating, reading, summing, decoding and delivery, while a JPEG image
 * is read as one stream whose decoder calls back with rows. The strip path keeps a running row
 * number and reuses its buffers between strips, so one reader object serves one pass over one
 * image. The first failure or refused row in the strip path ends the read, and rows already handed
 * over are not taken back.
 */
#include <algorithm>
#include <numeric>

#include "header/legacy/jpeg/jpeg_decoder.h"
#include "header/legacy/tiff/tiff_lzw.h"
#include "header/legacy/tiff/tiff_reader.h"
#include "platform/bytes.h"
#include "platform/global_block.h"

namespace odentra {
namespace {

constexpr uint32_t kHorizontalPredictor = 2;

struct Strip {
    uint64_t offset = 0;
    uint64_t length = 0;
};

// Unsigned addition wraps modulo 2^32, so a large image still gives a well-defined sum.
uint32_t AddBytes(uint32_t sum, ByteSpan bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), sum);
}

// Each byte was stored as the difference from the same sample of the pixel to its left. The loop
// must run left to right, because it adds the neighbour's restored value, and the sums wrap modulo
// 256. With one byte per pixel, 10, 5, 250 becomes 10, 15, 9.
void UndoPredictor(std::span<uint8_t> row, size_t bytesPerPixel) {
    for (size_t i = bytesPerPixel; i < row.size(); ++i) row[i] += row[i - bytesPerPixel];
}

// The first `count` elements of an array of SHORT or LONG values.
TiffResult<std::vector<uint32_t>> ReadArray(File& file, const TiffEntry& entry, TiffFieldType type,
                                            size_t count) {
    if (type != TiffFieldType::Short && type != TiffFieldType::Long) return {TiffStatus::Unusable};
    if (entry.count < count) return {TiffStatus::ReadFailed};
    const bool isShort = type == TiffFieldType::Short;
    // Two SHORT values fit in the entry's own four bytes, so the field holds the numbers and not
    // an offset. The first is in the low half: 0x00200010 gives 16, then 32.
    if (isShort && entry.count == 2) {
        return {TiffStatus::Ok, {entry.value & 0xFFFF, entry.value >> 16}};
    }
    if (entry.value == 0) return {TiffStatus::Unusable};

    const auto bytes = file.ReadAt(entry.value, count * (isShort ? 2 : 4));
    if (!bytes) return {TiffStatus::ReadFailed};
    ByteReader in{*bytes};
    std::vector<uint32_t> values(count);
    for (uint32_t& value : values) value = isShort ? in.Read<uint16_t>() : in.Read<uint32_t>();
    return {TiffStatus::Ok, std::move(values)};
}

// The pixels of one directory.
class StripReader {
public:
    StripReader(File& file, const STiffDirectory& directory, const TiffImageInfo& info,
                const TiffRowSink& sink)
        : file_(file), directory_(directory), info_(info), sink_(sink) {
        // A missing or zero RowsPerStrip means that one strip holds the whole image. Larger values
        // are cut to the height, so the buffer sizes computed from this number depend on the real
        // image and not on a huge stated count.
        const uint32_t stated = directory[TiffTag::RowsPerStrip].value;
        rowsPerStrip_ = stated == 0 ? info.height : std::min<size_t>(stated, info.height);
    }

    TiffResult<uint32_t> ReadStrips() {
        const auto strips = LocateStrips();
        if (!strips) return {strips.status};
        // The strips must cover every row before any is delivered. For 100 rows at 32 per strip,
        // three strips cover only 96 and are refused; four cover 128 and pass.
        if (strips.value.size() * rowsPerStrip_ < static_cast<size_t>(info_.height)) {
            return {TiffStatus::ReadFailed};
        }
        uint32_t sum = 0;
        uint64_t total = 0;
        for (const Strip& strip : strips.value) {
            // Strips that together exceed the file overlap, and could keep us reading for hours.
            total += strip.length;
            // This test also comes before the buffer is resized, so a strip that claims more bytes
            // than the file has never causes an allocation of that size.
            if (total > file_.Length()) return {TiffStatus::ReadFailed};
            stored_.resize(strip.length);
            if (!file_.Seek(strip.offset) || !file_.ReadExactly(stored_)) {
                return {TiffStatus::ReadFailed};
            }
            // The sum covers the bytes as stored, before decoding, so for LZW it is a sum of
            // compressed data.
            sum = AddBytes(sum, stored_);
            if (const TiffStatus status = DeliverStrip(); status != TiffStatus::Ok) return {status};
        }
        return {TiffStatus::Ok, sum};
    }

    TiffResult<uint32_t> ReadJpeg() const {
        const uint32_t offset = directory_[TiffTag::JpegInterchangeFormat].value;
        const uint32_t length = directory_[TiffTag::JpegInterchangeFormatLength].value;
        if (offset == 0 || length == 0) return {TiffStatus::Unusable};
        // A file that was cut short still shows its first rows.
        const uint64_t available = file_.Length() - std::min<uint64_t>(offset, file_.Length());
        const auto stream = file_.ReadAt(offset, std::min<uint64_t>(length, available));
        if (!stream) return {TiffStatus::ReadFailed};

        const JpegSink sink{
            [this](const JpegHeader& header) {
                // The JPEG may be wider than the directory says, and the row callback cuts off the
                // extra columns. It may not be narrower, since taking the first RowBytes() of a
                // row needs that many bytes.
                return header.width >= info_.width && header.components == info_.BytesPerPixel();
            },
            [this](int row, ByteSpan pixels) {
                return row < info_.height && sink_(row, pixels.first(info_.RowBytes()));
            }};
        if (DecodeBaselineJpeg(*stream, sink).status != JpegStatus::Ok) {
            return {TiffStatus::ReadFailed};
        }
        return {TiffStatus::Ok, AddBytes(0, *stream)};
    }

private:
    bool IsCompressed() const { return info_.compression != TiffCompression::None; }

    TiffResult<std::vector<Strip>> LocateStrips() const {
        const TiffEntry& offsets = directory_[TiffTag::StripOffsets];
        const TiffEntry& lengths = directory_[TiffTag::StripByteCounts];
        const bool single = offsets.count == 1;
        if (offsets.count == 0) return {TiffStatus::Unusable};
        // Only a single uncompressed strip can do without byte counts, because its length follows
        // from the image size. That computed length is used even if a count is present.
        if (!lengths.IsPresent() && (!single || IsCompressed())) return {TiffStatus::Unusable};
        if (single) {
            const uint64_t length =
                IsCompressed() ? lengths.value : info_.RowBytes() * rowsPerStrip_;
            return {TiffStatus::Ok, {Strip{offsets.value, length}}};
        }
        // With several strips, the fallback to the full height would make each strip look like the
        // whole image, so RowsPerStrip has to be stated.
        if (directory_[TiffTag::RowsPerStrip].value == 0) return {TiffStatus::Unusable};

        const auto starts = ReadArray(file_, offsets, TiffFieldType::Long, offsets.count);
        if (!starts) return {starts.status};
        const auto sizes = ReadArray(file_, lengths, lengths.type, offsets.count);
        if (!sizes) return {sizes.status};
        std::vector<Strip> strips(offsets.count);
        for (size_t i = 0; i < strips.size(); ++i) strips[i] = {starts.value[i], sizes.value[i]};
        return {TiffStatus::Ok, std::move(strips)};
    }

    TiffStatus DeliverStrip() {
        // The last strip may be shorter: with 100 rows at 32 per strip, the fourth gets 4. Once
        // every row is delivered this is 0, so surplus strips add to the sum but send nothing to
        // the sink.
        const size_t rows = std::min<size_t>(rowsPerStrip_, info_.height - nextRow_);
        const size_t rowBytes = info_.RowBytes();
        std::span<uint8_t> pixels = stored_;
        if (IsCompressed()) {
            // Allocated once, at the size of a full strip, and reused by the later ones, none of
            // which has more rows.
            if (!decoded_) decoded_ = GlobalBlock::Allocate(rowsPerStrip_ * rowBytes);
            if (!decoded_) return TiffStatus::OutOfMemory;
            const auto length = DecodeTiffLzw(stored_, decoded_.As().first(rows * rowBytes));
            if (!length) return TiffStatus::OutOfMemory;
            pixels = decoded_.As().first(*length);
        }
        // A strip may hold more bytes than its rows need, and the rest is ignored. Too few would
        // put the row spans below out of range.
        if (pixels.size() < rows * rowBytes) return TiffStatus::ReadFailed;

        const bool predicted =
            IsCompressed() && directory_[TiffTag::Predictor].value == kHorizontalPredictor;
        for (size_t i = 0; i < rows; ++i) {
            const auto row = pixels.subspan(i * rowBytes, rowBytes);
            if (predicted) UndoPredictor(row, info_.BytesPerPixel());
            if (!sink_(nextRow_++, row)) return TiffStatus::ReadFailed;
        }
        return TiffStatus::Ok;
    }

    File& file_;
    const STiffDirectory& directory_;
    const TiffImageInfo& info_;
    const TiffRowSink& sink_;
    size_t rowsPerStrip_ = 0;
    int nextRow_ = 0;
    Bytes stored_;
    GlobalBlock decoded_;
};

}  // namespace

TiffResult<uint32_t> ReadTiffStrips(STiffReader& reader, TiffSelector selector,
                                    const TiffRowSink& sink) {
    // This has to succeed before the directory is looked up, since the index from SelectTiffIfd is
    // used without a test for -1.
    const auto info = ReadTiffImageInfo(reader, selector);
    if (!info) return {info.status};
    const STiffDirectory& directory = reader.directories[SelectTiffIfd(reader, selector)];
    StripReader strips{reader.file, directory, info.value, sink};
    switch (info.value.compression) {
        case TiffCompression::None:
        case TiffCompression::Lzw: return strips.ReadStrips();
        case TiffCompression::Jpeg: return strips.ReadJpeg();
    }
    // The compression comes from the file, so it can hold a number that the enum does not name.
    return {TiffStatus::Unusable};
}

}  // namespace odentra
