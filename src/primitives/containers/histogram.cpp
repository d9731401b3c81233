/*
 * Counts pixels into one bin per grey level and derives windows, peaks, smoothed curves and
 * running sums from the bins. The constructor fixes the number of bins, and a depth that cannot be
 * stored leaves them empty, which the later calls test for. The fills zero the bins and hand spans
 * of pixels to `Add`. Smoothing and median filtering write into a `Copy`, so that they read
 * unaltered neighbours; the in-place forms then move that copy over the object through `TakeOver`.
 */
#include "primitives/containers/histogram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "platform/numbers.h"

namespace odentra {
namespace {

// `CTVector` keeps its count in 32 bits, so 2^31 is the largest power of two it can hold.
constexpr int kMaxStorableBits = 31;

// A depth outside 1 to 31 gives 0 levels, from which `CTVector::Create` makes an empty vector.
uint64_t StorableLevels(int bits) {
    return bits > 0 && bits <= kMaxStorableBits ? uint64_t{1} << bits : 0;
}

// The level is signed because a window centred near level 0 starts at negative levels.
template <typename Bin>
Bin BinOrZero(const CTVector<Bin>& bins, int64_t level) {
    return level >= 0 && level < bins.Count() ? bins[level] : Bin{0};
}

// A plateau counts once, at its first level.
template <typename Bin>
bool IsPeak(std::span<const Bin> bins, size_t level) {
    // Needs at least one bin, as the size is unsigned; `ComputePeakProminence` returns early for
    // an empty histogram.
    const size_t last = bins.size() - 1;
    if (bins[level] == 0) return false;
    if (level == last) return last == 0 || bins[last] >= bins[last - 1];
    // `level` is below `last` here, so reading the next bin stays in range.
    if (bins[level] < bins[level + 1] || (level > 0 && bins[level - 1] >= bins[level])) {
        return false;
    }
    // The last bin is a peak even on a plateau, and then wins over the bin before it.
    return level + 1 < last || bins[level] != bins[last];
}

// The walk to the left never looks at level 0; the sensors' windows are tuned to that.
template <typename Bin>
Bin Prominence(std::span<const Bin> bins, size_t peak) {
    // In the bins 0, 2, 9, 4, 6, 1 the peak 6 has the valley 1 on its right and 4 on its left,
    // where the walk stops at the higher 9. Its prominence is 6 - 4 = 2. On a side where the walk
    // cannot take a step, the valley stays at the peak's own height and the result is 0.
    const Bin height = bins[peak];
    Bin rightValley = height;
    for (size_t i = peak + 1; i < bins.size() && bins[i] <= height; ++i) {
        rightValley = std::min(rightValley, bins[i]);
    }
    Bin leftValley = height;
    for (size_t i = peak; i > 1 && bins[i - 1] < height; --i) {
        leftValley = std::min(leftValley, bins[i - 1]);
    }
    return height - std::max(leftValley, rightValley);
}

}  // namespace

// `bins_` is sized from `bits_`, so `bits_` must stay declared before it in the class.
template <typename T, typename Bin>
CTHistogram<T, Bin>::CTHistogram(const Rect& region, int bits)
    : region_(region),
      bits_(bits == 0 ? std::numeric_limits<T>::digits : bits),
      bins_(CTVector<Bin>::Create(StorableLevels(bits_))) {}

template <typename T, typename Bin>
void CTHistogram<T, Bin>::ZeroBins() {
    std::fill_n(bins_.Data(), LevelCount(), Bin{0});
}

template <typename T, typename Bin>
void CTHistogram<T, Bin>::Add(std::span<const T> pixels) {
    // The pointer and the count are held in locals because a write to a `uint32_t` bin could alias
    // the vector's own count and force a reload for each pixel.
    Bin* const bins = bins_.Data();
    const uint32_t levels = LevelCount();
#pragma GCC unroll 8
    for (const T pixel : pixels) {
        // With 12 bits in a `uint16_t` image, pixels of 4096 and above are skipped; without the
        // test they would write past the bins.
        if (pixel < levels) [[likely]] {
            bins[pixel] += 1;
        }
    }
}

template <typename T, typename Bin>
bool CTHistogram<T, Bin>::Fill(const CTMatrix<T>& pixels) {
    if (bins_.IsEmpty()) return false;
    ZeroBins();
    Add(pixels.Elements());
    return true;
}

template <typename T, typename Bin>
bool CTHistogram<T, Bin>::FillRoi(const CTMatrix<T>& pixels) {
    if (bins_.IsEmpty()) return false;
    ZeroBins();
    // The clipping keeps the rows and columns inside the matrix, which `subspan` does not check
    // itself.
    const Rect area = Intersect(region_, pixels.Bounds());
    for (int row = area.top; row < area.bottom; ++row) {
        Add(pixels[row].subspan(area.left, area.Width()));
    }
    return true;
}

template <typename T, typename Bin>
bool CTHistogram<T, Bin>::FillRoiWithoutCorners(const CTMatrix<T>& pixels,
                                                const CutCorners& corners) {
    // Counts the whole region first; the loop then takes the covered pixels off again, within the
    // same clipped area.
    if (!FillRoi(pixels)) return false;
    const Rect area = Intersect(region_, pixels.Bounds());
    for (const CutRun& run : CutRuns(corners, pixels.Rows(), pixels.Columns())) {
        if (run.row < area.top || run.row >= area.bottom) continue;
        // A run from the right stops short of the region's first column.
        const int begin = std::max(run.begin, run.fromLeft ? area.left : area.left + 1);
        // A run that lies beside the region ends up with `begin` at or past `end`, and the loop
        // does nothing.
        const int end = std::min(run.end, area.right);
        for (int column = begin; column < end; ++column) {
            const T pixel = pixels[run.row][column];
            // Pixels that `Add` skipped are skipped here too. The test for a positive bin keeps an
            // unsigned one from wrapping below zero, since overlapping runs can visit a pixel
            // twice.
            if (pixel < LevelCount() && bins_[pixel] > 0) bins_[pixel] -= 1;
        }
    }
    return true;
}

template <typename T, typename Bin>
LevelWindow CTHistogram<T, Bin>::FindBounds(Bin lowThreshold, Bin highThreshold) const {
    if (bins_.IsEmpty()) return {};
    const uint32_t top = LevelCount() - 1;
    // Runs one past `top` when no bin exceeds the threshold, which the return statement turns into
    // 0. The range test comes first so that no bin past the end is read.
    uint32_t low = 0;
    while (low <= top && bins_[low] <= lowThreshold) ++low;
    uint32_t high = top;
    while (high > 0 && bins_[high] <= highThreshold) --high;
    return {low > top ? 0 : low, high == 0 ? top : high};
}

// For the bins 10, 20, 40, 30 with the fractions 0.1 and 0.3, 30 pixels may lie above and 10
// below. `high` steps from 3 to 2 and `low` from 0 to 1, giving {1, 2}.
template <typename T, typename Bin>
LevelWindow CTHistogram<T, Bin>::FindPercentileLevels(double lowFraction,
                                                      double highFraction) const {
    if (bins_.IsEmpty()) return {};
    const double total = SumAllBins();
    // A fraction of 0 or less allows no pixels, yet the walks still pass empty bins at the ends,
    // as a sum of 0 does not exceed 0.
    const auto pixelsIn = [total](double fraction) {
        return fraction > 0 ? std::floor(fraction * total + 0.5) : 0.0;
    };
    const double pixelsAbove = pixelsIn(highFraction < 0 ? lowFraction : highFraction);
    const double pixelsBelow = pixelsIn(lowFraction);

    // `high` is found first because the walk for `low` stops at it.
    uint32_t high = LevelCount() - 1;
    for (double sum = bins_[high]; high > 0 && sum <= pixelsAbove;) sum += bins_[--high];
    uint32_t low = 0;
    for (double sum = bins_[low]; low < high && sum <= pixelsBelow;) sum += bins_[++low];
    return {low, high};
}

template <typename T, typename Bin>
Bin CTHistogram<T, Bin>::SumBins(uint32_t from, uint32_t to) const {
    // An empty histogram gets `to` 0 and so the sum 0, without its data being touched.
    to = std::min(to, LevelCount());
    return from < to ? std::accumulate(bins_.Data() + from, bins_.Data() + to, Bin{0}) : Bin{0};
}

template <typename T, typename Bin>
Bin CTHistogram<T, Bin>::SumAllBins() const {
    return SumBins(0, LevelCount());
}

template <typename T, typename Bin>
bool CTHistogram<T, Bin>::ComputePeakProminence(CTVector<Bin>& prominence) const {
    // The heights are gathered in a separate vector, so `prominence` is untouched on failure and
    // may even be this histogram's own bins.
    auto result = CTVector<Bin>::Create(LevelCount());
    if (result.IsEmpty() || prominence.Count() != LevelCount()) return false;
    const std::span<const Bin> bins = bins_.Elements();
    Extremum<Bin> highest;
    for (uint32_t level = 0; level < LevelCount(); ++level) {
        if (!IsPeak(bins, level)) continue;
        result[level] = Prominence(bins, level);
        // The strict comparison lets the first of several equally high peaks keep its whole
        // height.
        if (bins[level] > highest.value) highest = {bins[level], level};
    }
    // Without a peak, `highest` is still 0 at index 0, and level 0 gets the 0 it already has.
    result[highest.index] = highest.value;
    std::copy_n(result.Data(), LevelCount(), prominence.Data());
    return true;
}

template <typename T, typename Bin>
auto CTHistogram<T, Bin>::Smoothed(std::span<const double> weights) const
    -> std::unique_ptr<CTHistogram> {
    auto result = Copy();
    if (!result) return nullptr;
    const int64_t reach = std::ssize(weights) / 2;
    for (uint32_t centre = 0; centre < LevelCount(); ++centre) {
        double sum = 0;
        int64_t level = centre - reach;
        // The weights 0.25, 0.5, 0.25 over the bins 0, 4, 8 give the middle one 0 + 2 + 2 = 4.
        // They are not normalised, so weights that do not add up to 1 scale the histogram. The
        // cast below drops the fraction when the bins are integers.
        for (const double weight : weights) sum += weight * BinOrZero(bins_, level++);
        (*result)[centre] = static_cast<Bin>(sum);
    }
    return result;
}

template <typename T, typename Bin>
bool CTHistogram<T, Bin>::Smooth(std::span<const double> weights) {
    return TakeOver(Smoothed(weights));
}

template <typename T, typename Bin>
auto CTHistogram<T, Bin>::MedianFiltered(int window) const -> std::unique_ptr<CTHistogram> {
    auto result = window > 1 ? Copy() : nullptr;
    if (!result) return nullptr;
    const int64_t reach = window / 2;
    // An even window acts as the next odd one: 4 gives a reach of 2 and 5 neighbours.
    std::vector<Bin> neighbours(2 * reach + 1);
    for (uint32_t centre = 0; centre < LevelCount(); ++centre) {
        int64_t level = centre - reach;
        for (Bin& neighbour : neighbours) neighbour = BinOrZero(bins_, level++);
        // Puts only the middle element in its sorted place. The reordering does no harm, as the
        // neighbours are read afresh for each level.
        std::nth_element(neighbours.begin(), neighbours.begin() + reach, neighbours.end());
        (*result)[centre] = neighbours[reach];
    }
    return result;
}

template <typename T, typename Bin>
bool CTHistogram<T, Bin>::MedianFilter(int window) {
    return TakeOver(MedianFiltered(window));
}

template <typename T, typename Bin>
void CTHistogram<T, Bin>::FillEmptyBins() {
    // A filled bin feeds the next one: 8, 0, 0, 4 becomes 8, 4, 4, 4. Writing the limit as `level
    // + 1` avoids an unsigned underflow when there are no levels.
    for (uint32_t level = 1; level + 1 < LevelCount(); ++level) {
        if (bins_[level] == 0) bins_[level] = (bins_[level - 1] + bins_[level + 1]) / 2;
    }
}

template <typename T, typename Bin>
std::unique_ptr<StatisticsHistogram> CTHistogram<T, Bin>::ResampleTo8Bit() const {
    auto result = std::make_unique<StatisticsHistogram>();
    if (bins_.IsEmpty() || result->LevelCount() == 0) return nullptr;
    const double resultTop = result->LevelCount() - 1;
    const uint32_t top = LevelCount() - 1;
    // Both ends map onto each other: from 16 bits, level 128 gives 0.498 and goes to bin 0, level
    // 129 gives 0.502 and goes to bin 1, and 65535 goes to 255. From fewer than 8 bits, some of
    // the result's bins stay empty.
    for (uint32_t level = 0; level <= top; ++level) {
        (*result)[RoundHalfUp<size_t>(level * resultTop / top)] += bins_[level];
    }
    return result;
}

template <typename T, typename Bin>
auto CTHistogram<T, Bin>::Cumulative() const -> std::unique_ptr<CTHistogram> {
    auto result = Copy();
    if (result) std::partial_sum(bins_.Data(), bins_.Data() + LevelCount(), result->bins_.Data());
    return result;
}

template <typename T, typename Bin>
std::unique_ptr<CTVector<double>> CTHistogram<T, Bin>::NormalizedCumulative() const {
    const double total = SumAllBins();
    auto shares = std::make_unique<CTVector<double>>(CTVector<double>::Create(LevelCount()));
    // A total of 0 would make each share a division by zero.
    if (total == 0 || shares->IsEmpty()) return nullptr;
    double sum = 0;
    for (uint32_t level = 0; level < LevelCount(); ++level) {
        sum += bins_[level];
        (*shares)[level] = sum / total;
    }
    return shares;
}

template <typename T, typename Bin>
auto CTHistogram<T, Bin>::Copy() const -> std::unique_ptr<CTHistogram> {
    // The copied vector is empty when its memory is refused and also when this histogram has no
    // levels, so both cases reach the callers as null.
    auto copy = std::make_unique<CTHistogram>(*this);
    return copy->bins_.IsEmpty() ? nullptr : std::move(copy);
}

template <typename T, typename Bin>
bool CTHistogram<T, Bin>::TakeOver(std::unique_ptr<CTHistogram> result) {
    // The current bins are replaced only once a complete result exists.
    if (!result) return false;
    *this = std::move(*result);
    return true;
}

// The member bodies are visible only here, so another pixel or bin type needs a line here and its
// `extern` counterpart in the header.
template class CTHistogram<uint8_t>;
template class CTHistogram<uint16_t>;
template class CTHistogram<uint32_t>;
template class CTHistogram<uint8_t, double>;
template class CTHistogram<uint16_t, double>;
template class CTHistogram<uint32_t, double>;

}  // namespace odentra
