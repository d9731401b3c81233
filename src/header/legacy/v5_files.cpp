/*
 * Turns version-5 image files into the present headers, pixels and preview data behind a small set
 * of exported functions. A full read takes two calls on the same header: the first finds the type,
 * size and state, and the second uses them to choose a reader, fill the header's class and copy
 * the pixels. The header's state steers both, deciding between thumbnail, full image and
 * information only. The preview path stands apart and starts from the file's kind instead of a
 * header. Inside, errors travel as LegacyError and become V5Status at the exported edge.
 */
#include "header/legacy/v5_files.h"

#include <algorithm>
#include <new>

#include "header/file_names.h"
#include "header/legacy/basic_preview_info.h"
#include "header/legacy/header_mapping.h"
#include "header/legacy/legacy_image.h"
#include "header/legacy/tiff/packed_sensor.h"
#include "header/pixel_sum.h"

namespace odentra {
namespace {

constexpr int kBitsPerSample = 8;

// Runs one read and maps its error for the caller. Running out of memory becomes a status here, so
// the code below can allocate freely without handling it at each step.
template <typename Read>
V5Status Exported(const Read& read) {
    try {
        return MapLegacyErrorCode(read());
    } catch (const std::bad_alloc&) {
        return V5Status::OutOfMemory;
    }
}

ImageType TypeOf(const LegacyImageInfo& info) {
    switch (info.kind) {
        case LegacyKind::Sensor: return ImageType::Sensor;
        case LegacyKind::Series: return ImageType::FullMouthSeries;
        case LegacyKind::Camera: return ImageType::Camera;
        case LegacyKind::Panoramic:
            // A panoramic file without a pixel size is treated as a scanned grey image, so it is
            // also read and filled by the grey path later.
            return info.hasPixelSize ? ImageType::Panoramic : ImageType::Scanned4;
        case LegacyKind::Grey: return ImageType::Scanned4;
        case LegacyKind::Colour: return ImageType::Scanned5;
        case LegacyKind::None: break;
    }
    return ImageType::Generic;
}

// Packed sensor data counts as one grey sample although its bit count differs from that of an
// 8-bit DIB. A depth not listed gives 0.
int SamplesOf(int bitsPerPixel) {
    if (bitsPerPixel == kIndexedDibBits || bitsPerPixel == kPackedSensorBits) return kGreySamples;
    return bitsPerPixel == kColourDibBits ? kColourSamples : 0;
}

LegacyError ReadInformation(const Path& path, CHeaderBase& header, int page) {
    // Set before anything can fail: after an error the type stays Generic, which ImageRead::Run
    // refuses with NotLegacy.
    header.imageType = ImageType::Generic;
    const auto info = ReadLegacyImageInfo(path, page, header.state == ImageState::Preview);
    if (info.error != LegacyError::None) return info.error;
    // The header stores 16-bit sizes. Without this test a width of 70,000 would be cut to 4,464 by
    // the casts below.
    if (std::max(info.size.width, info.size.height) > UINT16_MAX) return LegacyError::NotLegacy;

    header.fullPath = path;
    // Tells the later pixel read that the size is that of the full image. InformationOnly is kept,
    // because it means that no pixels are wanted.
    if (!info.isThumbnail && header.state != ImageState::InformationOnly) {
        header.state = ImageState::Full;
    }
    header.width = static_cast<uint16_t>(info.size.width);
    header.height = static_cast<uint16_t>(info.size.height);
    header.bitsPerSample = kBitsPerSample;
    header.samplesPerPixel = SamplesOf(info.bitsPerPixel);
    header.imageType = TypeOf(info);
    return LegacyError::None;
}

// Copies nothing unless the DIB agrees with the header in size and sample count and the buffer can
// hold it all; 1000 by 800 in colour needs 2,400,000 bytes. Rows are copied singly because DIB
// rows are padded to four bytes, while the target has none.
bool CopyPixels(const Dib& dib, const CHeaderBase& header, std::span<uint8_t> pixels) {
    const int width = header.width;
    const int height = header.height;
    const int samples = SamplesOf(DibGetBitCount(&dib));
    if (DibGetSize(&dib) != Size{width, height} || header.samplesPerPixel != samples ||
        pixels.size() < static_cast<size_t>(width) * height * samples) {
        return false;
    }
    if (samples == kColourSamples) {
        CopyExchangingRedAndBlue(DibRows<ColourPixel>(dib),
                                 {reinterpret_cast<ColourPixel*>(pixels.data()), width, height});
    } else {
        const auto source = DibRows<uint8_t>(dib);
        const ImageView<uint8_t> target{pixels.data(), width, height};
        for (int y = 0; y < height; ++y) std::copy_n(source.Row(y), width, target.Row(y));
    }
    return true;
}

// A preview takes the mark into its pixels, and from then on counts as unchanged.
void SealPreview(CHeader& header, std::span<uint8_t> pixels) {
    if (header.modified && IsXRay(header.imageType)) StampModifiedMark(header, pixels);
    // The sum must come after the stamp so that it matches the marked pixels. The flag is cleared
    // last, since the stamp depends on it.
    header.storedPixelSum = ComputePixelSum(header, pixels);
    header.modified = false;
}

// One call of `V5Files_ReadImage`.
struct ImageRead {
    const Path& path;
    CHeader& header;
    int page;
    std::span<uint8_t> pixels;

    // The type found by the information call picks both the reader and the fill function, and the
    // fill function in turn fixes which header class is accepted.
    LegacyError Run() const {
        header.patient.SetImageDirectory(path.parent_path());
        switch (header.imageType) {
            case ImageType::Sensor: return Calibrate(Deliver(ReadGrey(), FillSensorHeader));
            case ImageType::FullMouthSeries: return ReadSeries();
            case ImageType::Panoramic: return Deliver(ReadGrey(), FillPanoramicHeader);
            case ImageType::Scanned4: return Deliver(ReadGrey(), FillGreyHeader);
            case ImageType::Camera:
            case ImageType::Scanned5:
                return Deliver(ReadLegacyColorImage(path, Request()), FillColourHeader);
            default: return LegacyError::NotLegacy;
        }
    }

    LegacyRequest Request() const {
        return {header.state == ImageState::Preview, header.state != ImageState::InformationOnly};
    }

    LegacyGreyImage ReadGrey() const { return ReadLegacyTiffImage(path, Request()); }

    LegacyError ReadSeries() const {
        if (Request().preview) return Deliver(ReadGrey(), FillSeriesPreviewHeader);
        // With no pixels wanted, this only checks that the page can be read; the header gets no
        // record data and no calibration.
        if (!Request().pixels) return ReadLegacySeriesPage(path, page, false).error;
        return Calibrate(Deliver(ReadLegacySeriesPage(path, page, true), FillSensorHeader));
    }

    // Common end of the single-image reads. Header is deduced from the fill function, and the cast
    // refuses a header of another class before anything is written to it. Later failures, such as
    // a pixel buffer that is too small, leave the header already filled.
    template <typename Image, typename Header>
    LegacyError Deliver(const Image& image, void (*fill)(const Image&, Header&)) const {
        if (image.error != LegacyError::None) return image.error;
        auto* typed = dynamic_cast<Header*>(&header);
        if (typed == nullptr) return LegacyError::NotLegacy;
        fill(image, *typed);
        // Done before the empty-buffer return, so a caller that wants only the header still gets
        // the annotations. The size passed along is the image's annotatedSize, not the size of the
        // pixels delivered.
        if (!image.annotations.empty()) {
            header.SetAnnotationBlob(image.annotations, image.annotatedSize.width,
                                     image.annotatedSize.height, true);
        }

        if (pixels.empty()) return LegacyError::None;
        if (!image.dib || !CopyPixels(*image.dib, header, pixels)) return LegacyError::NotLegacy;
        // Must precede SealPreview, which reads this flag to decide on the mark. Colour images
        // leave it as the caller had it.
        if (header.samplesPerPixel == kGreySamples) header.modified = image.changed;
        if (Request().preview) SealPreview(header, pixels);
        return LegacyError::None;
    }

    // After a good read, a sensor image without a pixel size gets one from its full size.
    LegacyError Calibrate(LegacyError error) const {
        if (error != LegacyError::None || header.pixelSize.IsValid()) return error;
        LegacyImageInfo full{.size = {header.width, header.height}};
        // In any state but Full, the header's size may be the thumbnail's, which would give a
        // wrong pixel size, so the file is asked again for the full image.
        if (header.state != ImageState::Full) full = ReadLegacyImageInfo(path, page, false);
        if (full.error == LegacyError::None) {
            // The cast is unchecked and relies on Deliver having matched the header against the
            // class that FillSensorHeader takes. If the full size cannot be read, the pixel size
            // stays unset and the read still counts as good.
            SetPixelSizeOfSensor(full.size, static_cast<CHeaderDX&>(header));
        }
        return LegacyError::None;
    }
};

// Fills the part of the preview that grey and colour files share. An image error returns before
// any field is touched.
template <typename Record>
bool FillPreview(const LegacyImage<Record>& image, int samples, SBasicPreviewInfo& preview) {
    if (image.error != LegacyError::None) return false;
    const CAnatTeethList teeth = LegacyTeeth(image.record);
    if (!teeth.empty()) preview.SetTeeth(teeth);
    // A first choice from the teeth alone. ReadPreview replaces it for X-rays, so an intra-oral
    // X-ray without listed teeth does not stay under Other.
    preview.family = teeth.empty() ? ImageFamily::Other : ImageFamily::IntraOral;
    preview.SetImageInfo(LegacyImageInfos(image.record, image.compressed));
    preview.samples = samples;
    preview.bits = kBitsPerSample;
    preview.width = image.storedSize.width;
    preview.height = image.storedSize.height;
    // Only the low byte of the field is looked at, and only the value 1 means mirrored.
    preview.mirrored = static_cast<uint8_t>(image.record.mirrored) == 1;
    return true;
}

LegacyError ReadPreview(const Path& path, SBasicPreviewInfo& preview) {
    const LegacyKind kind = GetLegacyFileKind(path, false);
    if (kind == LegacyKind::None) return LegacyError::NotLegacy;
    const bool processed = IsAVariantFileName(path);
    // An unprocessed series is previewed from its thumbnail; a processed variant, like the other
    // grey kinds, is not.
    const bool thumbnail = kind == LegacyKind::Series && !processed;
    const bool read =
        kind == LegacyKind::Camera || kind == LegacyKind::Colour
            ? FillPreview(ReadBasicColorInformation(path), kColourSamples, preview)
            : FillPreview(ReadBasicGreyInformation(path, thumbnail), kGreySamples, preview);
    if (!read) return LegacyError::NotLegacy;

    // Here every P file is panoramic, and scanned images have their present type.
    const ImageType type = TypeOf({.kind = kind, .hasPixelSize = true});
    // The preview does not tell the scanned types apart, so Scanned4 and Scanned5 both end as
    // Scanned.
    preview.type = IsScanned(type) ? ImageType::Scanned : type;
    preview.processed = processed;
    preview.SetXrayFlag();
    if (preview.xray) {
        preview.family =
            kind == LegacyKind::Panoramic ? ImageFamily::ExtraOral : ImageFamily::IntraOral;
    }
    return LegacyError::None;
}

}  // namespace

bool V5Files_IsOldBelvixFile(const Path& path) {
    try {
        return GetLegacyFileKind(path, true) != LegacyKind::None;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

int32_t V5Files_IsFMSFile(const Path& path) { return LegacySeriesLayout(path); }

V5Status V5Files_ReadQZImageInformation(const Path& path, CHeaderBase& information, int32_t page) {
    return Exported([&] { return ReadInformation(path, information, page); });
}

V5Status V5Files_ReadImage(const Path& path, CHeader& header, int32_t page,
                           std::span<uint8_t> pixels) {
    return Exported([&] { return ImageRead{path, header, page, pixels}.Run(); });
}

V5Status V5Files_ReadBasicPreviewInformation(const Path& path, SBasicPreviewInfo& preview) {
    // Exported can also report OutOfMemory, which is folded into NotLegacy here.
    const bool read = Exported([&] { return ReadPreview(path, preview); }) == V5Status::Ok;
    return read ? V5Status::Ok : V5Status::NotLegacy;
}

}  // namespace odentra
