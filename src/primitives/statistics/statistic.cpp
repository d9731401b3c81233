#include "primitives/statistics/statistic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "platform/numbers.h"

namespace odentra {
namespace {

using Vector = CImgStatistic::Vector;
using Matrix = CImgStatistic::Matrix;
using Segment = std::array<double, kSegmentColumns>;

constexpr double kCharacteristicShare = 0.9;

bool IsFraction(double value) { return value >= 0 && value <= 1; }
int SignOf(double value) { return (value > 0) - (value < 0); }
double RatioOrZero(double part, double whole) { return whole == 0 ? 0 : part / whole; }

// Rows shorter than `columns` are filled up with zeros.
template <typename Row>
std::unique_ptr<Matrix> ToMatrix(const std::vector<Row>& rows, int columns) {
    auto matrix = std::make_unique<Matrix>(static_cast<int>(rows.size()), columns);
    if (matrix->Rows() != std::ssize(rows)) return nullptr;
    for (int i = 0; i < matrix->Rows(); ++i) {
        std::copy(rows[i].begin(), rows[i].end(), (*matrix)[i].begin());
    }
    return matrix;
}

// Each segment's first, last and peak bin. It runs from a valley to just before the next valley;
// only a histogram that begins by falling has a first segment that starts on its peak.
std::vector<Segment> CutAtValleys(const Matrix& extrema, uint32_t levelCount) {
    const int lastRow = extrema.Rows() - 1;
    const auto binOf = [&](int row) { return extrema[row][kSignIndex]; };
    std::vector<Segment> segments;
    for (int row = 0; row < lastRow;) {
        const int peak = extrema[row][kSignValue] == -1 ? row : row + 1;
        const int next = std::min(peak + 1, lastRow);
        Segment& segment = segments.emplace_back();
        segment[kSegmentFirst] = binOf(row);
        segment[kSegmentLast] = binOf(next) == binOf(lastRow) ? levelCount - 1.0 : binOf(next) - 1;
        segment[kSegmentPeak] = binOf(peak);
        row = next;
    }
    return segments;
}

void Measure(Segment& segment, const StatisticsHistogram& histogram, double total) {
    const int first = std::max(Saturate<int>(segment[kSegmentFirst]), 0);
    const int64_t last =
        std::min<int64_t>(Saturate<int>(segment[kSegmentLast]), histogram.LevelCount() - 1);
    double mass = 0;
    double levelSum = 0;
    double squareSum = 0;
    for (int bin = first; bin <= last; ++bin) {
        const double level = bin;
        mass += histogram[bin];
        levelSum += level * histogram[bin];
        squareSum += level * level * histogram[bin];
    }
    const double mean = RatioOrZero(levelSum, mass);
    const double variance = std::max(RatioOrZero(squareSum, mass) - mean * mean, 0.0);
    segment[kSegmentCentre] = (segment[kSegmentFirst] + segment[kSegmentLast]) / 2;
    segment[kSegmentMean] = mean;
    segment[kSegmentMass] = mass;
    segment[kSegmentRelativeMass] = RatioOrZero(mass, total);
    segment[kSegmentVariance] = variance;
    segment[kSegmentDeviation] = std::sqrt(variance);
}

void NormaliseColumn(std::vector<Segment>& segments, SegmentColumn column) {
    double sum = 0;
    for (const Segment& segment : segments) sum += segment[column];
    for (Segment& segment : segments) segment[column] = RatioOrZero(segment[column], sum);
}

std::unique_ptr<Vector> MomentsOf(const std::vector<Segment>& segments, double total) {
    double centreSum = 0;
    double squareSum = 0;
    for (const Segment& segment : segments) {
        const double centre = segment[kSegmentCentre];
        centreSum += segment[kSegmentMass] * centre;
        squareSum += segment[kSegmentMass] * (centre * centre);
    }
    const double mean = RatioOrZero(centreSum, total);
    // The difference can fall a rounding below 0 when one segment holds every pixel.
    const double variance = std::max(RatioOrZero(squareSum, total) - mean * mean, 0.0);
    const std::array<double, kMomentCount> values{mean, variance, std::sqrt(variance)};
    auto moments = std::make_unique<Vector>(Vector::CreateFrom(values));
    return moments->IsEmpty() ? nullptr : std::move(moments);
}

struct WeightedPeak {
    double bin;
    double level;
};

WeightedPeak WeightedPeakOf(const Matrix& segments, double levelCount) {
    if (segments.Rows() == 1) {
        return {segments[0][kSegmentPeak], segments[0][kSegmentPeak] / levelCount};
    }
    double weights = 0;
    double bins = 0;
    double levels = 0;
    for (int row = 0; row < segments.Rows(); ++row) {
        const double weighted = segments[row][kSegmentRelativeMass] * segments[row][kSegmentPeak];
        weights += segments[row][kSegmentRelativeMass];
        bins += weighted;
        levels += weighted / levelCount;
    }
    return {std::floor(RatioOrZero(bins, weights)), RatioOrZero(levels, weights)};
}

}  // namespace

std::unique_ptr<Vector> CImgStatistic::CalculateFirstDerivation(const Vector* values,
                                                                uint32_t step) {
    if (!values || step == 0 || step > values->Count()) return nullptr;
    auto derivative = std::make_unique<Vector>(Vector::Create(values->Count()));
    if (derivative->IsEmpty()) return nullptr;
    const uint32_t last = values->Count() - 1;
    for (uint32_t i = 0; i < last; ++i) {
        const uint32_t distance = std::min(step, last - i);
        (*derivative)[i] = ((*values)[i + distance] - (*values)[i]) / distance;
    }
    if (last > 0) (*derivative)[last] = (*derivative)[last - 1];
    return derivative;
}

std::unique_ptr<Matrix> CImgStatistic::CalculateSignVariation(const Vector* derivative) {
    if (!derivative) return nullptr;
    std::vector<std::array<double, kSignColumns>> changes;
    int state = 0;
    for (uint32_t i = 0; i < derivative->Count(); ++i) {
        const double slope = (*derivative)[i];
        if (std::isnan(slope) || (slope != 0 && SignOf(slope) == state)) continue;
        state = SignOf(slope);
        changes.push_back({static_cast<double>(i), static_cast<double>(state)});
    }
    return ToMatrix(changes, kSignColumns);
}

std::unique_ptr<Matrix> CImgStatistic::CalculateCurvature(const Matrix* signChanges) {
    if (!signChanges || signChanges->Columns() < kSignColumns) return nullptr;
    std::vector<std::span<const double>> extrema;
    int state = 0;
    for (int row = 0; row < signChanges->Rows(); ++row) {
        const int sign = SignOf((*signChanges)[row][kSignValue]);
        if (sign == 0 || sign == state) continue;
        state = sign;
        extrema.push_back((*signChanges)[row].first(kSignColumns));
    }
    return ToMatrix(extrema, signChanges->Columns());
}

std::unique_ptr<Matrix> CImgStatistic::CalculateStatistic(const StatisticsHistogram* histogram,
                                                          const Matrix* extrema, bool withMoments,
                                                          std::unique_ptr<Vector>* moments) {
    if (!histogram || histogram->LevelCount() == 0) return nullptr;
    if (!extrema || extrema->Rows() < 2 || extrema->Columns() < kSignColumns) return nullptr;
    const double total = histogram->SumAllBins();
    std::vector<Segment> segments = CutAtValleys(*extrema, histogram->LevelCount());
    for (Segment& segment : segments) Measure(segment, *histogram, total);
    NormaliseColumn(segments, kSegmentVariance);
    NormaliseColumn(segments, kSegmentDeviation);
    if (withMoments && moments) *moments = MomentsOf(segments, total);
    return ToMatrix(segments, kSegmentColumns);
}

std::unique_ptr<Matrix> CImgStatistic::CalculateShape(const Matrix* segments, double minMass,
                                                      double minVariance, double sufficientMass) {
    if (!segments || segments->Columns() < kSegmentColumns) return nullptr;
    if (!IsFraction(minMass) || !IsFraction(minVariance) || !IsFraction(sufficientMass)) {
        return nullptr;
    }
    std::vector<std::span<const double>> kept;
    for (int row = 0; row < segments->Rows(); ++row) {
        const auto segment = (*segments)[row];
        const double mass = segment[kSegmentRelativeMass];
        if ((mass >= minMass && segment[kSegmentVariance] >= minVariance) ||
            mass >= sufficientMass) {
            kept.push_back(segment);
        }
    }
    return kept.empty() ? nullptr : ToMatrix(kept, segments->Columns());
}

std::unique_ptr<Matrix> CImgStatistic::CalculateCharacteristicPointForLUT(
    const StatisticsHistogram* histogram, const Matrix* segments, double startTarget) {
    if (!histogram || !IsFraction(startTarget)) return nullptr;
    if (!segments || segments->Rows() < 1 || segments->Columns() < kSegmentColumns) return nullptr;
    const auto shares = histogram->NormalizedCumulative();
    if (!shares) return nullptr;

    const double levelCount = histogram->LevelCount();
    const double start = (*segments)[0][kSegmentFirst];
    const WeightedPeak peak = WeightedPeakOf(*segments, levelCount);
    const double peakTarget = kCharacteristicShare * shares->At(Saturate<uint32_t>(peak.bin));
    const std::vector<std::array<double, kPointColumns>> points{
        {start, start / levelCount, startTarget}, {peak.bin, peak.level, peakTarget}};
    return ToMatrix(points, kPointColumns);
}

}  // namespace odentra
