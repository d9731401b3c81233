#pragma once

#include <array>
#include <memory>

#include "primitives/containers/histogram.h"
#include "primitives/containers/matrix.h"

namespace odentra {

/// The median window and the weights that calm a histogram before its slopes are read.
inline constexpr int kHistogramMedianWindow = 5;
inline constexpr std::array kHistogramSmoothing{0.2, 0.2, 0.2, 0.2, 0.2};

/// The histogram after two median passes and one smoothing, or null.
std::unique_ptr<StatisticsHistogram> FilterHistogram(const StatisticsHistogram& histogram);

/// The whole road from an image's raw 256-bin histogram to the points that
/// `CTImgPano::FitLutCurve` takes: `FilterHistogram`, one more smoothing when it is still ragged,
/// then the steps of `CImgStatistic`. Null when the histogram has no peak that matters.
std::unique_ptr<CTMatrix<double>> FindCharacteristicPoints(const StatisticsHistogram& histogram);

}  // namespace odentra
