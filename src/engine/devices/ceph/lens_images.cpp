/*
 * Judges the exposure of 12-bit cephalometric images and filters them with integer arithmetic. A
 * bone or edges filter has two stages: the image is enhanced once into a record together with the
 * splits of its histogram, then each call builds a tone table from those splits and maps the
 * record into the destination. The records outlive the call, so whatever turns the image has to
 * turn them as well. A derived class can replace the enhancement and the shape of the tone curve
 * and keep the rest of this sequence.
 */
#include "engine/devices/ceph/lens_images.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "engine/devices/lens_pyramid.h"
#include "platform/numbers.h"
#include "platform/priority.h"
#include "primitives/containers/histogram.h"
#include "primitives/kernels/tone_tables.h"

namespace odentra {
namespace {

constexpr std::array<uint16_t, 3> kFlaggedCodes{192, 193, 196};
constexpr uint16_t kUnshiftedCode = 197;
constexpr int kPlateRim = 100;

constexpr int kToneBits = 12;
constexpr int kToneSmoothing = 500;

// A well exposed image reaches this level, and its mean lies this share below the top level.
constexpr uint32_t kWellExposedMaximum = 3800;
constexpr float kWellExposedRatio = 0.1F;
constexpr int kExposureMargin = 50;

// The tone tables end at 4095, whatever the depth of the image that they were built for.
void RaiseDepth(CusCeph& image, int bits) {
    // Never lowers the depth, so a deeper image keeps its own.
    if (image.Bits() < bits) image.SetBitDepth(bits);
}

// In single precision, which the stored exposure indicators were computed in.
float MeanLevel(ConstGrey16 image) {
    float sum = 0;
    for (int y = 0; y < image.height; ++y) {
        const uint16_t* row = image.Row(y);
        // Averages each row and then the rows. Rounding in single precision depends on this order,
        // so one sum over all pixels could give a slightly different ratio.
        sum += std::accumulate(row, row + image.width, 0.0F) / static_cast<float>(image.width);
    }
    return sum / static_cast<float>(image.height);
}

// A higher level cuts the bands off sooner, which makes them steeper.
uint16_t BandGain(FilterKind kind, int level) {
    constexpr int kSteepestBoneLevel = 8;
    // Level 5 gives 11 * 2560 / 100 = 281 here and 4 * 64 = 256 for bone. From level 16 on this is
    // 0, while bone stops falling at level 8 with a gain of 64. The 64-bit arithmetic keeps
    // extreme levels from overflowing before they saturate.
    if (kind != FilterKind::CephBone) return Saturate<uint16_t>((16 - int64_t{level}) * 2560 / 100);
    return Saturate<uint16_t>((9 - int64_t{std::min(level, kSteepestBoneLevel)}) * 64);
}

// The weights fall evenly from the finest band to the coarsest.
LensPyramid PyramidOf(FilterKind kind, int level, int histogramBorder) {
    constexpr int kFinestWeight = 140;
    const int bands = kind == FilterKind::CephBone ? 8 : 4;
    LensPyramid pyramid{.highPass = {.taps = 7, .sigma = 100},
                        .lowPass = {.taps = 25, .sigma = 400},
                        .histogramBorder = histogramBorder};
    for (int k = 0; k < bands; ++k) {
        // Multiplies before dividing, since the fraction alone would truncate to 0 for all but the
        // first band. Four bands get 140, 105, 70 and 35; eight run from 140 through 122 and 105
        // down to 17.
        const auto weight = static_cast<uint16_t>(kFinestWeight * (bands - k) / bands);
        pyramid.bands.push_back({weight, BandGain(kind, level)});
    }
    return pyramid;
}

}  // namespace

CusCephQuenzLens::CusCephQuenzLens(int rows, int columns, uint16_t deviceCode)
    : CusCeph{rows, columns}, deviceCode_{deviceCode} {}

CusCephQuenzLens::CusCephQuenzLens(SImage& source, uint16_t deviceCode)
    : CusCeph{source}, deviceCode_{deviceCode} {}

bool CusCephQuenzLens::HasDeviceFlag() const {
    return std::ranges::count(kFlaggedCodes, deviceCode_) > 0;
}

bool CusCephQuenzLens::ShiftsBoneCurve() const { return deviceCode_ != kUnshiftedCode; }

int CusCephQuenzLens::HistogramBorder() const {
    return deviceCode_ == kPlateDeviceCode ? kPlateRim : 0;
}

ExposureResults CusCephQuenzLens::GetResults() {
    if (!HasPixels()) return {};
    const Rect inside = Inside(kExposureMargin);
    const float top = MaxLevel();
    // The share by which the mean lies below the top: a mean of 3000 under 4095 gives 1095 / 4095,
    // about 0.27.
    ExposureResults results{.ratio = (top - MeanLevel(View().Cropped(inside))) / top};

    // The histogram is built while the class is still open. Later calls reuse the class and
    // measure just the ratio again.
    if (cachedClass_ == ExposureClass::NotEvaluated) {
        CTHistogram<uint16_t> histogram{inside, Bits()};
        // Without a histogram the brightest level counts as the maximum, so the ratio alone
        // decides the class of a 12-bit image.
        const uint32_t brightest =
            histogram.FillRoi(Pixels()) ? histogram.FindPercentileLevels(0, 0).high : MaxLevel();
        const bool reachesBright = brightest >= kWellExposedMaximum;
        const bool good = reachesBright && results.ratio >= kWellExposedRatio;
        cachedClass_ = good ? ExposureClass::Good : ExposureClass::Poor;
        // A brightest level of 3700 under 4095 gives 395 / 4095, about 0.1.
        if (!reachesBright) results.thirdValue = (top - static_cast<float>(brightest)) / top;
    }
    results.exposureClass = cachedClass_;
    return results;
}

bool CusCephQuenzLens::Mirror() {
    // The base class goes first: if it fails, the records stay as they are and still match the
    // pixels.
    if (!CusCeph::Mirror()) return false;
    for (auto* record : {&bone_, &edges_}) record->Reverse(/*rows=*/false);
    return true;
}

bool CusCephQuenzLens::Flip() {
    if (!CusCeph::Flip()) return false;
    for (auto* record : {&bone_, &edges_}) record->Reverse(/*rows=*/true);
    return true;
}

bool CusCephQuenzLens::Rotate(int degrees, bool clockwise) {
    if (!CusCeph::Rotate(degrees, clockwise)) return false;
    // A record is later checked against the image's extent alone. Half a turn leaves that extent
    // unchanged, so a record that was not turned would pass the check and show the old
    // orientation.
    for (auto* record : {&bone_, &edges_}) record->Rotate(degrees, clockwise);
    return true;
}

bool CusCephQuenzLens::CorrectLensGeometry(CusCeph* destination, const LensCalibration& /*lens*/,
                                           bool /*recomputeRange*/) {
    return CopyInto(OrSelf(destination));
}

bool CusCephQuenzLens::ApplyInsetLut(CusCeph* /*destination*/, bool /*apply*/,
                                     bool /*recomputeRange*/) {
    // Reports success so that a sequence of steps goes on; the plain filter calls the base class's
    // version by name when it needs the table.
    return true;
}

void CusCephQuenzLens::BuildToneCurve(std::span<uint16_t> table, LevelWindow window,
                                      bool curved) const {
    BuildToneCurve16(table, static_cast<int>(window.low), static_cast<int>(window.high), curved,
                     /*fullRange=*/true);
}

bool CusCephQuenzLens::FilterInto(CusCeph* destination, FilterKind kind, int level) {
    // The user waits for the filter.
    const RaisedPriority priority;
    // Without a destination the image filters itself, so the steps below must cope with a target
    // that is their own source.
    CusCeph& target = OrSelf(destination);
    if (!HasSizeOf(target)) return false;
    switch (kind) {
        case FilterKind::None:
        case FilterKind::Enhance: return ApplyPlainFilter(target, kind, level);
        case FilterKind::CephBone: return ApplyLensFilter(target, bone_, kind, level);
        case FilterKind::CephEdgesOld:
        // Both edges kinds share a record, so whichever is asked for first sets the enhancement
        // for the other.
        case FilterKind::CephEdges: return ApplyLensFilter(target, edges_, kind, level);
        default: return false;
    }
}

bool CusCephQuenzLens::ApplyPlainFilter(CusCeph& target, FilterKind kind, int level) {
    // Asked before the table is applied, because the target may be this very image and its pixels
    // then change.
    const bool bright = HasLargeBrightArea();
    // The qualified name is needed: the override in this class does nothing.
    if (!CusCeph::ApplyInsetLut(&target, bright, /*recomputeRange=*/false)) return false;
    if (bright) RaiseDepth(target, kToneBits);
    // The enhancement measures the range by itself.
    if (bright && kind == FilterKind::None) target.ComputeRange();
    // The target may be of this class, and a virtual call would then lead straight back here
    // without end. The null destination makes it work in place.
    return target.CusCeph::FilterInto(nullptr, kind, level);
}

bool CusCephQuenzLens::ApplyLensFilter(CusCeph& target, CephFilterRecord& record, FilterKind kind,
                                       int level) {
    // The enhancement is the one step that can fail, and it runs before the target is touched. A
    // record that already fits is reused whatever the level.
    if (!record.Holds(View().Extent()) && !EnhanceInto(record, kind, level)) return false;
    const ToneShape shape = ToneShapeOf(kind);
    record.MapInto(target.View(), ToneTable(record.Splits(), shape));
    RaiseDepth(target, shape.bits);
    target.CTImgNB::ComputeRange();
    return true;
}

// A power ramp from the soft tissue up to the brightest bone, smoothed.
std::vector<int> CusCephQuenzLens::ToneTable(const HistogramSplits& splits,
                                             const ToneShape& shape) const {
    const int top = (1 << shape.bits) - 1;
    // Flagged devices start the ramp midway between the first two splits: 800 and 1200 give 1000.
    // Plates override either choice with the lower mean.
    const int split = HasDeviceFlag() ? (splits.first + splits.second) / 2 : splits.first;
    const double start = deviceCode_ == kPlateDeviceCode ? splits.lowerMean : split;
    const int end = splits.third;
    // With a lower shift of -50 a start of 1000 gets the value 1500, with 50 it gets 500. An end
    // of 3000 under 4095 at 70 percent gets 3000 + 766.5.
    PowerRamp ramp{
        .firstValue = Saturate<uint16_t>(start * (1 - shape.lowerShift / 100.0)),
        .lastValue = Saturate<uint16_t>(end + (top - end) * shape.upperPercentage / 100.0),
        .firstLevel = RoundHalfUp(start),
        .lastLevel = end,
        .exponent = shape.exponent,
        .percentage = HasDeviceFlag() ? 50 : 60};
    // A start close to the end can be lifted past it: 3000 and 3100 at -50 and 70 percent give
    // 4500 and about 3796. The ramp then takes the full range instead of running backwards.
    if (ramp.firstValue > ramp.lastValue) {
        ramp.firstValue = 0;
        ramp.lastValue = top;
    }
    // Saturating to 16 bits still allows values above a 12-bit top, so both ends are brought
    // within the table's range here.
    if (ramp.firstValue > top) ramp.firstValue = 0;
    ramp.lastValue = std::min(ramp.lastValue, top);
    return SmoothedPowerRamp(top + 1, ramp, kToneSmoothing);
}

CusCephQuenzLens::ToneShape CusCephQuenzLens::ToneShapeOf(FilterKind kind) const {
    // These are the values of the edges filters, and bone replaces some of them. The negative
    // shift raises the start of the curve by half.
    ToneShape shape{.bits = kToneBits,
                    .lowerShift = -50,
                    .upperPercentage = 70,
                    .exponent = HasDeviceFlag() ? 0.75 : 0.85};
    if (kind == FilterKind::CephBone) {
        shape.lowerShift = ShiftsBoneCurve() ? 50 : 0;
        if (!HasDeviceFlag()) shape.upperPercentage = 85;
    }
    return shape;
}

bool CusCephQuenzLens::EnhanceInto(CephFilterRecord& record, FilterKind kind, int level) const {
    CTMatrix<uint16_t> enhanced{Rows(), Columns()};
    std::array<int, kLevelCount12> histogram{};
    LogTransform16(View(), enhanced.View(), histogram);
    // Works in place on the logarithmic copy, so the image itself stays unchanged.
    if (!LensPyramidEnhance16(enhanced.View(), enhanced.View(), histogram,
                              PyramidOf(kind, level, HistogramBorder()))) {
        return false;
    }
    // Stored last, so a failed enhancement leaves the record as it was.
    record.Store(std::move(enhanced), AnalyseHistogramSplits(histogram, MaxLevel()));
    return true;
}

}  // namespace odentra
