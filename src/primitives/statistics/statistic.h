#pragma once

#include <cstdint>
#include <memory>

#include "platform/export.h"
#include "primitives/containers/histogram.h"
#include "primitives/containers/matrix.h"
#include "primitives/containers/vector.h"

namespace odentra {

/// The columns of the sign-change and extremum matrices. A sign of +1 is a valley, -1 a peak.
enum SignColumn { kSignIndex, kSignValue, kSignColumns };

/// The columns of the segment table, which has one row per peak of a histogram.
enum SegmentColumn {
    kSegmentFirst,
    kSegmentLast,
    kSegmentCentre,
    kSegmentMean,
    kSegmentPeak,
    kSegmentMass,
    kSegmentRelativeMass,
    kSegmentVariance,   ///< as a share of the sum over all segments
    kSegmentDeviation,  ///< likewise
    kSegmentColumns
};

/// The elements of the moment vector: of the segments' centres, weighted by their masses.
enum MomentIndex { kMomentMean, kMomentVariance, kMomentDeviation, kMomentCount };

/// The rows and columns of the characteristic-point matrix: a bin, its level in 0..1, and the
/// output level in 0..1 at which the display curve should pass it.
enum PointRow { kStartPoint, kCharacteristicPoint, kPointRows };
enum PointColumn { kPointBin, kPointLevel, kPointTarget, kPointColumns };

/// The steps from a histogram to the two anchor points of its automatic display curve. Other
/// programs of the family call them too. Each answers null for a null input, so they can be
/// chained.
class ODENTRA_EXPORT CImgStatistic {
public:
    using Vector = CTVector<double>;
    using Matrix = CTMatrix<double>;

    /// The forward difference over `step` elements, shorter near the end; null for a step of 0 or
    /// one above the element count.
    static std::unique_ptr<Vector> CalculateFirstDerivation(const Vector* values, uint32_t step);

    /// One row for every zero of `derivative` and for every place where it takes a new sign.
    static std::unique_ptr<Matrix> CalculateSignVariation(const Vector* derivative);

    /// The sign changes that make valleys and peaks strictly alternate.
    static std::unique_ptr<Matrix> CalculateCurvature(const Matrix* signChanges);

    /// The segment table: the histogram cut at its valleys; null for fewer than two extrema. With
    /// `withMoments`, `moments` receives the moment vector.
    static std::unique_ptr<Matrix> CalculateStatistic(const StatisticsHistogram* histogram,
                                                      const Matrix* extrema,
                                                      bool withMoments = false,
                                                      std::unique_ptr<Vector>* moments = nullptr);

    /// The segments that reach both `minMass` and `minVariance`, or `sufficientMass` alone. Null
    /// when there is none, or a threshold is outside 0..1.
    static std::unique_ptr<Matrix> CalculateShape(const Matrix* segments, double minMass,
                                                  double minVariance, double sufficientMass);

    /// The characteristic points: where the first segment starts, aimed at `startTarget` (0..1),
    /// and the mass-weighted mean of the peaks, aimed at 0.9 of the share of pixels up to there.
    static std::unique_ptr<Matrix> CalculateCharacteristicPointForLUT(
        const StatisticsHistogram* histogram, const Matrix* segments, double startTarget);
};

}  // namespace odentra
