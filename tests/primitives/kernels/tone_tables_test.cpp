/*
 * Pins the lookup tables and the log transform to short lists of exact entries. The table builders
 * fill whatever length they are given, so the cases include tables shorter than their curve and
 * curves whose parts are empty.
 */
#include "primitives/kernels/tone_tables.h"

#include <gtest/gtest.h>

#include <array>

#include "support/plane.h"

namespace odentra {
namespace {

using namespace test;
using Image = Plane<uint16_t>;
using Values = std::vector<int>;

TEST(ToneTables, ASampleBeyondTheTableTakesItsLastEntry) {
    const std::array<uint16_t, 3> table{7, 8, 9};
    Image image{4, 1, {1, 0, 3, 65535}};
    ApplyLut16(table, image, image);
    EXPECT_EQ(image, (Image{4, 1, {8, 7, 9, 9}}));
}

TEST(ToneTables, ToneCurveHasFourForms) {
    const auto entries = [](bool curved, bool fullRange) {
        std::vector<uint16_t> table(256);
        BuildToneCurve16(table, 100, 200, curved, fullRange);
        return Values{table[0],   table[100], table[101], table[125],
                      table[190], table[200], table[255]};
    };
    // The straight form rounds to nearest: entry 125 is 25 * 4095 / 100 = 1023.75, stored as 1024.
    EXPECT_EQ(entries(false, true), (Values{0, 0, 41, 1024, 3686, 4095, 4095}));
    EXPECT_EQ(entries(true, true), (Values{0, 0, 143, 717, 2111, 4095, 4095}));
    EXPECT_EQ(entries(false, false), (Values{100, 100, 101, 125, 190, 200, 200}));
    EXPECT_EQ(entries(true, false), (Values{100, 100, 104, 118, 152, 200, 200}));

    // A table that ends before the window does is filled as far as it goes.
    std::vector<uint16_t> shortTable(3);
    BuildToneCurve16(shortTable, 0, 4095, false, true);
    EXPECT_EQ(shortTable, (std::vector<uint16_t>{0, 1, 2}));
}

TEST(ToneTables, PowerRampStaysSoundWhereItsPiecesVanish) {
    const auto table = [](const PowerRamp& ramp) {
        Values entries(12);
        BuildPowerRampTable(entries, ramp);
        return entries;
    };
    // Indices 2 to 10 rise from 100 to 900 around 500 at index 6. Index 3 is three of four steps
    // away, so it holds 500 - 400 * (3/4)^2 = 275. Index 11 lies past the ramp and keeps its own
    // value.
    EXPECT_EQ(table({100, 900, 2, 10, 2, 50}),
              (Values{0, 50, 100, 275, 400, 475, 500, 525, 600, 725, 900, 11}));
    // The ramp starts and ends at index 4, which takes the upper value 5.
    EXPECT_EQ(table({2, 5, 4, 4, 1, 50}), (Values{0, 0, 1, 1, 5, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(table({8, 3, 8, 2, 1, 50}), (Values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(table({0, 2048, 0, 4096, 1, 50}), (Values{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}));
}

TEST(ToneTables, MovingAverageTrailsAndSkipsNegativeTerms) {
    const Values source{10, 1, 30, 40, 50};
    Values average(5);
    // An entry averages the two terms before it, not its own. With -5 added the terms are 5, -4,
    // 25, 35, 45; the -4 is skipped but still counted in the divisor, so entry 3 is 25 / 2 = 12.
    EXPECT_EQ(MovingAverageInt(source, average, 2, -5), 100 * (2 + 2 + 12 + 30) / 5);
    EXPECT_EQ(average, (Values{0, 2, 2, 12, 30}));
    EXPECT_EQ(MovingAverageInt(source, average, 0), 0);
}

TEST(ToneTables, LogTransformInvertsStretchesAndCounts) {
    // 1024 ln(4095 - level) is 8517, 7831, 4663 and, at the top and beyond, 0.
    Image image{5, 1, {0, 2000, 4000, 4095, 65535}};
    std::array<int, kLevelCount12> histogram{};
    LogTransform16(image, image, histogram);
    // The third sample is (8517 - 4663) * 4094 / 8517, floored to 1852.
    EXPECT_EQ(image, (Image{5, 1, {0, 329, 1852, 4094, 4094}}));
    EXPECT_EQ(histogram[4094], 2);

    image = FlatPlane<uint16_t>({3, 2}, 700);
    LogTransform16(image, image, histogram);
    EXPECT_EQ(image, (Image{3, 2}));
    // Counts add to those of the earlier call, which had put one sample at 0.
    EXPECT_EQ(histogram[0], 1 + 6);
}

}  // namespace
}  // namespace odentra
