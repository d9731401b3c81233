#include <gmock/gmock.h>

#include "primitives/images/grey_image.h"
#include "support/grey_images.h"

namespace odentra::test {
namespace {

using Image8 = CTImgNB<uint8_t>;
using Image16 = CTImgNB<uint16_t>;

// Runs `value(y, x)` over the pixels at least `marginY` and `marginX` from the edges.
template <typename Value>
Levels Rewritten(Levels levels, int marginY, int marginX, Value value) {
    for (int y = marginY; y < std::ssize(levels) - marginY; ++y) {
        for (int x = marginX; x < std::ssize(levels[y]) - marginX; ++x) levels[y][x] = value(y, x);
    }
    return levels;
}

TEST(GreyFilters, MorphologyEqualsItsDefinition) {
    StructuringElement element{3, 5};
    for (int i = 0; i < 15; ++i) element.Data()[i] = static_cast<uint8_t>(i * 37 % 50);
    for (const int size : {1, 4, 5, 19}) {
        const Levels noise = NoiseLevels(size, size + 1, 1023);
        const auto extreme = [&](int sign) {
            return Rewritten(noise, 1, 2, [&](int y, int x) {
                int64_t best = -9999;
                for (int i = 0; i < 15; ++i) {
                    const int64_t pixel = noise[y - 1 + i / 5][x - 2 + i % 5];
                    best = std::max(best, sign * pixel + element.Data()[i]);
                }
                return std::clamp<int64_t>(sign * best, 0, 1023);
            });
        };
        const auto image = ImageOf<Image16>(noise, 10);
        EXPECT_EQ(LevelsOf(*image.Dilate(element)), extreme(1));
        EXPECT_EQ(LevelsOf(*image.Erode(element)), extreme(-1));
    }
    EXPECT_EQ(Image8(4, 4).Erode(StructuringElement{2, 3}), nullptr);
    EXPECT_EQ(Image8(4, 4).TopHatContrast(StructuringElement{}), nullptr);
}

TEST(GreyFilters, ConvolutionEqualsItsDefinition) {
    for (const int taps : {3, 4, 16}) {
        const Levels noise = NoiseLevels(7, 9, 4095);
        const auto image = ImageOf<Image16>(noise, 12);
        CTGaussFilter<double> kernel{taps, 1.3};
        kernel[0][1] += 0.25;
        const auto expected = [&](double outside) {
            return Rewritten(noise, 0, 0, [&](int y, int x) {
                double sum = 0;
                for (int i = 0; i < taps * taps; ++i) {
                    const Point at{x - taps / 2 + i % taps, y - taps / 2 + i / taps};
                    const bool inside = image.Pixels().Bounds().Contains(at);
                    sum += kernel.Data()[i] * (inside ? noise[at.y][at.x] : outside);
                }
                return static_cast<int64_t>(sum);
            });
        };
        EXPECT_EQ(LevelsOf(*image.Convolved(kernel, BorderMode::Zero)), expected(0));
        EXPECT_EQ(LevelsOf(*image.Convolved(kernel, BorderMode::Mean)),
                  expected(image.Pixels().Mean()));
    }
}

TEST(GreyFilters, ConvolutionKeepsTheLowBits) {
    CTFilter<double> kernel{1};
    kernel[0][0] = 2;
    auto image = ImageOf<Image8>({{200}});
    EXPECT_FALSE(image.Convolve(kernel, static_cast<BorderMode>(2)));
    ASSERT_TRUE(image.Convolve(kernel, BorderMode::Zero));
    EXPECT_EQ(LevelsOf(image), (Levels{{144}}));
    EXPECT_EQ(image.Window(), (LevelWindow{0, 255}));
}

TEST(GreyFilters, ResizeHasTwoSamplingRules) {
    const auto image = ImageOf<Image16>({{0, 100}, {200, 301}}, 12);
    // Both axes at -0.5, 0, 0.5 and 1.
    EXPECT_EQ(
        LevelsOf(*image.Resize(4, 4)),
        (Levels{{0, 0, 50, 100}, {0, 0, 50, 100}, {100, 100, 150, 200}, {200, 200, 250, 301}}));
    // At 0.5 and 1.5.
    EXPECT_EQ(LevelsOf(*image.Resize(1.0)), (Levels{{150, 200}, {250, 301}}));
    EXPECT_EQ(LevelsOf(*image.Resize(0.01)), (Levels{{301}}));
    EXPECT_EQ(image.Resize(0.01)->Window(), image.Window());
    EXPECT_EQ(image.Resize(0.0), nullptr);
    EXPECT_EQ(image.Resize(0, 3), nullptr);
    EXPECT_EQ(image.Resize(1e30), nullptr);
}

// The expected pictures were computed with scipy.ndimage.
TEST(GreyFilters, BandFilterAgreesWithAnIndependentOne) {
    const auto image = ImageOf<Image16>({{0, 331, 1324, 2979, 1200, 83},
                                         {977, 1365, 2415, 31, 2405, 1345},
                                         {1954, 2399, 3506, 1179, 3610, 2607},
                                         {2931, 3433, 501, 2327, 719, 3869}},
                                        12);
    EXPECT_EQ(LevelsOf(*image.GaussianFiltered({{3, 0.6}, {4, 1.5}, 1})),
              (Levels{{1037, 1239, 1853, 2755, 1729, 1032},
                      {1633, 1860, 2418, 996, 2354, 1756},
                      {2223, 2462, 2949, 1578, 2998, 2497},
                      {2754, 2956, 1193, 2165, 1352, 3148}}));
    EXPECT_EQ(LevelsOf(*image.GaussianFiltered({{3, 0.6}, {4, 1.5}, 0.5})),
              (Levels{{578, 833, 1515, 2466, 1435, 677},
                      {1241, 1584, 2234, 876, 2229, 1536},
                      {1928, 2324, 2901, 1555, 2979, 2387},
                      {2477, 2817, 1107, 2056, 1254, 2997}}));
    EXPECT_EQ(LevelsOf(*image.GaussianFiltered({{}, {1, 1}, 1}))[0][0], 1024);
    EXPECT_EQ(image.GaussianFiltered({{3, 0.6}, {4, 1.5}, 0}), nullptr);
    EXPECT_EQ(image.GaussianFiltered({{3, 0.6}, {}, 1}), nullptr);
    EXPECT_EQ(image.GaussianFiltered({{3, 0}, {4, 1.5}, 1}), nullptr);
}

TEST(GreyFilters, EmbossScalesWithTheLevelsInUse) {
    // The slope towards the upper right, and what it gives in a 12-bit image.
    const std::pair<int, int> cases[] = {{3, 154},    {-3, 145},    {255, 255}, {-255, 0},
                                         {300, 2850}, {4095, 4095}, {-4095, 0}};
    for (const auto& [slope, expected] : cases) {
        const Levels levels{{0, 0, std::max(slope, 0)}, {0, 0, 0}, {std::max(-slope, 0), 0, 0}};
        auto image = ImageOf<Image16>(levels, 12);
        ASSERT_TRUE(image.Emboss(image));
        EXPECT_EQ(LevelsOf(image), (Levels{levels[0], {0, expected, 0}, levels[2]}));
    }
}

}  // namespace
}  // namespace odentra::test
