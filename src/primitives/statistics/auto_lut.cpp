#include "primitives/statistics/auto_lut.h"

#include "primitives/statistics/statistic.h"

namespace odentra {
namespace {

// A histogram with an extremum in more than every fifth bin is still ragged.
constexpr uint32_t kBinsPerExtremum = 5;

constexpr double kMinSegmentMass = 0.04;
constexpr double kMinSegmentVariance = 0.07;
constexpr double kSufficientSegmentMass = 0.15;
constexpr double kStartTarget = 0.05;

std::unique_ptr<CTMatrix<double>> FindExtrema(const StatisticsHistogram& histogram) {
    const auto slopes = CImgStatistic::CalculateFirstDerivation(&histogram.Bins(), 1);
    const auto signChanges = CImgStatistic::CalculateSignVariation(slopes.get());
    return CImgStatistic::CalculateCurvature(signChanges.get());
}

}  // namespace

std::unique_ptr<StatisticsHistogram> FilterHistogram(const StatisticsHistogram& histogram) {
    auto filtered = histogram.MedianFiltered(kHistogramMedianWindow);
    const bool done = filtered && filtered->MedianFilter(kHistogramMedianWindow) &&
                      filtered->Smooth(kHistogramSmoothing);
    return done ? std::move(filtered) : nullptr;
}

std::unique_ptr<CTMatrix<double>> FindCharacteristicPoints(const StatisticsHistogram& histogram) {
    const auto filtered = FilterHistogram(histogram);
    auto extrema = filtered ? FindExtrema(*filtered) : nullptr;
    if (!extrema) return nullptr;
    const bool ragged =
        static_cast<uint32_t>(extrema->Rows()) > filtered->LevelCount() / kBinsPerExtremum;
    if (ragged && filtered->Smooth(kHistogramSmoothing)) extrema = FindExtrema(*filtered);

    const auto segments = CImgStatistic::CalculateStatistic(filtered.get(), extrema.get());
    const auto kept = CImgStatistic::CalculateShape(segments.get(), kMinSegmentMass,
                                                    kMinSegmentVariance, kSufficientSegmentMass);
    return CImgStatistic::CalculateCharacteristicPointForLUT(filtered.get(), kept.get(),
                                                             kStartTarget);
}

}  // namespace odentra
