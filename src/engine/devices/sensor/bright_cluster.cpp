/*
 * Looks for a small group of very bright pixels set apart from the rest of a histogram, and
 * returns the level that divides them. The histogram is smoothed, a boundary is set from where the
 * signal starts, and the peaks on either side of it are compared. The lowest level between those
 * two peaks is the answer. No result means that there is no such pair of peaks, that the bright
 * part is too large, or that a step failed.
 */
#include "engine/devices/sensor/bright_cluster.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/numbers.h"

namespace odentra {
namespace {

using Histogram = CTHistogram<uint16_t>;

constexpr int kMedianBins = 3;
constexpr double kBrightShareOfLevels = 0.15;
constexpr double kLargestClusterShare = 0.3;

// The levels of the peaks that stand out, in ascending order.
std::vector<uint32_t> SignificantPeaks(const Histogram& histogram) {
    constexpr double kShareOfAll = 0.0001;
    constexpr double kShareOfLargest = 0.1;
    auto prominence = CTVector<uint32_t>::Create(histogram.LevelCount());
    if (!histogram.ComputePeakProminence(prominence)) return {};

    const auto heights = prominence.Elements();
    const double sum = std::accumulate(heights.begin(), heights.end(), 0.0);
    // The strictest of three limits holds. With a sum of 200000 and a largest prominence of 500,
    // they are 20, 50 and 1, so a peak needs 50. The 1 keeps flat levels out even when the
    // histogram is empty.
    const uint32_t least =
        std::max({RoundHalfUp<uint32_t>(kShareOfAll * sum),
                  RoundHalfUp<uint32_t>(kShareOfLargest * std::ranges::max(heights)), 1U});
    std::vector<uint32_t> peaks;
    for (uint32_t level = 0; level < heights.size(); ++level) {
        if (heights[level] >= least) peaks.push_back(level);
    }
    return peaks;
}

// The middle of the first stretch of levels that holds about one pixel per level.
uint32_t StartOfSignal(const Histogram& histogram) {
    constexpr uint32_t kStretch = 50;
    const uint32_t top = histogram.LevelCount() - 1;
    uint32_t first = 0;
    for (; first + kStretch < top; ++first) {
        // Returns the middle of the stretch: one that starts at 100 gives 125. If no stretch holds
        // enough, the loop ends 50 levels below the top, or at 0 in a very short histogram.
        if (histogram.SumBins(first, first + kStretch + 1) >= kStretch) return first + kStretch / 2;
    }
    return first;
}

}  // namespace

std::optional<uint32_t> FindBrightCluster(const Histogram& histogram) {
    const auto filtered = histogram.MedianFiltered(kMedianBins);
    if (!filtered) return std::nullopt;
    Histogram& smooth = *filtered;
    const uint32_t top = smooth.LevelCount() - 1;
    // Pixels piled up at either end would otherwise stand out as peaks and distort the shares
    // below. Only the smoothed histogram is changed.
    smooth[0] = smooth[top] = 0;

    // With a top of 4095 and a signal from 95 on, 15 % of 4000 levels is 600, so the boundary is
    // 3495.
    const uint32_t boundary =
        top - RoundHalfUp<uint32_t>(kBrightShareOfLevels * (top - StartOfSignal(smooth)));
    const std::vector<uint32_t> peaks = SignificantPeaks(smooth);
    const auto bright = std::ranges::upper_bound(peaks, boundary);
    // There must be a peak on both sides, as `bright[-1]` is read next. A peak exactly at the
    // boundary counts as the lower one.
    if (bright == peaks.begin() || bright == peaks.end()) return std::nullopt;

    const uint32_t valley = smooth.Bins().FindMin(bright[-1] + 1, *bright + 1).index;
    if (smooth.SumBins(valley, top) > kLargestClusterShare * smooth.SumBins(0, top)) {
        return std::nullopt;
    }
    return valley;
}

}  // namespace odentra
