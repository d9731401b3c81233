/*
 * Builds and applies the 8-bit display tables of a panoramic image, and fits the curve behind the
 * mixed one. The curve is c * x^a + (1 - c) * x^b over normalised levels. The fit works on
 * histogram points alone: it settles the weight c at the start point, then the exponent b at the
 * characteristic point. It stores nothing; a table changes only through a builder.
 */
#include "primitives/images/pano_image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/numbers.h"
#include "primitives/statistics/statistic.h"

namespace odentra {
namespace {

// Single-precision constants on purpose: a search may use up all its iterations, and then their
// last bits and the count decide the curve.
constexpr int kMaxIterations = 10000;
constexpr double kTolerance = 0.01F;
constexpr double kTargetLift = 0.02F;
constexpr double kWeightStep = 0.05F;
constexpr double kExponentStep = 0.1F;
// Three steps back undo one step forward, so a search that misses the tolerance band can circle
// through nearly the same values until `kMaxIterations`.
constexpr double kBackStepDivisor = 3;

// A histogram that starts at or below this level keeps the weight of `kDarkStart`.
constexpr double kDarkStartLevel = 0.15;
constexpr PowerMix kDarkStart{0.95, 1.1, 0.2};
constexpr PowerMix kBrightStart{0.95F, 1.1F, 1.0};

bool ArePoints(const CTMatrix<double>* points) {
    return points && points->Rows() == kPointRows && points->Columns() == kPointColumns;
}

bool CanSearch(const CTMatrix<double>* points, const CTVector<double>* levels) {
    return ArePoints(points) && levels && !levels->IsEmpty();
}

double LevelOf(std::span<const double> point, const CTVector<double>& levels) {
    return levels.At(RoundHalfUp<uint32_t>(point[kPointBin]));
}

// The band lies on one side: for a target of 0.30, 0.295 is accepted and 0.301 is not.
bool IsJustBelow(double value, double target) {
    return target - kTolerance <= value && value <= target;
}

}  // namespace

template <typename T>
bool CTImgPano<T>::BuildLinearLut(int outputLevels) {
    // The table is a snapshot with one entry per level: a later change of window or bit depth does
    // not reach it until it is built again.
    return Store(kLinearLut, CTLut<uint8_t>(this->LevelCount(), outputLevels, this->Window()));
}

template <typename T>
bool CTImgPano<T>::BuildPowerMixLut(const PowerMix& mix, int outputLevels) {
    return Store(kPowerMixLut, CTLut<uint8_t>(this->LevelCount(), outputLevels, mix));
}

template <typename T>
bool CTImgPano<T>::BuildPowerLut(const PowerMix& mix, int outputLevels, double gain) {
    // A weight of 0 removes the first term, so its exponent does not matter; b = 1.1 with a gain
    // of 2 gives the power 2.2.
    const PowerMix power{0, mix.b * gain, 0};
    return Store(kPowerLut, CTLut<uint8_t>(this->LevelCount(), outputLevels, power));
}

template <typename T>
bool CTImgPano<T>::HasStoredLut(int number) const {
    return !Stored(number).IsEmpty();
}

template <typename T>
bool CTImgPano<T>::ApplyStoredLut(CTImgNB<uint8_t>& destination, int number) const {
    return this->ApplyLut(destination, Stored(number));
}

template <typename T>
std::optional<PowerMix> CTImgPano<T>::FitLutCurve(const CTMatrix<double>* points,
                                                  uint32_t binCount) {
    auto levels = CTVector<double>::Create(binCount);
    if (!CanSearch(points, &levels)) return std::nullopt;
    // Four bins give 0.25, 0.5, 0.75 and 1, so no level is 0 and the top one is exactly 1.
    for (uint32_t bin = 0; bin < binCount; ++bin) levels[bin] = (bin + 1.0) / binCount;

    const auto characteristic = (*points)[kCharacteristicPoint];
    if (characteristic[kPointLevel] < characteristic[kPointTarget]) return PowerMix{};

    const bool startsDark = (*points)[kStartPoint][kPointLevel] <= kDarkStartLevel;
    PowerMix mix = startsDark ? kDarkStart : kBrightStart;
    // The weight must be settled first, because the exponent search holds it fixed.
    if (!startsDark) mix.c = SolveMixWeight(points, &levels, mix.a, mix.c);
    mix.b = SolveMixExponent(points, &levels, mix.a, mix.b, mix.c);
    return mix;
}

template <typename T>
double CTImgPano<T>::SolveMixWeight(const CTMatrix<double>* points, const CTVector<double>* levels,
                                    double a, double startWeight) {
    if (!CanSearch(points, levels)) return 0;
    const auto point = (*points)[kStartPoint];
    const double power = std::pow(LevelOf(point, *levels), a);
    const double target = point[kPointTarget];

    double weight = startWeight;
    // With power 0.5, target 0.455 and start weight 1, the products 0.5 and 0.475 are too high;
    // 0.45 is accepted and the weight is 0.9.
    for (int i = 0; i < kMaxIterations && !IsJustBelow(weight * power, target); ++i) {
        if (weight * power > target) {
            weight -= kWeightStep;
        } else if (weight == 0) {
            break;
        } else {
            weight += kWeightStep / kBackStepDivisor;
        }
    }
    // Steps up may have carried the weight past 1, which would make the second term of the curve
    // negative.
    return std::min(weight, 1.0);
}

template <typename T>
double CTImgPano<T>::SolveMixExponent(const CTMatrix<double>* points,
                                      const CTVector<double>* levels, double a,
                                      double startExponent, double weight) {
    if (!CanSearch(points, levels)) return 0;
    const auto point = (*points)[kCharacteristicPoint];
    const double level = LevelOf(point, *levels);
    const double firstTerm = weight * std::pow(level, a);
    // The second term cannot pull the sum below the first, so a target under the first term is out
    // of reach. A first term of 0.5 against 0.45 aims at 0.52 instead.
    const double target =
        firstTerm > point[kPointTarget] ? firstTerm + kTargetLift : point[kPointTarget];

    double exponent = startExponent;
    for (int i = 0; i < kMaxIterations; ++i) {
        const double value = firstTerm + (1 - weight) * std::pow(level, exponent);
        if (IsJustBelow(value, target)) break;
        if (value > target) {
            // Levels are at most 1, so a larger exponent lowers the curve. With level 0.5, a =
            // 0.95, weight 0.2 and target 0.45, the exponent goes 1.1, 1.2, 1.3, then back to
            // about 1.23.
            exponent += kExponentStep;
        } else if (exponent == startExponent) {
            break;
        } else {
            exponent -= kExponentStep / kBackStepDivisor;
        }
    }
    return exponent;
}

template <typename T>
bool CTImgPano<T>::Store(StoredLut number, CTLut<uint8_t> lut) {
    // An empty table replaces the earlier one too, so after a false answer the slot holds nothing
    // to apply.
    luts_[number] = std::move(lut);
    return HasStoredLut(number);
}

template <typename T>
const CTVector<uint8_t>& CTImgPano<T>::Stored(int number) const {
    // Folding other numbers onto table 1 also keeps the index inside the array.
    return luts_[number == kLinearLut || number == kPowerLut ? number : kPowerMixLut];
}

template class CTImgPano<uint8_t>;
template class CTImgPano<uint16_t>;
template class CTImgPano<uint32_t>;

}  // namespace odentra
