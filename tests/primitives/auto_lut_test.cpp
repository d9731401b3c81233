/*
 * Tests follow the path from a histogram to a display curve: slopes, their sign changes, segments
 * between valleys, the segments worth keeping, two characteristic points and the curve fitted to
 * them. Each step takes the matrix that the step before returns, so column order and null results
 * matter throughout. The last test applies the stored lookup tables to an image. Small tables are
 * written by hand so that the expected numbers can be checked on paper.
 */
#include "primitives/statistics/auto_lut.h"

#include <gmock/gmock.h>

#include <cmath>

#include "primitives/images/pano_image.h"
#include "primitives/statistics/statistic.h"
#include "support/grey_images.h"

namespace odentra::test {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pointwise;

using Pano = CTImgPano<uint16_t>;
using Table = std::vector<std::vector<double>>;

// The first row sets the number of columns, so the table needs at least one row and no later row
// may be longer.
CTMatrix<double> MatrixOf(const Table& table) {
    CTMatrix<double> matrix{static_cast<int>(table.size()), static_cast<int>(table[0].size())};
    for (int i = 0; i < matrix.Rows(); ++i) std::ranges::copy(table[i], matrix[i].begin());
    return matrix;
}

Table TableOf(const CTMatrix<double>& matrix) {
    Table table;
    for (int i = 0; i < matrix.Rows(); ++i) table.emplace_back(matrix[i].begin(), matrix[i].end());
    return table;
}

// The argument 3 gives eight bins, 2^3. A shorter list leaves the remaining bins at zero; a longer
// one would be copied past the end.
StatisticsHistogram SmallHistogram(const std::vector<double>& bins) {
    StatisticsHistogram histogram{3};
    std::ranges::copy(bins, histogram.Bins().Data());
    return histogram;
}

// Each row holds a bin, the same position as a fraction of 256 levels, and the output wanted
// there; the start point's output is fixed at 0.05.
CTMatrix<double> Points(double start, double peak, double target) {
    return MatrixOf({{start, start / 256, 0.05}, {peak, peak / 256, target}});
}

TEST(Statistic, DerivativeShortensItsStepAtTheEnd) {
    const auto squares = CTVector<double>::CreateFrom(std::vector<double>{0, 1, 4, 9});
    const auto slopes = [&](uint32_t step) {
        const auto derivative = CImgStatistic::CalculateFirstDerivation(&squares, step);
        return derivative ? std::vector(derivative->Data(), derivative->Data() + 4)
                          : std::vector<double>{};
    };
    // With step 2 the first slope is (4 - 0) / 2 = 2 and the second (9 - 1) / 2 = 4. The third has
    // only one value ahead, so it is 9 - 4 = 5, and the last repeats it.
    EXPECT_THAT(slopes(2), ElementsAre(2, 4, 5, 5));
    EXPECT_THAT(slopes(4), ElementsAre(3, 4, 5, 5));
    // A step of zero, or one beyond the number of values, gives no derivative at all.
    EXPECT_THAT(slopes(0), ElementsAre());
    EXPECT_THAT(slopes(5), ElementsAre());
}

TEST(Statistic, ExtremaAlternateAcrossFlatRuns) {
    const auto slopes = CTVector<double>::CreateFrom(std::vector<double>{2, 1, 0, 0, 3, -1, -2, 4});
    // Each row is an index and the sign that begins there, with one row for every zero in a flat
    // run.
    const auto changes = CImgStatistic::CalculateSignVariation(&slopes);
    // The curvature step drops the zeros and then index 4, whose sign repeats that of index 0, so
    // the remaining signs alternate.
    EXPECT_EQ(TableOf(*changes), (Table{{0, 1}, {2, 0}, {3, 0}, {4, 1}, {5, -1}, {7, 1}}));
    EXPECT_EQ(TableOf(*CImgStatistic::CalculateCurvature(changes.get())),
              (Table{{0, 1}, {5, -1}, {7, 1}}));
}

TEST(Statistic, SegmentsRunFromValleyToValley) {
    const auto histogram = SmallHistogram({1, 1, 0, 3, 0, 0, 0, 3});
    const auto extrema = MatrixOf({{0, -1}, {2, 1}, {3, -1}, {4, 1}});
    std::unique_ptr<CTVector<double>> moments;
    const Table table =
        TableOf(*CImgStatistic::CalculateStatistic(&histogram, &extrema, true, &moments));
    ASSERT_EQ(table.size(), 2U);
    // A new segment begins at the rising sign in bin 2, so the first covers bins 0 to 1. It holds
    // 2 of 8 pixels, a share of 0.25.
    EXPECT_THAT(table[0], Pointwise(DoubleEq(), {0., 1., .5, .5, 0., 2., .25, .25 / 4.25, .2}));
    // The last segment runs on to bin 7. Its mean is (3 x 3 + 3 x 7) / 6 = 5 and its variance 4,
    // entered as a share of both variances' sum, 4.25.
    EXPECT_THAT(table[1], Pointwise(DoubleEq(), {2., 7., 4.5, 5., 3., 6., .75, 4 / 4.25, .8}));
    // The moments use the segments' centres, 0.5 and 4.5, not their means: 0.25 x 0.5 + 0.75 x 4.5
    // = 3.5. The variance is 0.25 x 9 + 0.75 x 1 = 3, followed by its root.
    EXPECT_THAT(std::vector(moments->Data(), moments->Data() + 3),
                ElementsAre(3.5, 3, std::sqrt(3)));

    // One extremum bounds no segment, so there is no result.
    const auto single = MatrixOf({{0, 1}});
    EXPECT_EQ(CImgStatistic::CalculateStatistic(&histogram, &single), nullptr);
}

// Sums of mass x (centre x centre), in double precision, from a separate Python model. The single
// segment's variance is -3.6e-15 before it is held at 0.
TEST(Statistic, MomentsWeighTheSquaredCentresByMass) {
    const struct {
        std::vector<double> bins;
        CTMatrix<double> extrema;
        std::vector<double> moments;
    } cases[] = {
        {{0.1, 0.1, 0, 0.3, 0, 0, 0, 0.3},
         MatrixOf({{0, -1}, {2, 1}, {3, -1}, {4, 1}}),
         {3.4999999999999996, 3.0000000000000036, 1.7320508075688783}},
        {{0.1, 0.2, 0, 0, 0, 0, 0, 0}, MatrixOf({{0, 1}, {1, -1}}), {3.5000000000000004, 0, 0}},
    };
    for (const auto& [bins, extrema, expected] : cases) {
        const auto histogram = SmallHistogram(bins);
        std::unique_ptr<CTVector<double>> moments;
        ASSERT_TRUE(CImgStatistic::CalculateStatistic(&histogram, &extrema, true, &moments));
        // The comparison is exact, so even a change in the order of the sums can show here.
        EXPECT_EQ(std::vector(moments->Data(), moments->Data() + kMomentCount), expected);
    }
}

TEST(Statistic, EmptySegmentsAndStrayBinsGiveZeros) {
    const auto histogram = SmallHistogram({});
    // Both positions lie far outside the eight bins, so they must not be used as indices
    // unchecked; with no mass at all, the divisions must give 0 rather than NaN.
    const auto extrema = MatrixOf({{-1e30, 1}, {1e30, -1}});
    const Table table = TableOf(*CImgStatistic::CalculateStatistic(&histogram, &extrema));
    for (const int column : {kSegmentMean, kSegmentRelativeMass, kSegmentVariance}) {
        EXPECT_EQ(table[0][column], 0);
    }
}

TEST(Statistic, KeptSegmentsDecideTheCharacteristicPoint) {
    const auto segment = [](double first, double peak, double mass, double variance) {
        return std::vector<double>{first, 0, 0, 0, peak, 0, mass, variance, 0};
    };
    const auto segments =
        MatrixOf({segment(0, 0, 0.1, 0.06), segment(1, 2, 0.125, 0.07), segment(4, 7, 0.375, 0)});
    // The first segment, with mass 0.1 and variance 0.06, is dropped. The start point therefore
    // moves to bin 1, and only the peaks at 2 and 7 are weighed: (0.125 x 2 + 0.375 x 7) / 0.5 =
    // 5.75.
    const auto kept = CImgStatistic::CalculateShape(&segments, 0.04, 0.07, 0.15);
    const auto histogram = SmallHistogram({1, 1, 1, 1, 1, 1, 1, 1});
    // The peaks' weighted mean is 5.75; six of the eight pixels lie at or below bin 5.
    EXPECT_EQ(
        TableOf(*CImgStatistic::CalculateCharacteristicPointForLUT(&histogram, kept.get(), 0.05)),
        (Table{{1, 0.125, 0.05}, {5, 5.75 / 8, 0.9 * 0.75}}));

    EXPECT_EQ(CImgStatistic::CalculateShape(&segments, 1, 1, 1), nullptr);
    EXPECT_EQ(CImgStatistic::CalculateShape(&segments, 0, 0, 1.1), nullptr);
    EXPECT_EQ(CImgStatistic::CalculateCharacteristicPointForLUT(&histogram, kept.get(), 2),
              nullptr);
}

// The expected parameters come from a separate Python model of the two searches.
TEST(AutoLut, CurveIsFittedJustBelowItsPoints) {
    const std::pair<CTMatrix<double>, PowerMix> cases[] = {
        {Points(20, 100, 0.5), {1, 1, 1}},
        {Points(20, 160, 0.62), {0.95, 1.1, 0.2}},
        {Points(20, 160, 0.3), {0.95, 3.400000034272671, 0.2}},
        {Points(20, 160, 0.05), {0.95, 8.000000102818012, 0.2}},
        {Points(100, 200, 0.4), {0.949999988079071, 4.300000071525574, 0.09999998658895493}},
        {Points(230, 250, 0.5), {0.949999988079071, 37.800000570714474, 0.049999985843896866}},
    };
    // Equality is exact, so a change in how the searches step or round will fail here even if the
    // curve looks the same.
    for (const auto& [points, expected] : cases)
        EXPECT_EQ(Pano::FitLutCurve(&points, 256), expected);

    // No power lowers the top level: the search takes all its 10,000 steps of 0.1.
    const auto top = Points(20, 255, 0.5);
    EXPECT_NEAR(Pano::FitLutCurve(&top, 256)->b, 1001.1, 1e-3);
    const CTMatrix<double> misshapen{3, 2};
    EXPECT_FALSE(Pano::FitLutCurve(&misshapen, 256));
}

TEST(AutoLut, TwoPeaksGiveTheirWeightedMean) {
    StatisticsHistogram histogram;
    for (int bin = 30; bin < 256; ++bin) {
        const auto bell = [bin](double mean) {
            return std::exp(-std::pow((bin - mean) / 12, 2) / 2);
        };
        // Both bells have the same width, so their heights alone give the weights 0.25 and 0.75,
        // and a mean of 165.
        histogram[bin] = 1000 * bell(90) + 3000 * bell(190);
    }
    const auto points = FindCharacteristicPoints(histogram);
    ASSERT_NE(points, nullptr);
    EXPECT_NEAR((*points)[kStartPoint][kPointBin], 30, 3);
    EXPECT_NEAR((*points)[kCharacteristicPoint][kPointBin], 0.25 * 90 + 0.75 * 190, 2);
    // About 26.5% of the pixels lie at or below bin 165: nearly all of the lower bell and a small
    // tail of the upper.
    EXPECT_NEAR((*points)[kCharacteristicPoint][kPointTarget], 0.9 * 0.265, 0.01);

    EXPECT_EQ(FindCharacteristicPoints(StatisticsHistogram{}), nullptr);
}

TEST(PanoImage, IsShownThroughTheStoredTableAskedFor) {
    auto image = ImageOf<Pano>({{1023, 2047, 3071}}, 12);
    CTImgNB<uint8_t> display{1, 3};
    // Nothing can be applied before a table has been built.
    EXPECT_FALSE(image.ApplyStoredLut(display, kPowerMixLut));
    const PowerMix mix{1, 2, 0.5};
    ASSERT_TRUE(image.BuildLinearLut(256) && image.BuildPowerMixLut(mix, 256) &&
                image.BuildPowerLut(mix, 256, 1.5));

    // Number 0 stretches the image's own range, 1023 to 3071, over the display. Number 1 mixes two
    // powers: at half of full scale, 0.5 x 0.5 + 0.5 x 0.25 = 0.375, which is level 96. Number 2
    // uses the exponent 2 x 1.5 = 3, so a half gives 0.125, or 32. The unknown number 7 falls back
    // to the mix.
    const std::pair<int, Levels> cases[] = {
        {0, {{0, 127, 255}}}, {1, {{40, 96, 167}}}, {2, {{4, 32, 108}}}, {7, {{40, 96, 167}}}};
    for (const auto& [number, expected] : cases) {
        ASSERT_TRUE(image.ApplyStoredLut(display, number));
        EXPECT_EQ(LevelsOf(display), expected);
    }
    // A copied image does not take the stored tables along, so they must be built again for it.
    EXPECT_FALSE(Pano{image}.HasStoredLut(kLinearLut));
    EXPECT_FALSE(CTImgPano<uint32_t>(1, 1).BuildLinearLut(256));
}

}  // namespace
}  // namespace odentra::test
