#pragma once

// Cuts the histogram of an enhanced skull into classes of levels: air, soft tissue, bone.

#include <cstdint>
#include <span>

namespace odentra {

struct HistogramSplits {
    /// The centroids of the lowest and the highest class.
    double lowerMean = -1;
    double upperMean = -1;
    /// Divides all levels; each later one divides what lies above the one before.
    uint16_t first = 0;
    uint16_t second = 0;
    /// Divides what lies above `upperMean`. It is 0 when nothing there can be told apart.
    uint16_t third = 0;
};

/// Looks at every so many bins only: one for each eight levels up to `maxLevel`.
HistogramSplits AnalyseHistogramSplits(std::span<const int> histogram, int maxLevel);

/// The split with the least scatter on its two sides, of what rises above the mean bin, moved up by
/// one bin. 0 when no split lowers the scatter.
int FindSplitLevel(std::span<const int> histogram);

/// The mean index of the bins `first` to `last`, both included; 0 when they are empty.
double HistogramCentroid(std::span<const int> histogram, int first, int last);

/// The sum of the squared distances from the bin after that centroid; 0 for a centroid of 0.
double ClassScatter(std::span<const int> histogram, int first, int last);

}  // namespace odentra
