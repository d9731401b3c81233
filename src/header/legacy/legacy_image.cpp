/*
 * Reads old grey and colour pictures from TIFF or JPEG containers into one result: record, DIB,
 * annotations and an error. The public readers choose a path by container; each path first
 * describes the picture from its headers and reads pixels only if that succeeded and they were
 * asked for. The description comes first because the stored size it sets is the size of the DIB,
 * and its depth decides whether the file is accepted. For a TIFF one open reader serves the
 * description, the strips and the annotations, while packed sensor and RGB565 pixels are read by
 * path. Failures travel in the error field of the result, and callers stop at the first one.
 */
#include "header/legacy/legacy_image.h"

#include <algorithm>

#include "header/file_names.h"
#include "header/legacy/jpeg/jpeg_decoder.h"
#include "header/legacy/tiff/packed_sensor.h"
#include "header/legacy/tiff/rgb565_tiff.h"
#include "header/legacy/tiff/tiff_closer.h"
#include "platform/folders.h"

namespace odentra {
namespace {

constexpr TiffSelector kFullImage{TiffSubfile::FullImage};
constexpr TiffSelector kThumbnail{TiffSubfile::Thumbnail};
constexpr int kMostSeriesPages = 22;
constexpr int kLargestSideWithTextRecord = 512;

// A TIFF reader for the length of a scope.
class OpenTiff {
public:
    // The reader closes with the scope, whichever return is taken. Its reference must not outlive
    // this object, which is why copying is ruled out.
    explicit OpenTiff(const Path& path) : opened_{OpenTiffReader(path)} {}
    OpenTiff(const OpenTiff&) = delete;
    OpenTiff& operator=(const OpenTiff&) = delete;
    ~OpenTiff() { CloseTiffReaderAsync(std::move(opened_.value)); }

    explicit operator bool() const { return static_cast<bool>(opened_); }
    LegacyError Error() const { return ToLegacyError(opened_.status); }
    STiffReader& operator*() const { return *opened_.value; }

private:
    TiffResult<std::unique_ptr<STiffReader>> opened_;
};

template <typename Record>
bool Succeeds(LegacyImage<Record>& image, TiffStatus status) {
    // This overwrites the error on success too, so a caller has to stop at the first failure or a
    // later success would erase it.
    image.error = ToLegacyError(status);
    return status == TiffStatus::Ok;
}

Size SizeOf(const TiffImageInfo& info) { return {info.width, info.height}; }

// The pictures of the first sensors are shown at twice their size.
bool IsDoubled(Size size, int bitsPerPixel, TiffSelector directory) {
    // Packed sensor pictures are doubled in whatever directory they lie. An 8-bit one must have
    // exactly the small sensor's size and be the full image; its thumbnail and the pages of a
    // series keep their size.
    return bitsPerPixel == kPackedSensorBits ||
           (bitsPerPixel == kIndexedDibBits && size == kSmallSensorSize &&
            directory.kind == TiffSubfile::FullImage);
}

Size DeliveredSize(const TiffImageInfo& info, TiffSelector directory) {
    const int factor = IsDoubled(SizeOf(info), info.bitsPerPixel, directory) ? 2 : 1;
    return {info.width * factor, info.height * factor};
}

std::optional<SLegacyImageRecord> RecordOf(const TiffImageInfo& info, const Path& path) {
    return UpgradeLegacyHeader(info.description, LegacyKindOfFirstLetter(path), info.width,
                               info.height);
}

template <typename Record>
void Describe(LegacyImage<Record>& image, const TiffImageInfo& info) {
    image.storedSize = SizeOf(info);
    image.bitsPerPixel = info.bitsPerPixel;
    // Packed sensor data counts as compressed although its TIFF compression may say otherwise.
    image.compressed =
        info.compression == TiffCompression::Jpeg || info.bitsPerPixel == kPackedSensorBits;
}

template <typename Record>
bool CreateDib(LegacyImage<Record>& image, int bitsPerPixel) {
    // The stored size must be filled in before this call. The depth is that of the DIB, which for
    // an RGB565 file differs from image.bitsPerPixel in origin: one is asked for, the other was
    // read.
    image.dib = DibCreate(image.storedSize.width, image.storedSize.height, bitsPerPixel);
    return Succeeds(image, image.dib ? TiffStatus::Ok : TiffStatus::OutOfMemory);
}

// Reads the strips into a new DIB and returns the sum of the stored bytes.
template <typename Pixel, typename Record>
std::optional<uint32_t> ReadPixels(STiffReader& reader, TiffSelector directory,
                                   LegacyImage<Record>& image) {
    if (!CreateDib(image, 8 * sizeof(Pixel))) return std::nullopt;
    const ImageView<Pixel> picture = DibRows<Pixel>(*image.dib);
    const auto sum = ReadTiffStrips(reader, directory, [&](int y, ByteSpan row) {
        // A row below the DIB or of another length is refused before anything is copied, so strips
        // that disagree with the description cannot write past the picture.
        if (y >= picture.height || row.size() != picture.width * sizeof(Pixel)) return false;
        if constexpr (std::is_same_v<Pixel, ColourPixel>) {
            // Also the rows of a JPEG strip, which come blue first: files were stored to suit this.
            CopyExchangingRedAndBlue({reinterpret_cast<const Pixel*>(row.data()), picture.width, 1},
                                     {picture.Row(y), picture.width, 1});
        } else {
            std::ranges::copy(row, picture.Row(y));
        }
        return true;
    });
    if (!Succeeds(image, sum.status)) return std::nullopt;
    // The sum belongs to the bytes as stored, before red and blue are exchanged. The optional is
    // empty only on failure; a sum of 0 is a valid result.
    return sum.value;
}

template <typename Record>
void ReadAnnotations(STiffReader& reader, TiffSelector directory, LegacyImage<Record>& image) {
    const uint32_t length = ReadTiffAnnotationLength(reader, directory).value;
    if (length == 0) return;
    // The size is read again because this directory may not be the one the pixels came from: a
    // preview takes its annotations from the full image, and they refer to that image's delivered
    // size.
    const auto info = ReadTiffImageInfo(reader, directory);
    auto data = ReadTiffAnnotationData(reader, directory, length);
    // The second check runs only if the first passed, so the error of the first failure is kept.
    if (!Succeeds(image, info.status) || !Succeeds(image, data.status)) return;
    image.annotations = std::move(data.value);
    image.annotatedSize = DeliveredSize(info.value, directory);
}

// Fills in what the headers say, and returns the comment.
template <typename Record>
std::string DescribeJpeg(const Path& path, LegacyImage<Record>& image) {
    JpegResult jpeg = ReadJpegHeaderInfo(path, kLegacyColorBlockSize);
    // The fields below are filled in even after a failure, so callers have to look at the error
    // before they trust the size. One component gives 8 bits per pixel, three give 24.
    if (jpeg.status != JpegStatus::Ok) image.error = LegacyError::ReadFailed;
    image.storedSize = {jpeg.header.width, jpeg.header.height};
    image.bitsPerPixel = 8 * jpeg.header.components;
    image.compressed = true;
    return std::move(jpeg.header.comment);
}

template <typename Record>
void ReadJpegPixels(const Path& path, int bitsPerPixel, LegacyImage<Record>& image) {
    const Size size = image.storedSize;
    const auto stream = ReadWholeFile(path);
    // The size comes from the file's header, so it is weighed against the length of the stream
    // before a DIB of that size is allocated.
    if (!stream || !IsPlausibleImageSize(size.width, size.height, stream->size())) {
        image.error = LegacyError::ReadFailed;
        return;
    }
    if (!CreateDib(image, bitsPerPixel)) return;
    const auto bytes = DibRows<uint8_t>(*image.dib);
    // The file has been read anew since it was described. The start function therefore insists on
    // the size and depth the DIB was made for, and only this agreement lets the row function copy
    // without checking lengths. A colour JPEG requested as grey is refused here as well and ends
    // as ReadFailed.
    const JpegSink sink{[&](const JpegHeader& header) {
                            return Size{header.width, header.height} == size &&
                                   8 * header.components == bitsPerPixel;
                        },
                        [&](int y, ByteSpan row) {
                            std::ranges::copy(row, bytes.Row(y));
                            return true;
                        }};
    if (DecodeBaselineJpeg(*stream, sink).status != JpegStatus::Ok) {
        image.error = LegacyError::ReadFailed;
    }
}

SLegacyImageRecord RecordOfComment(std::string_view comment, Size size) {
    // The limit applies to the smaller side: 1024 x 512 passes, 600 x 513 does not. A picture over
    // it, or a comment of any other length than the text record, gets an empty record and no
    // error.
    if (std::min(size.width, size.height) > kLargestSideWithTextRecord) return {};
    if (comment.size() != kLegacyTextRecordSize) return {};
    return UpgradeLegacyHeader(AsBytes(comment), LegacyKind::Sensor, size.width, size.height)
        .value_or(SLegacyImageRecord{});
}

LegacyGreyImage ReadGreyJpeg(const Path& path, bool pixels) {
    LegacyGreyImage image;
    const std::string comment = DescribeJpeg(path, image);
    if (image.error != LegacyError::None) return image;
    image.record = RecordOfComment(comment, image.storedSize);
    // The depth asked for is fixed, so a JPEG of another depth can be described here but its
    // pixels cannot be read. No checksum is compared on this path, and image.changed stays false.
    if (pixels) ReadJpegPixels(path, kIndexedDibBits, image);
    return image;
}

TiffResult<TiffImageInfo> ReadFirstPage(STiffReader& reader) {
    // Starting from NoDirectory lets the loop begin. It ends at the first page that can be read,
    // so a series whose early pages are gone still yields one; if pages 0 to 21 all fail, the last
    // failure is returned.
    TiffResult<TiffImageInfo> info{TiffStatus::NoDirectory};
    for (int page = 0; page < kMostSeriesPages && !info; ++page) {
        info = ReadTiffImageInfo(reader, {TiffSubfile::Page, page}, kLegacyRecordSize);
    }
    return info;
}

LegacyGreyImage DescribeGrey(const OpenTiff& tiff, const Path& path, TiffSelector directory) {
    if (!tiff) return {tiff.Error()};
    LegacyGreyImage image;
    auto described = ReadTiffImageInfo(*tiff, directory, kLegacyRecordSize);
    if (!Succeeds(image, described.status)) return image;
    Describe(image, described.value);

    // The thumbnail of a series may leave the record to its first page.
    if (directory.kind == TiffSubfile::Thumbnail && LegacyKindOfName(path) == LegacyKind::Series) {
        auto page = ReadFirstPage(*tiff);
        if (!Succeeds(image, page.status)) return image;
        // Only the source of the record changes. The stored size and depth were set above and
        // remain the thumbnail's, while the record is upgraded with the size of the page.
        if (described.value.description.empty()) described = std::move(page);
    }
    image.record = RecordOf(described.value, path).value_or(SLegacyImageRecord{});
    return image;
}

// An undated record vouches for nothing.
bool IsChanged(const SLegacyImageRecord& record, uint32_t sum) {
    // A checksum of 0 means that none was recorded, so it is not compared. A sum of 0 counts as 1
    // for that reason: a wholly black picture matches a recorded 1.
    return record.date.empty() || (record.checksum != 0 && record.checksum != std::max(sum, 1U));
}

void ReadGreyPixels(STiffReader& reader, TiffSelector directory, LegacyGreyImage& image) {
    const auto sum = ReadPixels<uint8_t>(reader, directory, image);
    if (!sum) return;
    const bool preview = directory.kind == TiffSubfile::Thumbnail;
    // The sum of a thumbnail's bytes is not held against the record, so a preview is not marked as
    // changed.
    image.changed = !preview && IsChanged(image.record, *sum);
    // Only the DIB grows; storedSize keeps the size in the file. This has to follow the checksum,
    // which covers the stored bytes, and the old DIB lives until the new one has been made from
    // it.
    if (IsDoubled(image.storedSize, kIndexedDibBits, directory)) {
        image.dib =
            DibResizeTo380x480(image.dib.get(), image.storedSize.width, image.storedSize.height);
        if (!Succeeds(image, image.dib ? TiffStatus::Ok : TiffStatus::OutOfMemory)) return;
    }
    ReadAnnotations(reader, preview ? kFullImage : directory, image);
}

LegacyGreyImage ReadGreyTiff(const Path& path, TiffSelector directory, bool pixels) {
    const OpenTiff tiff{path};
    const bool isPage = directory.kind == TiffSubfile::Page;
    // A page reports CannotOpen whatever the cause, while the other directories pass on the
    // reader's own error through DescribeGrey.
    if (!tiff && isPage) return {LegacyError::CannotOpen};
    LegacyGreyImage image = DescribeGrey(tiff, path, directory);
    if (image.error != LegacyError::None) return image;
    // A packed page of a series is not accepted: it fails the depth test below and ends as
    // NotLegacy.
    const bool packed = image.bitsPerPixel == kPackedSensorBits && !isPage;
    if (!packed && image.bitsPerPixel != kIndexedDibBits) return {LegacyError::NotLegacy};

    // Clearing the checksum must come before the pixels are read. It switches off the comparison
    // in IsChanged, though a record without a date still counts as changed.
    if (IsAVariantFileName(path)) image.record.checksum = 0;
    if (IsDoubled(image.storedSize, image.bitsPerPixel, directory)) {
        // The picture is delivered with twice as many pixels each way, so each of them covers half
        // the distance, and measurements stay the same.
        image.record.pixelWidth /= 2;
        image.record.pixelHeight /= 2;
    }
    if (pixels && packed) {
        // The packed reader opens the file itself. This branch compares no checksum and reads no
        // annotations.
        auto unpacked = ReadPackedSensorFile(path);
        if (Succeeds(image, unpacked.status)) image.dib = std::move(unpacked.value);
    } else if (pixels) {
        ReadGreyPixels(*tiff, directory, image);
    }
    return image;
}

LegacyColorImage ReadColourJpeg(const Path& path, bool pixels) {
    LegacyColorImage image;
    const std::string comment = DescribeJpeg(path, image);
    // The record is built even if the headers failed; the error, already set, tells the caller to
    // disregard it.
    image.record = BuildLegacyColorRecord(AsBytes(comment), LegacyColorForm::Block);
    if (pixels && image.error == LegacyError::None) ReadJpegPixels(path, kColourDibBits, image);
    return image;
}

LegacyColorImage ReadRgb565(const Path& path, const TiffImageInfo& info, bool pixels) {
    LegacyColorImage image;
    Describe(image, info);
    image.record = BuildLegacyColorRecord(info.description, LegacyColorForm::Block);
    // The DIB has the common colour depth, whereas image.bitsPerPixel keeps the depth of the file,
    // which the pixel reader needs to interpret its input.
    if (pixels && CreateDib(image, kColourDibBits)) {
        image.error = ToLegacyError(ReadRgb565Pixels(path, info.bitsPerPixel, *image.dib));
    }
    return image;
}

LegacyColorImage DescribeColour(const OpenTiff& tiff, TiffSelector directory) {
    if (!tiff) return {tiff.Error()};
    LegacyColorImage image;
    const auto info = ReadTiffImageInfo(*tiff, directory, kLegacyColorRecordSize);
    if (!Succeeds(image, info.status)) return image;
    Describe(image, info.value);
    image.record = BuildLegacyColorRecord(info.value.description, LegacyColorForm::ByVersion);
    return image;
}

LegacyColorImage ReadColourTiff(const Path& path, LegacyRequest request) {
    const OpenTiff tiff{path};
    TiffSelector directory = kFullImage;
    LegacyColorImage image = DescribeColour(tiff, directory);
    if (image.error != LegacyError::None) return image;
    if (request.preview && image.bitsPerPixel == kColourDibBits) {
        // An unreadable thumbnail is no error: the full image then stands in for it. If the
        // thumbnail is used, directory has to change with it, or the strips read later would not
        // fit the new stored size.
        if (auto thumbnail = DescribeColour(tiff, kThumbnail);
            thumbnail.error == LegacyError::None) {
            // Whether the file is compressed is judged by its full image, even if the thumbnail is
            // stored plainly.
            thumbnail.compressed = image.compressed;
            image = std::move(thumbnail);
            directory = kThumbnail;
        }
    }
    // Tested after the exchange, so a thumbnail of another depth is refused too.
    if (image.bitsPerPixel != kColourDibBits) return {LegacyError::NotLegacy};
    // The condition tests for a result, not for a sum other than zero, so a black picture gets its
    // annotations as well.
    if (request.pixels && ReadPixels<ColourPixel>(*tiff, directory, image)) {
        ReadAnnotations(*tiff, kFullImage, image);
    }
    return image;
}

LegacyKind KindOf(const Path& path, int bitsPerPixel) {
    // A legacy name outranks the depth; the depth decides only for other names.
    if (IsLegacyFileName(path)) return LegacyKindOfName(path);
    if (bitsPerPixel == kIndexedDibBits) return LegacyKind::Grey;
    return bitsPerPixel == kColourDibBits ? LegacyKind::Colour : LegacyKind::None;
}

}  // namespace

LegacyImageInfo ReadLegacyImageInfo(const Path& path, int page, bool thumbnail) {
    if (LegacyContainerOf(path) != LegacyContainer::Tiff) return {LegacyError::NotLegacy};
    // The camera format is tried before the general reader, and its result carries the colour
    // depth of the delivered DIB instead of the stored one.
    if (const auto camera = ReadRgb565Tiff(path)) {
        return {LegacyError::None, SizeOf(camera.value), kColourDibBits,
                KindOf(path, kColourDibBits)};
    }
    const OpenTiff tiff{path};
    if (!tiff) return {tiff.Error()};

    const bool isSeries = LegacyKindOfName(path) == LegacyKind::Series;
    TiffSelector directory = isSeries ? TiffSelector{TiffSubfile::Page, page} : kFullImage;
    if (thumbnail) {
        // Without a readable thumbnail even a series falls back to the full image, not to the
        // requested page.
        directory =
            ReadTiffImageInfo(*tiff, kThumbnail, kLegacyRecordSize) ? kThumbnail : kFullImage;
    }
    const auto [status, stored] = ReadTiffImageInfo(*tiff, directory, kLegacyRecordSize);
    if (status != TiffStatus::Ok) return {ToLegacyError(status)};

    LegacyImageInfo info{.size = DeliveredSize(stored, directory),
                         .bitsPerPixel = stored.bitsPerPixel,
                         .kind = KindOf(path, stored.bitsPerPixel),
                         .isThumbnail = directory.kind == TiffSubfile::Thumbnail};
    if (info.bitsPerPixel != kIndexedDibBits) return info;
    const auto record = RecordOf(stored, path);
    // An 8-bit TIFF is accepted only with a record that can be upgraded. The thumbnail of a series
    // is exempt, since its record may lie in the first page; it then reports no pixel size.
    if (!record && !(isSeries && info.isThumbnail)) return {LegacyError::NotLegacy};
    info.hasPixelSize = record && record->pixelWidth != 0 && record->pixelHeight != 0;
    return info;
}

LegacyKind GetLegacyFileKind(const Path& path, bool useTiff) {
    if (IsLegacyFileName(path) || !useTiff) return LegacyKindOfName(path);
    // If the file cannot be described, the kind stays None, the default of the returned structure.
    // The page number has no effect, because a name that is not legacy selects the full image
    // unless it denotes a series.
    return ReadLegacyImageInfo(path, 0, false).kind;
}

LegacyGreyImage ReadLegacyTiffImage(const Path& path, LegacyRequest request) {
    if (!FileExists(path)) return {LegacyError::CannotOpen};
    const LegacyContainer container = LegacyContainerOf(path);
    if (container == LegacyContainer::None) return {LegacyError::NotLegacy};
    // The preview flag has no effect on a JPEG; the whole picture is read.
    if (container == LegacyContainer::Jpeg) return ReadGreyJpeg(path, request.pixels);
    return ReadGreyTiff(path, request.preview ? kThumbnail : kFullImage, request.pixels);
}

LegacyGreyImage ReadLegacySeriesPage(const Path& path, int page, bool pixels) {
    return ReadGreyTiff(path, {TiffSubfile::Page, page}, pixels);
}

LegacyColorImage ReadLegacyColorImage(const Path& path, LegacyRequest request) {
    if (!FileExists(path)) return {LegacyError::CannotOpen};
    const LegacyContainer container = LegacyContainerOf(path);
    if (container == LegacyContainer::None) return {LegacyError::NotLegacy};
    if (container == LegacyContainer::Jpeg) return ReadColourJpeg(path, request.pixels);
    // This test must precede the general path, which would turn away a file whose stored depth is
    // not kColourDibBits.
    if (const auto camera = ReadRgb565Tiff(path)) {
        return ReadRgb565(path, camera.value, request.pixels);
    }
    return ReadColourTiff(path, request);
}

LegacyGreyImage ReadBasicGreyInformation(const Path& path, bool thumbnail) {
    if (LegacyContainerOf(path) != LegacyContainer::Jpeg) {
        // The temporary reader lives until the end of the full expression, so it is open
        // throughout the description and closed on return.
        return DescribeGrey(OpenTiff{path}, path, thumbnail ? kThumbnail : kFullImage);
    }
    LegacyGreyImage image;
    std::string comment = DescribeJpeg(path, image);
    // Cutting or padding with zeros to the exact length satisfies the length test of
    // RecordOfComment; its limit on the smaller side still applies.
    comment.resize(kLegacyTextRecordSize);
    image.record = RecordOfComment(comment, image.storedSize);
    return image;
}

LegacyColorImage ReadBasicColorInformation(const Path& path) {
    if (LegacyContainerOf(path) == LegacyContainer::Jpeg) return ReadColourJpeg(path, false);
    if (const auto camera = ReadRgb565Tiff(path)) return ReadRgb565(path, camera.value, false);
    // The description is returned without the depth test of ReadColourTiff, so a list can also
    // show files whose pixels that reader would refuse.
    return DescribeColour(OpenTiff{path}, kFullImage);
}

}  // namespace odentra
