/*
 * Runs the enhancement chain for cephalometric images, from sensors and from plates. Three images
 * are kept: `raw_` holds the source, `work_` the prepared picture and `processed_` the filtered
 * one. `Process` prepares the work image when needed and then filters it, skipping whatever is
 * still up to date. The two derived classes differ in their preparation: one corrects the lens
 * geometry and applies a tone table, the other can smooth the picture. Settings found on the way,
 * such as the filter level or a bright area, are written back to the record.
 */
#include "engine/proc/ceph_processors.h"

#include "engine/devices/ceph/ceph_images.h"
#include "engine/devices/cr/cr_filter.h"
#include "primitives/kernels/convolve16.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

constexpr int32_t kLowestLevel = 1;
constexpr int32_t kHighestLevel = 11;
constexpr int32_t kDefaultLevel = 3;

// The `cephBrightAreaMode` of an image that has one.
constexpr int32_t kBrightArea = 1;

constexpr double kRulerMarkMillimetres = 10;
constexpr int32_t kLensWithoutRuler = 4;

constexpr int kPlateTopLevel = (1 << kPlateBits) - 1;
constexpr int kPlateSmoothing = 100;

LensCalibration LensOf(const SImageMetadata& record) {
    return {.intensity = record.cephValues1,
            .distortion = record.cephValues2,
            .centre = {record.cephShort1, record.cephShort2},
            .pixelSize = {record.pixelSizeX, record.pixelSizeY}};
}

bool MayShowRuler(const SMOXImage& record) {
    // Only the low byte counts: a value of 256 has a low byte of 0 and is not the left side.
    const bool leftSide = static_cast<uint8_t>(record.cephShort3) != 0;
    const int bits = record.image.bits;
    return leftSide && record.deviceSubType != kLensWithoutRuler &&
           (bits == 12 || bits == 14 || bits == 16);
}

}  // namespace

CImgCEPHProcBase::CImgCEPHProcBase(SMOXImage& record, FilterKind mode) : CImgDXProc{record, mode} {
    KeepInStep(work_);
}

bool CImgCEPHProcBase::CreateImages(SImage& image) {
    return CreateImagesFor(image, record_.deviceSubType, record_.cephUnitCode);
}

// Leaves either all three images or none. `image` has lost its buffer after the first round, even
// when the call then fails.
bool CImgCEPHProcBase::CreateImagesFor(SImage& image, int32_t lensType, uint16_t deviceCode) {
    FreeImages();
    if (!image.HasPixels()) return false;
    // The first image takes the pixels, so the others start black.
    for (auto* made : {&raw_, &work_, &processed_}) {
        *made = CreateCephImage(image, lensType, deviceCode);
        FreePixelBuffer(image.pixels);
        if (!*made) {
            FreeImages();
            return false;
        }
    }
    return true;
}

bool CImgCEPHProcBase::Process() {
    if (!raw_ || !work_ || !processed_) return false;
    if (NeedsPreparation()) {
        if (!PrepareWorkImage()) return false;
        UpdatePixelSize();
        // A new work image makes the filtered one stale, even if the mode is unchanged. The flag
        // is cleared only after the filter has succeeded, so a failed one is tried again at the
        // next call.
        needsFilter_ = true;
    }
    if ((needsFilter_ || IsModeChanged()) && !ApplyFilter()) return false;
    needsFilter_ = false;
    StoreMode();
    return true;
}

// Here and below, a 32-bit image is no `CusCeph` and passes every step untouched.
bool CImgCEPHProcBase::ApplyFilter() {
    auto* work = ImageAs<CusCeph>(work_);
    return !work || work->FilterInto(ImageAs<CusCeph>(processed_), mode_, level_);
}

void CImgCEPHProcBase::RefreshLevel(std::string_view settingName) {
    int32_t& level = record_.filterParameter;
    // A level of 0 or 12 is out of range and is replaced by the user's setting, or by 3 without
    // one. `level` is a reference, so the record keeps the replacement and later calls no longer
    // ask the registry.
    if (level < kLowestLevel || level > kHighestLevel) {
        level = ReadRegistryDword("BELVIX\\QZ\\Filter", settingName, kDefaultLevel, kLowestLevel,
                                  kHighestLevel)
                    .value;
    }
    level_ = level;
}

void CImgCEPHProcBase::UpdatePixelSize() {
    const auto* raw = ImageAs<CusCeph>(raw_);
    // Both sizes must be non-zero to count as calibrated, since the product is 0 if either is. An
    // existing calibration is never overwritten.
    const bool calibrated = record_.measurePixelSizeX * record_.measurePixelSizeY != 0;
    if (!raw || calibrated || !MayShowRuler(record_)) return;
    const double size = raw->EstimatePixelSize(kRulerMarkMillimetres, record_.cephByte != 0,
                                               record_.orientation.mirrored);
    // Without a ruler the sizes stay as they are. With one, both axes get the same size.
    if (size != CusCeph::kNoRuler) record_.measurePixelSizeX = record_.measurePixelSizeY = size;
}

bool CImgCEPHProc::ApplyFilter() {
    // Must precede the base filter, which reads `level_`.
    RefreshLevel("CephEfficiency");
    return CImgCEPHProcBase::ApplyFilter();
}

bool CImgCEPHProc::PrepareWorkImage() {
    auto* raw = ImageAs<CusCeph>(raw_);
    auto* work = ImageAs<CusCeph>(work_);
    if (raw && work) {
        // The detection runs only if the record is not marked bright yet. The mark is stored
        // before `ApplyBrightAreaMode`, which reads it from the record.
        const bool bright = record_.cephBrightAreaMode == kBrightArea || DetectBrightArea();
        if (bright) record_.cephBrightAreaMode = kBrightArea;
        // A bright image gets its range after the tone table.
        if (!raw->CorrectLensGeometry(work, LensOf(record_), /*recomputeRange=*/!bright) ||
            !work->BuildInsetLut(bright)) {
            return false;
        }
    }
    // A tone table that could not be applied leaves the preparation pending for the next
    // `Process`.
    needsPreparation_ = !ApplyBrightAreaMode();
    return !needsPreparation_;
}

bool CImgCEPHProc::DetectBrightArea() const {
    const auto* raw = ImageAs<CusCeph>(raw_);
    return raw && raw->HasLargeBrightArea();
}

bool CImgCEPHProc::ApplyBrightAreaMode() {
    auto* work = ImageAs<CusCeph>(work_);
    const bool bright = record_.cephBrightAreaMode == kBrightArea;
    return !work || work->ApplyInsetLut(nullptr, bright, /*recomputeRange=*/true);
}

CImgCRCEPHProc::CImgCRCEPHProc(SMOXImage& record, FilterKind mode)
    : CImgCEPHProcBase{record, mode},
      crProcessing_{.strength = kPlateSmoothing, .enabled = record.crProcessingSwitch} {}

bool CImgCRCEPHProc::CreateImages(SImage& image) {
    // Plates get a fixed lens type and device code in place of the record's own.
    return CreateImagesFor(image, kQuenzLens, kPlateDeviceCode);
}

// NOLINTNEXTLINE(bugprone-parent-virtual-call): the parent refuses every turn.
bool CImgCRCEPHProc::Rotate(int degrees) { return CImgDXProc::Rotate(degrees); }

bool CImgCRCEPHProc::ApplyFilter() {
    RefreshLevel("CRCephEfficiency");
    auto* raw = ImageAs<CusCeph>(raw_);
    const bool lensFilter = mode_ == FilterKind::CephBone || mode_ == FilterKind::CephEdges;
    // The lens filters read `raw_`, so smoothing done in `work_` does not enter their result. Any
    // other mode or depth takes the usual way through `work_`.
    if (!lensFilter || !raw || raw->Bits() != kPlateBits) return CImgCEPHProcBase::ApplyFilter();

    // These two filters take the place of the smoothing.
    if (!raw->FilterInto(ImageAs<CusCeph>(processed_), mode_, level_)) return false;
    record_.crProcessingSwitch = false;
    return true;
}

bool CImgCRCEPHProc::PrepareWorkImage() {
    const auto* raw = ImageAs<CusCeph>(raw_);
    auto* work = ImageAs<CusCeph>(work_);
    if (raw && work) {
        *work = *raw;
        work->CopyInfoFrom(*raw);
        if (!work->HasPixels()) return false;
        // Smoothing reads the raw picture and writes over the copy. When it is off, the plain copy
        // serves as the work image.
        if (crProcessing_.enabled &&
            !GaussianBlur16(raw->View(), work->View(), kPlateTopLevel, crProcessing_.strength)) {
            return false;
        }
        // Comes after the blur, so the bright area is judged on the pixels that will be shown.
        if (!work->BuildInsetLut(work->HasLargeBrightArea())) return false;
    }
    // Reached only on success, so a failed preparation leaves the change marked.
    crProcessing_.changed = false;
    return true;
}

}  // namespace odentra
