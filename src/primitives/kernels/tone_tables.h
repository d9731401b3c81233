#pragma once

// The tone tables of the 12-bit images, and the mapping of an image through one.

#include <span>
#include <vector>

#include "primitives/kernels/grey_views.h"

namespace odentra {

/// The level count of a 12-bit image.
inline constexpr int kLevelCount12 = 4096;

/// destination = table[source]; a sample beyond the table takes its last entry. The source may
/// be the destination.
void ApplyLut16(std::span<const uint16_t> table, ConstGrey16 source, Grey16 destination);

/// A table that rises between the levels `low` and `high`: from 0 to 4095 with `fullRange`, else
/// from `low` to `high`. It is straight, or with `curved` 0.35 g^0.5 + 0.65 g^12.
void BuildToneCurve16(std::span<uint16_t> table, int low, int high, bool curved, bool fullRange);

/// An S-shaped rise from (firstLevel, firstValue) to (lastLevel, lastValue).
struct PowerRamp {
    int firstValue = 0;
    int lastValue = 0;
    int firstLevel = 0;
    int lastLevel = 0;
    double exponent = 1;  ///< of both halves; below 1 the middle is steep
    int percentage = 50;  ///< how much of the way the lower half takes
};

/// The ramp, with straight lines from 0 before it and up to size - 1 after it.
void BuildPowerRampTable(std::span<int> table, const PowerRamp& ramp);

/// destination[i] = the sum of the positive source[j] + offset over the `window` entries before
/// i, divided by `window` even where there are fewer: the tone curves start at 0 and trail by
/// half a window. Returns 100 x the destination's mean. The tables must not overlap.
int MovingAverageInt(std::span<const int> source, std::span<int> destination, int window,
                     int16_t offset = 0);

/// The moving average of a power ramp table of `size` entries. A ramp without length counts as the
/// straight line through all entries.
std::vector<int> SmoothedPowerRamp(int size, const PowerRamp& ramp, int window);

/// Counts afresh the pixels that lie at least `border` from every edge.
void CountInnerHistogram(ConstGrey16 image, std::span<int> histogram, int border);

/// Turns 12-bit transmission into density: ln(4095 - sample), inverted and stretched onto
/// 0..4094; a flat image becomes 0. The new levels are added to `histogram`. Samples above 4095
/// count as 4095. The source may be the destination.
void LogTransform16(ConstGrey16 source, Grey16 destination,
                    std::span<int, kLevelCount12> histogram);

}  // namespace odentra
