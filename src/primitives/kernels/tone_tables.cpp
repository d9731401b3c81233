/*
 * Builds lookup tables for the tones of 12-bit images and maps images through them. A curve is
 * first written out as one entry per level, and ApplyLut16 then replaces each sample by its entry.
 * SmoothedPowerRamp chains two steps, a sharp ramp and a moving average that softens its corners.
 * LogTransform16 derives its table from the darkest and brightest level that occur in the image,
 * then applies it. No state is kept between calls.
 */
#include "primitives/kernels/tone_tables.h"

#include <array>
#include <cmath>
#include <numeric>

#include "platform/numbers.h"
#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

// Each half of a power ramp counts 0..1024, so the whole is 2^11.
constexpr int64_t kHalfRamp = 1024;
constexpr int kRampShift = 11;

constexpr double kLogScale = 1024;

// The weights add up to 1, so 0 maps to 0 and 1 to 1. The root lifts the low end, while the
// twelfth power counts only near 1: a share of 0.25 gives about 0.175.
double ToneShape(double share) { return 0.35 * std::sqrt(share) + 0.65 * std::pow(share, 12); }

int64_t HalfRampShare(int64_t part, int64_t whole, double exponent) {
    const double share = std::pow(static_cast<double>(part) / static_cast<double>(whole), exponent);
    return share < 1 ? static_cast<int64_t>(kHalfRamp * share) : kHalfRamp;
}

// For firstLevel <= level <= lastLevel.
int64_t RampValue(const PowerRamp& ramp, int64_t level) {
    const int64_t length = int64_t{ramp.lastLevel} - ramp.firstLevel;
    const int64_t lower = length * ramp.percentage / 100;
    const int64_t upper = length - lower;
    const int64_t pastMiddle = level - ramp.firstLevel - lower;
    // Without an upper half the last level sits on the middle, and its share would be 0 / 0.
    if (pastMiddle == 0 && upper == 0) return ramp.lastValue;

    const int64_t share = pastMiddle < 0 ? -HalfRampShare(-pastMiddle, lower, ramp.exponent)
                                         : HalfRampShare(pastMiddle, upper, ramp.exponent);
    const int64_t rise = int64_t{ramp.lastValue} - ramp.firstValue;
    // The bracket runs from 0 to 2048. With levels 0..100, values 0..200, 50 percent and exponent
    // 1, level 75 has a share of 512, and 1536 x 200 >> 11 gives 150.
    return ramp.firstValue + (((kHalfRamp + share) * rise) >> kRampShift);
}

// For lastLevel < level <= top.
int64_t ValueAfterRamp(const PowerRamp& ramp, int64_t level, int64_t top) {
    // Leaves only start <= level < top for the division, so its divisor is at least 1.
    if (level == top) return top;
    const int64_t start = int64_t{ramp.lastLevel} + 1;
    return ramp.lastValue + (level - start) * (top - ramp.lastValue) / (top - start);
}

// There is no ln 0, so level 4095 shares the 0 that level 4094 gets from ln 1. Level 0 gives 8517.
int LogOfDistanceToTop(int level) {
    return level == kTopLevel12 ? 0 : static_cast<int>(kLogScale * std::log(kTopLevel12 - level));
}

std::array<int, kLevelCount12> CountLevels(ConstGrey16 image) {
    std::array<int, kLevelCount12> counts{};
    const int width = image.width;
    for (int y = 0; y < image.height; ++y) {
        const uint16_t* row = image.Row(y);
        for (int x = 0; x < width; ++x) ++counts[std::min<int>(row[x], kTopLevel12)];
    }
    return counts;
}

}  // namespace

void ApplyLut16(std::span<const uint16_t> table, ConstGrey16 source, Grey16 destination) {
    if (table.empty() || !SameSize(source, destination)) return;
    ForEachRow(source.width, source.height, [&](int y) {
        const auto lookUp = [table](size_t sample) {
            return table[std::min(sample, table.size() - 1)];
        };
        std::transform(source.Row(y), source.Row(y) + source.width, destination.Row(y), lookUp);
    });
}

void BuildToneCurve16(std::span<uint16_t> table, int low, int high, bool curved, bool fullRange) {
    const double bottom = fullRange ? 0 : low;
    const double top = fullRange ? kTopLevel12 : high;
    const double width = static_cast<double>(high) - low;
    const auto value = [&](double level) {
        // With both ends tested first, the divisions are reached only for low < level <= high. A
        // width of 0 or less therefore gives a step.
        if (level > high) return top;
        if (level <= low) return bottom;
        if (curved) return bottom + (top - bottom) * ToneShape((level - low) / width);
        return bottom + (top - bottom) * (level - low) / width;
    };
    for (size_t level = 0; level < table.size(); ++level) {
        table[level] = RoundHalfUp<uint16_t>(value(static_cast<double>(level)));
    }
}

void BuildPowerRampTable(std::span<int> table, const PowerRamp& ramp) {
    const int64_t top = std::ssize(table) - 1;
    const auto value = [&](int64_t level) {
        if (level > ramp.lastLevel) return ValueAfterRamp(ramp, level, top);
        if (level < ramp.firstLevel) return ramp.firstValue * level / ramp.firstLevel;
        return RampValue(ramp, level);
    };
    for (int64_t level = 0; level <= top; ++level) table[level] = Saturate<int>(value(level));
}

int MovingAverageInt(std::span<const int> source, std::span<int> destination, int window,
                     int16_t offset) {
    const int64_t count = std::min(std::ssize(source), std::ssize(destination));
    if (count == 0 || window < 1) {
        std::fill_n(destination.begin(), count, 0);
        return 0;
    }
    const auto term = [&](int64_t i) { return std::max<int64_t>(int64_t{source[i]} + offset, 0); };
    int64_t windowSum = 0;
    int64_t total = 0;
    for (int64_t i = 0; i < count; ++i) {
        // Written before entry i joins the sum, so the first result is 0. The source 4, 4, 4, 4
        // with a window of 2 gives 0, 2, 4, 4 and returns 250.
        destination[i] = Saturate<int>(windowSum / window);
        total += destination[i];
        // The entry that leaves is read from the source again, so an overlapping destination would
        // spoil the sum. Using the same clamped term takes off exactly what was added.
        windowSum += term(i) - (i >= window ? term(i - window) : 0);
    }
    return Saturate<int>(100 * total / count);
}

std::vector<int> SmoothedPowerRamp(int size, const PowerRamp& ramp, int window) {
    std::vector<int> sharp(size);
    if (ramp.firstLevel < ramp.lastLevel) {
        BuildPowerRampTable(sharp, ramp);
    } else {
        std::iota(sharp.begin(), sharp.end(), 0);
    }
    std::vector<int> smooth(size);
    MovingAverageInt(sharp, smooth, window);
    return smooth;
}

void CountInnerHistogram(ConstGrey16 image, std::span<int> histogram, int border) {
    if (histogram.empty()) return;
    std::fill(histogram.begin(), histogram.end(), 0);
    // A negative border would start outside the image.
    border = std::max(border, 0);
    for (int y = border; y < image.height - border; ++y) {
        const uint16_t* row = image.Row(y);
        for (int x = border; x < image.width - border; ++x) {
            ++histogram[std::min<size_t>(row[x], histogram.size() - 1)];
        }
    }
}

void LogTransform16(ConstGrey16 source, Grey16 destination,
                    std::span<int, kLevelCount12> histogram) {
    if (!SameSize(source, destination)) return;
    // SameSize has ensured at least one pixel, so both searches below find a level and stop.
    const auto counts = CountLevels(source);
    int darkest = 0;
    int brightest = kTopLevel12;
    while (counts[darkest] == 0) ++darkest;
    while (counts[brightest] == 0) --brightest;

    const int lowestLog = LogOfDistanceToTop(brightest);
    const double logRange = LogOfDistanceToTop(darkest) - lowestLog;
    std::array<uint16_t, kLevelCount12> table{};
    for (int level = darkest; level <= brightest; ++level) {
        // Without a range the table keeps its zeros, and all pixels are counted at level 0.
        if (logRange > 0) {
            const double stretched =
                (LogOfDistanceToTop(level) - lowestLog) * kTopLevel12 / logRange;
            // The brightest level has 0 here and ends at 4094; the darkest has 4095 and ends at 0.
            table[level] = Saturate<uint16_t>(kTopLevel12 - (stretched + 0.5));
        }
        histogram[table[level]] += counts[level];
    }
    ApplyLut16(table, source, destination);
}

}  // namespace odentra
