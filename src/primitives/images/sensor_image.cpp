#include "primitives/images/sensor_image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "primitives/containers/histogram.h"

namespace odentra {
namespace {

constexpr uint32_t kSensorTop = 4095;
constexpr uint32_t kSensorMiddle = 2048;

// The rows at the top and at the bottom that the evaluation does not trust.
constexpr int kIgnoredTopRows = 3;
constexpr int kIgnoredBottomRows = 6;

constexpr uint32_t kLowestGoodMinimum = 256;
constexpr int64_t kLeastGoodRange = 512;
constexpr uint32_t kReferenceMargin = 45;
constexpr uint32_t kHighestGoodQuartile = 2458;
constexpr double kPlateauShare = 0.05;
constexpr double kDarkHalfShare = 0.66;

// This sensor may use a quarter of its reference window rather than half, and keeps its raw ratio.
constexpr int32_t kNarrowWindowSensor = 15;

ExposureClass ClassOf(bool wellExposed) {
    return wellExposed ? ExposureClass::Good : ExposureClass::Poor;
}

int64_t WidthOf(LevelWindow window) { return int64_t{window.high} - window.low + 1; }

// The highest level in use below the top one, where the saturated pixels gather.
template <typename T>
uint32_t HighestUnsaturatedLevel(const CTHistogram<T>& histogram) {
    uint32_t level = histogram.LevelCount() - 2;
    while (level > 0 && histogram[level] == 0) --level;
    return level;
}

// The level by which a quarter of the pixels have been met, not counting those of level 0.
template <typename T>
uint32_t FirstQuartile(const CTHistogram<T>& histogram) {
    const uint32_t quarter = histogram.SumAllBins() / 4;
    uint32_t level = 0;
    for (uint32_t sum = 0; sum < quarter && level + 1 < histogram.LevelCount();) {
        sum += histogram[++level];
    }
    return level;
}

// Bends the scale so that half of the full exposure reads as a quarter.
float BentRatio(float ratio) {
    return static_cast<float>(ratio <= 0.5 ? ratio * 0.5 : (ratio - 0.5) * 2 * 0.75 + 0.25);
}

}  // namespace

template <typename T, typename L>
ExposureResults CTImgNSQ<T, L>::GetResults() {
    WidenReferenceThatEqualsWindow();
    if (this->cachedClass_ == ExposureClass::NotEvaluated) {
        const bool insideReference = this->Minimum() >= reference_.low + kReferenceMargin &&
                                     this->Maximum() <= reference_.high;
        this->cachedClass_ =
            ClassOf(reference_.low == 0 ? IsWellExposedWithoutReference()
                                        : insideReference && this->Range() >= kLeastGoodRange);
    }
    return {this->cachedClass_, ExposureRatio(), 0};
}

template <typename T, typename L>
ExposureResults CTImgNSQ<T, L>::ComputeHistogramWindow(const CutCorners& corners) {
    const Rect region{0, kIgnoredTopRows, this->Columns(), this->Rows() - kIgnoredBottomRows};
    CTHistogram<T> histogram{region, this->Bits()};
    if (!histogram.FillRoiWithoutCorners(this->Pixels(), corners)) return {};
    this->SetWindowBounds({histogram.FindBounds(0, 0).low, HighestUnsaturatedLevel(histogram)});

    const bool narrowSensor = templateSensorCode_ == kNarrowWindowSensor;
    const bool wide = WidthOf(reference_) <= WidthOf(this->Window()) * (narrowSensor ? 4 : 2) ||
                      FirstQuartile(histogram) <= kHighestGoodQuartile;
    WidenReferenceThatEqualsWindow();
    if (this->cachedClass_ == ExposureClass::NotEvaluated) {
        this->cachedClass_ =
            ClassOf(reference_.low == 0 ? IsWellExposedWithoutReference()
                                        : wide && !HasPlateauAtReference(histogram) &&
                                              this->Maximum() <= reference_.high);
    }
    return {this->cachedClass_, narrowSensor ? ExposureRatio() : BentRatio(ExposureRatio()), 0};
}

template <typename T, typename L>
void CTImgNSQ<T, L>::ComputeRangeInRoi(const Rect& region, const CutCorners& corners,
                                       uint32_t threshold) {
    CTHistogram<T> histogram{region, this->Bits()};
    const bool counted = histogram.FillRoiWithoutCorners(this->Pixels(), corners);
    this->SetWindow(counted ? histogram.FindBounds(threshold, threshold)
                            : LevelWindow{this->MaxLevel(), 0});
}

template <typename T, typename L>
bool CTImgNSQ<T, L>::CreateLut(int type, CurveLevel /*low*/, CurveLevel /*high*/) {
    if (type != 1 && type != 2) return false;
    luts_[type - 1] = CTVector<L>::Create(this->LevelCount());
    return PresetLut(type) != nullptr;
}

template <typename T, typename L>
bool CTImgNSQ<T, L>::BuildLuts(CurveLevel low, CurveLevel high) {
    return CreateLut(1, low, high) && CreateLut(2, low, high);
}

template <typename T, typename L>
CTVector<L>* CTImgNSQ<T, L>::PresetLut(int type) {
    return const_cast<CTVector<L>*>(std::as_const(*this).PresetLut(type));
}

template <typename T, typename L>
const CTVector<L>* CTImgNSQ<T, L>::PresetLut(int type) const {
    const bool exists = (type == 1 || type == 2) && !luts_[type - 1].IsEmpty();
    return exists ? &luts_[type - 1] : nullptr;
}

template <typename T, typename L>
bool CTImgNSQ<T, L>::FillCutCorners(int level, const CutCorners& corners) {
    if (level < 0 || static_cast<uint64_t>(level) >= this->LevelCount()) return false;
    const auto runs = CutRuns(corners, this->Rows(), this->Columns());
    for (const CutRun& run : runs) {
        const auto row = this->Pixels()[run.row];
        std::fill(row.begin() + run.begin, row.begin() + run.end, static_cast<T>(level));
    }
    return !runs.empty();
}

// A reference that merely repeats the image's own window says nothing about the sensor.
template <typename T, typename L>
void CTImgNSQ<T, L>::WidenReferenceThatEqualsWindow() {
    if (reference_ != this->Window()) return;
    reference_ = {0, std::min<uint32_t>(kSensorTop, std::numeric_limits<T>::max())};
}

// How much of the way from the top level down to the reference the darkest pixel has gone.
template <typename T, typename L>
float CTImgNSQ<T, L>::ExposureRatio() const {
    if (reference_.low >= kSensorTop) return 1;
    const double top = kSensorTop;
    return std::min(static_cast<float>((top - this->Minimum()) / (top - reference_.low)), 1.0F);
}

template <typename T, typename L>
bool CTImgNSQ<T, L>::IsWellExposedWithoutReference() const {
    return this->Minimum() >= kLowestGoodMinimum && this->Range() >= kLeastGoodRange;
}

// Whether so many pixels sit on the reference's low end that the sensor was driven to its limit.
template <typename T, typename L>
bool CTImgNSQ<T, L>::HasPlateauAtReference(const CTHistogram<T>& histogram) const {
    const double plateau = std::floor(this->Columns() * kPlateauShare * this->Rows() + 0.5);
    return reference_.low < kSensorTop && this->Minimum() < reference_.low + kReferenceMargin &&
           histogram[this->Minimum()] > plateau &&
           histogram.Bins().FindMax(reference_.low, kSensorTop).index == reference_.low &&
           histogram.SumBins(reference_.low, kSensorMiddle + 1) >
               kDarkHalfShare * histogram.SumAllBins();
}

template class CTImgNSQ<uint8_t, uint8_t>;
template class CTImgNSQ<uint16_t, uint8_t>;
template class CTImgNSQ<uint16_t, uint16_t>;
template class CTImgNSQ<uint32_t, uint8_t>;

}  // namespace odentra
