/*
 * Divides a histogram into classes by trying each split and keeping the one with the least
 * scatter. AnalyseHistogramSplits thins the bins out and calls FindSplitLevel three times,
 * clearing the lower bins in between so that each search sees only what is left above. The order
 * matters, because each mean must be taken before the bins it rests on are cleared. Results are
 * found in samples and multiplied by the step to become levels.
 */
#include "engine/devices/ceph/histogram_splits.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/numbers.h"
#include "primitives/kernels/tone_tables.h"

namespace odentra {
namespace {

constexpr int kLevelsPerSample = 8;

// Exact sums over a class of bins, so that a split moves on by one bin at constant cost.
struct Moments {
    int64_t count = 0;
    int64_t sum = 0;
    int64_t squares = 0;

    void Add(int64_t index, int64_t pixels) {
        count += pixels;
        sum += index * pixels;
        squares += index * index * pixels;
    }

    double Centroid() const {
        return count == 0 ? 0 : static_cast<double>(sum) / static_cast<double>(count);
    }

    // Measuring from one past the centroid adds 1 for each pixel.
    double Scatter() const {
        // The cross terms cancel around the centroid, which leaves the plain scatter plus the
        // pixel count. One pixel each in bins 2 and 4 gives 20 + 2 - 3 x 6 = 4, the same as
        // measuring both from bin 4.
        const double centroid = Centroid();
        if (centroid == 0) return 0;
        return static_cast<double>(squares + count) - centroid * static_cast<double>(sum);
    }
};

Moments MomentsOf(std::span<const int> histogram, int first, int last) {
    Moments moments;
    for (int i = first; i <= last; ++i) moments.Add(i, histogram[i]);
    return moments;
}

}  // namespace

double HistogramCentroid(std::span<const int> histogram, int first, int last) {
    return MomentsOf(histogram, first, last).Centroid();
}

double ClassScatter(std::span<const int> histogram, int first, int last) {
    return MomentsOf(histogram, first, last).Scatter();
}

int FindSplitLevel(std::span<const int> histogram) {
    const auto count = static_cast<int>(histogram.size());
    if (count == 0) return 0;
    const double mean = std::accumulate(histogram.begin(), histogram.end(), 0.0) / count;
    const auto offset = static_cast<int16_t>(-RoundHalfUp<int16_t>(mean));
    std::vector<int> peaks(count);
    if (MovingAverageInt(histogram, peaks, 1, offset) == 0) return 0;

    Moments below;
    Moments above = MomentsOf(peaks, 0, count - 1);
    double least = above.Scatter();
    int split = 0;
    // Each bin moves from the upper class to the lower, a negative count taking it out of the
    // sums, so bin `split` belongs to the lower class. For peaks 0, 5, 0, 0, 5 the scatter falls
    // from 32.5 to 10 at bin 1; bins 2 and 3 only equal that, so the split stays at 1.
    for (int i = 0; i < count; ++i) {
        below.Add(i, peaks[i]);
        above.Add(i, -peaks[i]);
        if (const double scatter = above.Scatter() + below.Scatter(); scatter < least) {
            least = scatter;
            split = i;
        }
    }
    return split;
}

HistogramSplits AnalyseHistogramSplits(std::span<const int> histogram, int maxLevel) {
    const auto levels = static_cast<int>(histogram.size());
    const int count = maxLevel / kLevelsPerSample;
    const HistogramSplits undivided{.lowerMean = 0, .upperMean = levels - 1.0};
    // Fewer than two samples would leave no `samples[1]` to read and could make `count` 0 as a
    // divisor; more samples than levels would make the step 0.
    if (count < 2 || count > levels) return undivided;

    // With 4096 levels and a `maxLevel` of 4095 there are 511 samples, 8 levels apart.
    const int step = levels / count;
    std::vector<int> samples(count);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = histogram[i * step];
    // The lowest sample takes its neighbour's count, so a pile of pixels at level 0 has no say in
    // the splits.
    samples[0] = samples[1];

    const int first = FindSplitLevel(samples);
    const double lowerMean = HistogramCentroid(samples, 0, first);
    // Sample `first` itself is kept; only those below it are cleared.
    std::fill_n(samples.begin(), first, 0);

    const int second = FindSplitLevel(samples);
    const double upperMean = HistogramCentroid(samples, second, count - 1);
    for (int i = first; i < upperMean; ++i) samples[i] = 0;

    // An empty top class has a mean of 0, which can fall below the lower mean. The means then span
    // all levels, while the splits are still returned as found.
    const bool ordered = lowerMean <= upperMean;
    return {.lowerMean = ordered ? step * lowerMean : undivided.lowerMean,
            .upperMean = ordered ? step * upperMean : undivided.upperMean,
            .first = static_cast<uint16_t>(step * first),
            .second = static_cast<uint16_t>(step * second),
            .third = static_cast<uint16_t>(step * FindSplitLevel(samples))};
}

}  // namespace odentra
