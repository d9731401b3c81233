#pragma once

// Just enough TIFF for the version-5 files: little-endian, a few known tags, strips only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/file.h"

namespace odentra {

enum class TiffStatus : int32_t {
    Ok = 0,
    CannotOpen = -1,
    ReadFailed = -2,
    ContainerFault = -3,  ///< Reserved, like `ContainerState`: no reader here gives it.
    Unusable = -4,
    OutOfMemory = -5,  ///< Also an LZW strip that cannot be decoded.
    NoDirectory = -6,
    ContainerState = -7,
};

/// A status, and a value that means something when the status is `Ok`.
template <typename T>
struct TiffResult {
    TiffStatus status = TiffStatus::Ok;
    T value{};

    explicit operator bool() const { return status == TiffStatus::Ok; }
};

enum class TiffTag : uint16_t {
    NewSubfileType = 254,
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    PhotometricInterpretation = 262,
    ImageDescription = 270,
    Model = 272,
    StripOffsets = 273,
    SamplesPerPixel = 277,
    RowsPerStrip = 278,
    StripByteCounts = 279,
    XResolution = 282,
    YResolution = 283,
    PlanarConfiguration = 284,
    ResolutionUnit = 296,
    PageNumber = 297,
    Predictor = 317,
    JpegProc = 512,
    JpegInterchangeFormat = 513,
    JpegInterchangeFormatLength = 514,
    JpegQTables = 519,
    JpegDcTables = 520,
    JpegAcTables = 521,
    Annotations = 32956,
};
inline constexpr size_t kKnownTiffTagCount = 25;

enum class TiffFieldType : uint16_t { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5 };
enum class TiffCompression : uint32_t { None = 1, Lzw = 5, Jpeg = 6 };
enum class TiffSubfile : uint32_t { FullImage = 0, Thumbnail = 1, Page = 2 };

/// A directory entry as stored; all zero for a tag that the directory lacks.
struct TiffEntry {
    TiffTag tag{};
    TiffFieldType type{};
    uint32_t count = 0;
    uint32_t value = 0;  ///< The whole field, whatever the type: a value or an offset.

    bool IsPresent() const { return tag != TiffTag{}; }
};

struct STiffDirectory {
    const TiffEntry& operator[](TiffTag tag) const;

    std::array<TiffEntry, kKnownTiffTagCount> slots;
};

/// An open file and its first 32 directories. Give it to `CloseTiffReaderAsync` when done.
struct STiffReader {
    File file;
    std::vector<STiffDirectory> directories;
};

/// Names a directory. The page number counts for `TiffSubfile::Page` only.
struct TiffSelector {
    TiffSubfile kind = TiffSubfile::FullImage;
    int page = 0;
};

struct TiffImageInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    TiffCompression compression = TiffCompression::None;
    Bytes description;

    int BytesPerPixel() const { return (bitsPerPixel + 7) / 8; }
    size_t RowBytes() const { return static_cast<size_t>(width) * BytesPerPixel(); }
};

/// Receives the rows from the top, as stored, and returns false to refuse one.
using TiffRowSink = std::function<bool(int row, ByteSpan pixels)>;

/// Whether each side is 1 to 65,535 pixels and a file of `fileSize` bytes could hold that much
/// under the best compression. It keeps a few bytes from claiming gigabytes.
bool IsPlausibleImageSize(int64_t width, int64_t height, uint64_t fileSize);

TiffResult<std::unique_ptr<STiffReader>> OpenTiffReader(const Path& path);

/// The index of the first matching directory, or -1.
int SelectTiffIfd(const STiffReader& reader, TiffSelector selector);

/// Width and height only.
TiffResult<TiffImageInfo> ReadTiffImageSize(STiffReader& reader, TiffSelector selector);

/// Size, depth, compression and at most `descriptionCapacity` bytes of the description.
TiffResult<TiffImageInfo> ReadTiffImageInfo(STiffReader& reader, TiffSelector selector,
                                            size_t descriptionCapacity = 0);

/// Hands the rows to `sink` and gives the sum of the stored bytes. A JPEG strip may end early.
TiffResult<uint32_t> ReadTiffStrips(STiffReader& reader, TiffSelector selector,
                                    const TiffRowSink& sink);

/// The length of the annotation blob; 0 when there is none.
TiffResult<uint32_t> ReadTiffAnnotationLength(STiffReader& reader, TiffSelector selector);

/// At most `capacity` bytes of the annotation blob.
TiffResult<Bytes> ReadTiffAnnotationData(STiffReader& reader, TiffSelector selector,
                                         size_t capacity);

}  // namespace odentra
