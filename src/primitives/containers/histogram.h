#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/geometry.h"
#include "primitives/containers/cut_corners.h"
#include "primitives/containers/lut.h"
#include "primitives/containers/matrix.h"
#include "primitives/containers/vector.h"

namespace odentra {

/// How many pixels of type `T` hold each of 2^bits grey levels. `Bin` is `uint32_t` for counting
/// and `double` for the statistics, whose bins may also hold a signed profile.
///
/// 2^32 bins cannot be stored: such a histogram has no levels, its fills answer false and the
/// operations that make a new object answer null.
template <typename T, typename Bin = uint32_t>
class CTHistogram {
public:
    /// Zeroed bins; `bits` 0 stands for the depth of `T`.
    explicit CTHistogram(int bits = 0) : CTHistogram(Rect{}, bits) {}
    /// The same, with the region that the region fills count (right and bottom excluded).
    CTHistogram(const Rect& region, int bits);

    int Bits() const { return bits_; }
    uint32_t LevelCount() const { return bins_.Count(); }
    const Rect& Region() const { return region_; }
    CTVector<Bin>& Bins() { return bins_; }
    const CTVector<Bin>& Bins() const { return bins_; }
    Bin& operator[](size_t level) { return bins_[level]; }
    const Bin& operator[](size_t level) const { return bins_[level]; }

    // Filling. A pixel that is not below the level count is not counted.

    void ZeroBins();
    /// Counts `pixels` on top of what the bins hold.
    void Add(std::span<const T> pixels);
    /// Counts the whole matrix afresh.
    bool Fill(const CTMatrix<T>& pixels);
    /// Counts afresh what the region covers of the matrix; an inverted region is empty.
    bool FillRoi(const CTMatrix<T>& pixels);
    /// `FillRoi`, less the pixels under the sensor's cut corners.
    bool FillRoiWithoutCorners(const CTMatrix<T>& pixels, const CutCorners& corners);

    // Queries.

    /// The lowest and the highest level whose bin exceeds its threshold. Without one, low is 0;
    /// high is the top level without one, and also when it would be level 0.
    LevelWindow FindBounds(Bin lowThreshold, Bin highThreshold) const;
    /// The levels below and above which these fractions of all pixels lie; low is never above high.
    /// A negative `highFraction` takes the value of `lowFraction`.
    LevelWindow FindPercentileLevels(double lowFraction, double highFraction) const;
    /// The sum of the bins from `from` up to, not including, `to`.
    Bin SumBins(uint32_t from, uint32_t to) const;
    Bin SumAllBins() const;
    /// Writes each peak's height above the higher of its two neighbouring valleys, and 0 elsewhere;
    /// the highest peak keeps its whole height. False unless `prominence` has one element per
    /// level.
    bool ComputePeakProminence(CTVector<Bin>& prominence) const;

    // Transformations. The in-place forms leave the bins alone when they fail.

    /// The bins convolved with `weights`, with zeros beyond both ends.
    std::unique_ptr<CTHistogram> Smoothed(std::span<const double> weights) const;
    bool Smooth(std::span<const double> weights);
    /// The running median over an odd `window` of bins, with zeros beyond both ends; null for a
    /// window of 1 or less.
    std::unique_ptr<CTHistogram> MedianFiltered(int window) const;
    bool MedianFilter(int window);
    /// Gives each empty inner bin, from left to right, the mean of its two neighbours.
    void FillEmptyBins();
    /// The bins gathered into the nearest of 256.
    std::unique_ptr<CTHistogram<uint8_t, double>> ResampleTo8Bit() const;
    /// Bin i holds the sum of the bins 0 to i.
    std::unique_ptr<CTHistogram> Cumulative() const;
    /// The share of all pixels at or below each level; null when nothing was counted.
    std::unique_ptr<CTVector<double>> NormalizedCumulative() const;

private:
    std::unique_ptr<CTHistogram> Copy() const;
    bool TakeOver(std::unique_ptr<CTHistogram> result);

    Rect region_;
    int bits_;
    CTVector<Bin> bins_;
};

/// The 256-bin histogram that the statistics work on.
using StatisticsHistogram = CTHistogram<uint8_t, double>;

extern template class CTHistogram<uint8_t>;
extern template class CTHistogram<uint16_t>;
extern template class CTHistogram<uint32_t>;
extern template class CTHistogram<uint8_t, double>;
extern template class CTHistogram<uint16_t, double>;
extern template class CTHistogram<uint32_t, double>;

}  // namespace odentra
