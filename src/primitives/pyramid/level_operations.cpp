/*
 * Reshapes the coefficients of a pyramid level in place and estimates their variance. Both gain
 * functions describe a curve of three straight pieces over the magnitude, and Amplify applies it
 * row by row with the sign kept. The variance estimate only reads the level, and repeats its
 * measurement with large magnitudes left out until the result settles.
 */
#include "primitives/pyramid/level_operations.h"

#include <cmath>
#include <limits>

#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

constexpr double kMarginShare = 0.025;
constexpr int kFirstEstimateStep = 3;
constexpr int kClippingPasses = 10;
constexpr long double kClippingDeviations = 3;
constexpr long double kSettledRatio = 0.95L;

// A straight piece of a gain curve.
struct Band {
    // The gain at the magnitude `origin`, from which the line runs on with `slope`.
    float offset;
    float slope;
    float origin;

    float operator()(float magnitude) const { return offset + slope * (magnitude - origin); }
};

struct GainCurve {
    Band low;
    float lowEnd;
    Band middle;
    float middleEnd;
    Band high;
};

ODENTRA_HOT_LOOP void AmplifyRow(float* row, int width, GainCurve curve) {
    for (int x = 0; x < width; ++x) {
        const float magnitude = std::abs(row[x]);
        const float upper =
            magnitude < curve.middleEnd ? curve.middle(magnitude) : curve.high(magnitude);
        const float amplified = magnitude < curve.lowEnd ? curve.low(magnitude) : upper;
        row[x] = row[x] < 0 ? -amplified : amplified;
    }
}

void Amplify(ImageView<float> level, const GainCurve& curve) {
    ForEachRow(level.width, level.height,
               [&](int y) { AmplifyRow(level.Row(y), level.width, curve); });
}

// Of every `step`th sample inside the margin whose magnitude is below `limit`, if there is one.
std::optional<long double> Variance(ImageView<const float> level, int step, long double limit) {
    // A smaller side of 400 gives a margin of 10; below 40 there is none.
    const int margin = static_cast<int>(kMarginShare * std::min(level.width, level.height));
    long double sum = 0;
    long double sumOfSquares = 0;
    int64_t count = 0;
    for (int y = margin; y < level.height - margin; y += step) {
        const float* row = level.Row(y);
        for (int x = margin; x < level.width - margin; x += step) {
            const long double value = row[x];
            // Written as a negation so that NaN is skipped too. Infinite values drop out even
            // without a limit.
            if (!(std::abs(value) < limit)) continue;
            sum += value;
            sumOfSquares += value * value;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    const long double mean = sum / count;
    // Rounding can push the difference slightly below 0, which would spoil the square root taken
    // later.
    return std::max(sumOfSquares / count - mean * mean, 0.0L);
}

}  // namespace

void ApplyGainCurve(ImageView<float> level, const MRALevelParams& params) {
    const float lowEnd = params.noiseThreshold;
    const float middleEnd = std::max(params.largeScaleThreshold, lowEnd);
    const float middleSlope = params.enhancementFactor;
    const float lowSlope = params.noiseSuppressionFactor * middleSlope;
    const float highSlope = std::min(params.largeScaleBoostFactor, middleSlope);
    // Chosen so that the high piece meets the middle one at middleEnd. With thresholds 10 and 100
    // and slopes 1, 2 and 1 the offset is 90, and both pieces give 190 at magnitude 100.
    const float highOffset =
        (middleSlope - highSlope) * middleEnd + (lowSlope - middleSlope) * lowEnd;
    Amplify(level, {.low = {0, lowSlope, 0},
                    .lowEnd = lowEnd,
                    .middle = {lowSlope * lowEnd, middleSlope, lowEnd},
                    .middleEnd = middleEnd,
                    .high = {highOffset, highSlope, 0}});
}

void ApplyDefaultGainCurve(ImageView<float> level, float gain, float threshold) {
    const Band above{gain * threshold, 1, threshold};
    // Both thresholds are equal, so the middle piece has no length. With a gain of 0.5 and a
    // threshold of 10, magnitude 4 becomes 2 and 30 becomes 25.
    Amplify(level, {{0, gain, 0}, threshold, above, threshold, above});
}

double MRARobustVariance(ImageView<const float> level) {
    constexpr long double kNoLimit = std::numeric_limits<long double>::infinity();
    long double variance = Variance(level, kFirstEstimateStep, kNoLimit).value_or(0);
    if (variance <= 1) return 1;

    for (int pass = 0; pass < kClippingPasses; ++pass) {
        const auto clipped = Variance(level, 1, kClippingDeviations * std::sqrt(variance));
        // Nothing lies below a limit of 0, so a variance of 0 ends the loop here, before it can
        // become a divisor.
        if (!clipped) break;
        // From 100, a pass that gives 96 is the last, while 90 leads to another with a tighter
        // limit.
        const bool settled = *clipped / variance > kSettledRatio;
        variance = *clipped;
        if (settled) break;
    }
    return static_cast<double>(variance);
}

}  // namespace odentra
