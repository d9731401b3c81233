#include "primitives/containers/histogram.h"

#include <gmock/gmock.h>

#include <climits>

#include "support/grey_images.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;

template <typename Bin = uint32_t>
CTHistogram<uint16_t, Bin> HistogramOf(const std::vector<Bin>& bins, int bits = 3) {
    CTHistogram<uint16_t, Bin> histogram{bits};
    std::ranges::copy(bins, histogram.Bins().Data());
    return histogram;
}

template <typename T>
std::vector<T> Values(const CTVector<T>& vector) {
    return {vector.Data(), vector.Data() + vector.Count()};
}

CTMatrix<uint16_t> PixelsOf(const Levels& levels) {
    return ImageOf<CTImgNB<uint16_t>>(levels).Pixels();
}

TEST(Histogram, CountsAfreshAndSkipsPixelsAboveItsDepth) {
    const auto pixels = PixelsOf({{0, 3, 3}, {4, 65535, 1}});
    CTHistogram<uint16_t, double> histogram{2};
    ASSERT_TRUE(histogram.Fill(pixels) && histogram.Fill(pixels));
    EXPECT_THAT(Values(histogram.Bins()), ElementsAre(1, 1, 0, 2));
    EXPECT_EQ(histogram.SumBins(1, 3), 1);
    EXPECT_EQ(histogram.SumBins(3, 1), 0);
    EXPECT_EQ(histogram.SumBins(1, 1000), 3);
}

TEST(Histogram, RegionIsCutToTheImage) {
    const auto pixels = PixelsOf(FlatLevels(4, 6, 1));
    const std::pair<Rect, uint32_t> cases[] = {{{1, 1, 4, 3}, 6},
                                               {{}, 0},
                                               {{200, 200, -194, -196}, 0},
                                               {{-5, 2, 50, 50}, 12},
                                               {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 24}};
    for (const auto& [region, count] : cases) {
        CTHistogram<uint16_t> histogram{region, 12};
        EXPECT_TRUE(histogram.FillRoi(pixels));
        EXPECT_EQ(histogram.SumAllBins(), count);
    }
}

TEST(Histogram, CutCornersAreNotCounted) {
    // Legs of 2 widen to 4, and cover 4 + 3 + 2 + 1 pixels.
    const struct {
        Rect region;
        CutCorners corners;
        uint32_t count;
    } cases[] = {
        {{0, 0, 10, 10}, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}, 60},
        {{1, 1, 9, 9}, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}, 64 - 4 * 3},
        {{0, 0, 10, 5}, {.bottomLeft = {2, 2}, .bottomRight = {2, 2}}, 50},
        {{7, 0, 10, 1}, {.topRight = {2, 2}}, 1},
        {{0, 0, 10, 10}, {{5, 0}, {-7, 3}, {3, INT_MIN}, {}}, 100},
        {{0, 0, 10, 10}, {.topLeft = {INT_MAX, INT_MAX}}, 45},
    };
    for (const auto& c : cases) {
        CTHistogram<uint16_t> histogram{c.region, 12};
        EXPECT_TRUE(histogram.FillRoiWithoutCorners(PixelsOf(FlatLevels(10, 10, 7)), c.corners));
        EXPECT_EQ(histogram[7], c.count);
    }
}

TEST(Histogram, BoundsFallBackToTheEnds) {
    EXPECT_EQ(HistogramOf({40, 41, 0, 41, 6}).FindBounds(40, 5), (LevelWindow{1, 4}));
    EXPECT_EQ(HistogramOf({40, 40}).FindBounds(40, 40), (LevelWindow{0, 7}));
    EXPECT_EQ(HistogramOf({99}).FindBounds(40, 40), (LevelWindow{0, 7}));
}

TEST(Histogram, PercentileLevelsLieJustInsideTheirFractions) {
    const auto histogram = HistogramOf(std::vector<uint32_t>(100, 100), 12);
    EXPECT_EQ(histogram.FindPercentileLevels(0.01, 0.01), (LevelWindow{1, 98}));
    EXPECT_EQ(histogram.FindPercentileLevels(0.1, -1), (LevelWindow{10, 89}));
    EXPECT_EQ(histogram.FindPercentileLevels(0, 0), (LevelWindow{0, 99}));
    EXPECT_EQ(histogram.FindPercentileLevels(0.9, 0.5), (LevelWindow{49, 49}));
}

TEST(Histogram, FiltersSeeZerosBeyondTheEnds) {
    auto ramp = HistogramOf({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_FALSE(ramp.MedianFilter(1));
    ASSERT_TRUE(ramp.MedianFilter(5));
    EXPECT_THAT(Values(ramp.Bins()), ElementsAre(1, 2, 3, 4, 5, 6, 6, 6));

    const auto profile = HistogramOf<double>({-4, -9, 8, -1}, 2);
    EXPECT_THAT(Values(profile.MedianFiltered(3)->Bins()), ElementsAre(-4, -4, -1, 0));
    EXPECT_THAT(Values(profile.Smoothed(std::vector{0.25, 0.5, 0.0})->Bins()),
                ElementsAre(-2, -5.5, 1.75, 1.5));
    EXPECT_THAT(Values(profile.Smoothed(std::vector{1.0, 0.0})->Bins()), ElementsAre(0, -4, -9, 8));
}

TEST(Histogram, EmptyBinsAreFilledFromTheLeft) {
    auto histogram = HistogramOf<double>({8, 0, 0, 2, 5, 0, 1, 0});
    histogram.FillEmptyBins();
    EXPECT_THAT(Values(histogram.Bins()), ElementsAre(8, 4, 3, 2, 5, 3, 1, 0));
}

TEST(Histogram, ResamplesToTheNearestOf256Bins) {
    const auto bytes = HistogramOf(std::vector(4096, 1.0), 12).ResampleTo8Bit();
    EXPECT_EQ((*bytes)[0], 9);
    EXPECT_EQ((*bytes)[1], 16);
    EXPECT_EQ((*bytes)[255], 9);
    EXPECT_EQ(bytes->SumAllBins(), 4096);
}

TEST(Histogram, CumulativeSharesNeedPixels) {
    const auto histogram = HistogramOf<double>({1, 0, 2, 1}, 2);
    EXPECT_THAT(Values(histogram.Cumulative()->Bins()), ElementsAre(1, 1, 3, 4));
    EXPECT_THAT(Values(*histogram.NormalizedCumulative()), ElementsAre(0.25, 0.25, 0.75, 1));
    EXPECT_EQ(HistogramOf<double>({}).NormalizedCumulative(), nullptr);
}

TEST(Histogram, ProminenceIsTheHeightAboveTheHigherValley) {
    using Bins = std::vector<uint32_t>;
    const std::pair<Bins, Bins> cases[] = {
        {{0, 5, 2, 8, 1, 0, 0, 0}, {0, 0, 0, 8, 0, 0, 0, 0}},  // level 0 is never a valley
        {{0, 1, 5, 5, 2, 8, 1, 3}, {0, 0, 3, 0, 0, 8, 0, 0}},
        {{9, 1, 6, 2, 0, 4, 7, 7}, {9, 0, 5, 0, 0, 0, 0, 0}},
        {{0, 1, 0, 0, 0, 4, 7, 7}, {0, 0, 0, 0, 0, 0, 0, 7}},
    };
    for (const auto& [bins, expected] : cases) {
        auto histogram = HistogramOf(bins);
        ASSERT_TRUE(histogram.ComputePeakProminence(histogram.Bins()));
        EXPECT_EQ(Values(histogram.Bins()), expected);
    }
    auto tooShort = CTVector<uint32_t>::Create(7);
    EXPECT_FALSE(HistogramOf({1}).ComputePeakProminence(tooShort));
}

TEST(Histogram, Of32BitsCannotBeStored) {
    CTHistogram<uint32_t, double> histogram;
    EXPECT_FALSE(histogram.Fill(CTMatrix<uint32_t>{2, 2}));
    EXPECT_EQ(histogram.ResampleTo8Bit(), nullptr);
    EXPECT_EQ(histogram.Cumulative(), nullptr);
}

}  // namespace
}  // namespace odentra::test
