#include "engine/devices/ceph/ruler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "primitives/containers/histogram.h"
#include "primitives/statistics/statistic.h"

namespace odentra {
namespace {

// Sums of the strip's columns or rows, and zeros after them.
using Profile = CTHistogram<uint16_t, double>;
constexpr int kProfileBits = 12;
constexpr int kProfileLength = 1 << kProfileBits;

constexpr int kStripTop = 100;
// Keeps the searches clear of the step at either end of a profile.
constexpr int kEndMargin = 20;

constexpr int kNarrowestBand = 10;
constexpr int kWidestBand = 100;
// How steep the band's second edge must be, against its first.
constexpr double kWeakestEdge = 0.2;

constexpr double kWeakestMark = 0.3;
constexpr size_t kFewestMarks = 3;
constexpr size_t kMostMarks = 10;
constexpr double kLargestDeviation = 5;
constexpr double kShortestSpacing = 700.0 / 13;
constexpr double kLongestSpacing = 1500.0 / 13;

int StripHeight(ConstGrey16 image) { return image.height / 2 - kStripTop; }

bool Denoise(Profile& profile) {
    constexpr std::array kWeights{0.2, 0.2, 0.2, 0.2, 0.2};
    return profile.MedianFilter(kWeights.size()) && profile.Smooth(kWeights);
}

// Replaces the profile by the slope of its denoised form.
bool Differentiate(Profile& profile) {
    if (!Denoise(profile)) return false;
    auto slope = CImgStatistic::CalculateFirstDerivation(&profile.Bins(), 1);
    if (slope) profile.Bins() = std::move(*slope);
    return slope != nullptr;
}

// The steepest rise and fall of a slope between two positions, both included.
struct Edges {
    Extremum<double> rise;
    Extremum<double> fall;

    int RiseAt() const { return static_cast<int>(rise.index); }
    int FallAt() const { return static_cast<int>(fall.index); }
};

std::optional<Edges> FindEdges(const Profile& slope, int first, int last) {
    if (last < first) return std::nullopt;
    return Edges{slope.Bins().FindMax(first, last + 1), slope.Bins().FindMin(first, last + 1)};
}

bool IsSteepEnough(double edge, double steepest) {
    return kWeakestEdge * std::abs(std::trunc(steepest)) <= std::abs(std::trunc(edge));
}

// A band rises and then falls. Where the steepest edges come the other way round, one of them
// belongs to something else, or both do.
std::optional<RulerBand> PairEdges(const Profile& slope, int width, bool onLeft) {
    const int last = width - kEndMargin - 2;
    const auto all = FindEdges(slope, kEndMargin, last);
    if (!all) return std::nullopt;
    const int rise = all->RiseAt();
    const int fall = all->FallAt();
    if (fall > rise) return RulerBand{rise, fall};

    const auto after = FindEdges(slope, rise, last);
    if (after && after->fall.value <= 0 && IsSteepEnough(after->fall.value, all->rise.value)) {
        return RulerBand{rise, after->FallAt()};
    }
    const auto before = FindEdges(slope, kEndMargin, fall - 1);
    if (!before) return std::nullopt;
    if (before->rise.value >= 0 && IsSteepEnough(before->rise.value, all->fall.value)) {
        return RulerBand{before->RiseAt(), fall};
    }
    const auto between = FindEdges(slope, fall + kEndMargin, rise - kEndMargin - 1);
    if (!between) return std::nullopt;
    if (between->FallAt() >= between->RiseAt()) {
        return RulerBand{between->RiseAt(), between->FallAt()};
    }
    return onLeft ? RulerBand{0, fall} : RulerBand{fall, width - 1};
}

// The centres of the first runs of rows in which the profile rises steeply.
std::vector<int> FindMarks(const Profile& slope, int height) {
    std::vector<int> marks;
    const auto edges = FindEdges(slope, kEndMargin, height - 2);
    if (!edges) return marks;
    const double threshold = kWeakestMark * edges->rise.value;
    for (int row = kEndMargin; row < height && marks.size() < kMostMarks; ++row) {
        const int first = row;
        while (row < height && slope[row] > threshold) ++row;
        if (row > first) marks.push_back((first + row) / 2);
    }
    return marks;
}

struct Spacing {
    double mean = 0;
    double deviation = 0;

    bool IsEven() const { return deviation < kLargestDeviation; }
};

// Of the gaps between the marks and, as one more gap, their mean rounded down. Calibrations in
// stored files were made with that rounding.
Spacing SpacingOf(std::span<const int> marks) {
    std::vector<int> gaps(marks.size());
    std::adjacent_difference(marks.begin(), marks.end(), gaps.begin());
    gaps.front() = (marks.back() - marks.front()) / static_cast<int>(marks.size() - 1);

    const auto count = static_cast<double>(gaps.size());
    const double mean = std::accumulate(gaps.begin(), gaps.end(), 0) / count;
    double squares = 0;
    for (const int gap : gaps) squares += (gap - mean) * (gap - mean);
    return {mean, std::sqrt(squares / count)};
}

// Of the most regular four marks in a row. Three must do where there are no more than four.
Spacing MostEvenSpacing(std::span<const int> marks) {
    constexpr size_t kRun = kFewestMarks + 1;
    if (marks.size() < kRun) return SpacingOf(marks);
    Spacing best = SpacingOf(marks.first(kRun));
    for (size_t first = 1; first + kRun <= marks.size(); ++first) {
        const Spacing spacing = SpacingOf(marks.subspan(first, kRun));
        if (spacing.deviation < best.deviation) best = spacing;
    }
    return best.IsEven() || marks.size() > kRun ? best : SpacingOf(marks.first(kFewestMarks));
}

}  // namespace

std::optional<RulerBand> FindRulerBand(ConstGrey16 image, bool rulerFlag, bool mirrored) {
    const bool onLeft = rulerFlag == mirrored;
    const int64_t twoThirds = int64_t{image.width} * 2 / 3;
    const int height = StripHeight(image);
    Profile profile{kProfileBits};
    if (height <= 0 || twoThirds > profile.LevelCount()) return std::nullopt;
    const auto width = static_cast<int>(twoThirds);
    const int offset = onLeft ? 0 : image.width - width - 1;

    for (int y = 0; y < height; ++y) {
        const uint16_t* row = image.Row(kStripTop + y) + offset;
        for (int x = 0; x < width; ++x) profile[x] += row[x];
    }
    if (!Differentiate(profile) || !Denoise(profile)) return std::nullopt;

    const auto band = PairEdges(profile, width, onLeft);
    const int bandWidth = band ? band->end - band->start : 0;
    if (!band || bandWidth < kNarrowestBand || bandWidth > kWidestBand) return std::nullopt;
    return RulerBand{band->start + offset, band->end + offset};
}

std::optional<double> MeasureRulerSpacing(ConstGrey16 image, RulerBand band) {
    const int height = StripHeight(image);
    Profile profile{kProfileBits};
    if (height > kProfileLength || profile.Bins().IsEmpty()) return std::nullopt;

    for (int y = 0; y < height; ++y) {
        const uint16_t* row = image.Row(kStripTop + y);
        profile[y] = std::accumulate(row + band.start, row + band.end, 0.0);
    }
    if (!Differentiate(profile)) return std::nullopt;

    const std::vector<int> marks = FindMarks(profile, height);
    if (marks.size() < kFewestMarks) return std::nullopt;
    const Spacing spacing = MostEvenSpacing(marks);
    const bool plausible = spacing.mean > kShortestSpacing && spacing.mean < kLongestSpacing;
    return spacing.IsEven() && plausible ? std::optional{spacing.mean} : std::nullopt;
}

}  // namespace odentra
