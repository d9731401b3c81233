/*
 * Checks cephalometric images on small synthetic pictures whose results can be worked out by hand.
 * Ceph makes an image from a function of the coordinates, and the tests cover the choice of class,
 * the grey window, the tone table, the exposure class, the lens correction and the search for a
 * ruler. Corrected runs the lens correction into a second image of the same size, and WithRuler
 * draws the band and marks that the ruler search looks for.
 */
#include "engine/devices/ceph/ceph_images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "engine/devices/ceph/lens_images.h"
#include "engine/devices/ceph/ruler.h"
#include "platform/settings.h"
#include "support/grey_images.h"
#include "support/image_records.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;

CusCeph Ceph(int width, int height, const LevelAt& level) {
    SImage source = MakeGreyPixels(width, height, 12, level);
    return CusCeph{source};
}

// Rises along both axes, so that the despeckling leaves it alone; curved, so that a cubic
// interpolation differs from a linear one.
int Bowl(int x, int y) { return 8 * (x * x + 3 * y + 1); }

Levels Corrected(CusCeph source, const LensCalibration& lens) {
    CusCeph work{source.Rows(), source.Columns()};
    EXPECT_TRUE(source.CorrectLensGeometry(&work, lens, true));
    return LevelsOf(work);
}

TEST(CephImages, ClassFollowsDepthAndLens) {
    const struct {
        int bits;
        int lens;
        const std::type_info& type;
    } cases[] = {{12, 2, typeid(CusCeph)},
                 {12, 3, typeid(CusCephQuenzLens)},
                 {16, 4, typeid(CusCephQuenzLensV3)},
                 {14, 8, typeid(CusCephQuenzLensV3)},
                 {12, 9, typeid(CusCeph)},
                 {32, 3, typeid(CunCeph)}};
    // At 32 bits the lens number no longer matters: lens 3 gives CunCeph there, but
    // CusCephQuenzLens at 12 bits.
    for (const auto& [bits, lens, type] : cases) {
        SImage source = MakeGreyPixels(5, 4, bits, Bowl);
        // The image is made twice from one source. The first takes the pixels away, so the second
        // starts from an empty source and gets the default depth, 16 bits, or 32 for a 32-bit
        // source.
        for (const int expectedBits : {bits, bits == 32 ? 32 : 16}) {
            const auto image = CreateCephImage(source, lens, 0);
            ASSERT_TRUE(image);
            const CImg& made = *image;
            EXPECT_TRUE(typeid(made) == type) << bits << " bits, lens " << lens;
            EXPECT_EQ(made.GetBitsPerSample(), expectedBits);
            EXPECT_TRUE(made.LutInfo()->IsAvailable(CInfosLUTGray::kGamma));
            EXPECT_FALSE(source.pixels);
        }
    }
}

TEST(CephImages, WindowLeavesOutliersOut) {
    // Row 0 is 100, a hundredth of the pixels, one single pixel is 3000, and the rest are 2000.
    // The window runs from just above the first level to just below the main one, so the lone 3000
    // has no effect.
    const auto twoLevels = [](int x, int y) { return y == 0 ? 100 : x + y == 1 ? 3000 : 2000; };
    EXPECT_EQ(Ceph(100, 100, twoLevels).Minimum(), 101);
    EXPECT_EQ(Ceph(100, 100, twoLevels).Maximum(), 1999);
    // A flat image still has a range of 1, not 0.
    EXPECT_EQ(Ceph(9, 9, [](int, int) { return 700; }).Range(), 1);
}

TEST(CephImages, BrightAreaIsThreeTenthsOfThePixels) {
    const auto withBrightRows = [](int rows) {
        return Ceph(100, 100, [=](int, int y) { return y < rows ? 4000 : 100; });
    };
    EXPECT_FALSE(withBrightRows(29).HasLargeBrightArea());
    EXPECT_TRUE(withBrightRows(31).HasLargeBrightArea());
    // An image that is bright throughout does not count as having a bright area.
    EXPECT_FALSE(withBrightRows(100).HasLargeBrightArea());
}

TEST(CephImages, ToneTableCutsAtTheConfiguredShares) {
    WriteSetting(SettingsPlace::User, "BELVIX\\QZ\\Ceph", "LowVal", 10);
    WriteSetting(SettingsPlace::User, "BELVIX\\QZ\\Ceph", "HighVal", 2000);
    // Each of the 100 levels occurs three times, so shares can be read as counts of levels. LowVal
    // 10 cuts the lowest ten, and HighVal 2000 the highest twenty, which leaves 1010 to 1079.
    CusCeph image = Ceph(100, 3, [](int x, int) { return 1000 + x; });
    // Applying fails until the table has been built.
    EXPECT_FALSE(image.ApplyInsetLut(nullptr, true, true));
    ASSERT_TRUE(image.BuildInsetLut(false) && image.ApplyInsetLut(nullptr, true, true));
    for (int x = 0; x < 100; ++x) EXPECT_EQ(image.Pixels()[1][x], 1000 + std::clamp(x, 10, 79));
}

TEST(CephImages, ExposureClassIsThatOfTheFirstEvaluation) {
    // The rim is left out, so its white does not count.
    SImage source = MakeGreyPixels(120, 120, 12, [](int x, int) { return x < 50 ? 4095 : 3799; });
    CusCephQuenzLens image{source, 0};
    // The share is the distance of 3799 from white: 4095 - 3799 = 296.
    const float share = 296.0F / 4095;
    EXPECT_EQ(image.GetResults(), (ExposureResults{ExposureClass::Poor, share, share}));
    // The pixels are changed after the first evaluation, and the class has to stay as it was.
    std::ranges::fill(image.Pixels().Elements(), 0);
    image.Pixels()[60][60] = 4000;
    EXPECT_EQ(image.GetResults().exposureClass, ExposureClass::Poor);

    SImage deep = MakeGreyPixels(2, 1, 32, [](int x, int) { return x == 0 ? 499U : 1U << 31; });
    // The share is (2^31 - 499) / 2^32, just below one half.
    EXPECT_EQ(CunCeph{deep}.GetResults(), (ExposureResults{ExposureClass::Good, 0.49999988F, 0}));
}

TEST(LensCorrection, NeutralOrUnusablePolynomialsOnlyDespeckle) {
    const auto speck = [](int x, int y) { return x == 5 && y == 5 ? 4000 : 900; };
    // The second lens is the identity, so its unequal pixel sizes do no harm. The third polynomial
    // is zero at its centre and cannot be divided by, and the last is not a number. In each case
    // the speck of 4000 still goes.
    const LensCalibration lenses[] = {{},
                                      {.intensity{1}, .distortion{0, 1}, .pixelSize{1, 2}},
                                      {.intensity{0, 1}, .centre{3, 3}},
                                      {.intensity{NAN}}};
    for (const auto& lens : lenses) {
        EXPECT_EQ(Corrected(Ceph(12, 12, speck), lens), FlatLevels(12, 12, 900));
    }
}

TEST(LensCorrection, IntensityIsDividedByTheFallOff) {
    // 4095 - p is 1200 throughout and the polynomial 1, 2, 3, 4: 1200, 600, 400 and 300.
    const LensCalibration lens{.intensity{1, 1}};
    // The quotients 300 to 1200 are then stretched to 0 to 4095 and inverted: 600 becomes (600 -
    // 300) * 4095 / 900 = 1365, and 400 becomes 455.
    EXPECT_EQ(Corrected(Ceph(4, 1, [](int, int) { return 2895; }), lens),
              (Levels{{1, 4095 - 1365, 4095 - 455, 4095}}));
    // The black pixel stays 0 and does not widen the range. Its quotient 4095 / 3 = 1365 would be
    // the largest, yet 600 still becomes 1365.
    EXPECT_EQ(Corrected(Ceph(4, 1, [](int x, int) { return x == 2 ? 0 : 2895; }), lens),
              (Levels{{0, 4095 - 1365, 0, 4095}}));
}

TEST(LensCorrection, DistortionResamplesAboutTheCentre) {
    const Point centre{10, 8};
    const Levels shrunk = Corrected(Ceph(20, 18, Bowl), {.distortion{0, 2}, .centre = centre});
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 20; ++x) {
            // With a factor of 2 the pixel at x is fetched from 10 + 2 * (x - 10) = 2x - 10, and
            // positions outside the image take the nearest edge pixel.
            EXPECT_EQ(shrunk[y][x],
                      Bowl(std::clamp(2 * x - 10, 0, 19), std::clamp(2 * y - 8, 0, 17)));
        }
    }
    const Levels enlarged = Corrected(Ceph(20, 18, Bowl), {.distortion{0, 0.5}, .centre = centre});
    // Column 13 is fetched from 10 + 3 / 2 = 11.5, midway between two pixels, where the cubic
    // weights are -1, 5, 5, -1 eighths. That gives 1256, whereas linear interpolation would give
    // 1260.
    EXPECT_EQ(enlarged[8][13], (5 * (Bowl(11, 8) + Bowl(12, 8)) - Bowl(10, 8) - Bowl(13, 8)) / 8);

    EXPECT_EQ(Corrected(Ceph(20, 18, Bowl), {.distortion{NAN}}), LevelsOf(Ceph(20, 18, Bowl)));
    CusCeph work{18, 20};
    // Unequal pixel sizes are refused once there is a real distortion to correct, and the target
    // is left untouched.
    EXPECT_FALSE(
        Ceph(20, 18, Bowl).CorrectLensGeometry(&work, {.distortion{0, 2}, .pixelSize{1, 2}}, true));
    EXPECT_EQ(LevelsOf(work), FlatLevels(18, 20, 0));
}

// A bright band from column 60 to 100, with marks at the given rows.
CusCeph WithRuler(const std::vector<int>& marks, int darkUntil = 0) {
    // Marks are 8 rows high and brighter than the band, and columns before darkUntil are set to
    // 4000.
    return Ceph(600, 1200, [&](int x, int y) {
        const bool marked =
            std::ranges::any_of(marks, [=](int at) { return y >= at && y < at + 8; });
        if (x >= 60 && x < 100) return marked ? 3000 : 1000;
        return x < darkUntil ? 4000 : 200;
    });
}

// Equal flags look on the left, where the band is drawn, and unequal flags on the right, so
// mirroring the image swaps the answers. The size is the given length over the spacing, 10 / 78,
// and -1 means that no ruler was found.
TEST(Ruler, IsFoundOnTheSideThatTheFlagsName) {
    CusCeph image = WithRuler({150, 228, 306, 384, 462});
    for (const bool flag : {false, true}) {
        EXPECT_DOUBLE_EQ(image.EstimatePixelSize(10, flag, flag), 10.0 / 78);
        EXPECT_EQ(image.EstimatePixelSize(10, flag, !flag), -1);
    }
    image.Mirror();
    EXPECT_DOUBLE_EQ(image.EstimatePixelSize(10, false, true), 10.0 / 78);
    EXPECT_DOUBLE_EQ(image.EstimatePixelSize(10, true, false), 10.0 / 78);
}

TEST(Ruler, IsNotMisledByASteeperEdgeBeforeIt) {
    // The drop from 4000 to 200 at column 35 is far steeper than the rise from 200 to 1000 at
    // column 60, where the band begins.
    const auto band = FindRulerBand(WithRuler({150, 228, 306}, 35).View(), false, false);
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->start, 60, 2);
    EXPECT_NEAR(band->end, 100, 2);
}

TEST(Ruler, NeedsThreeEvenMarksAtAPlausibleDistance) {
    // Spacings of 50 and 120 are refused. The first accepted distance counts twice in the mean:
    // 78, 79 gives (78 + 79 + 78) / 3. An uneven distance at either end is dropped, such as the 40
    // before 170 or the 144 before 450, but with one more uneven mark after that the search fails.
    const struct {
        std::vector<int> marks;
        double spacing;
    } cases[] = {{{150, 228}, -1},
                 {{150, 200, 250, 300}, -1},
                 {{150, 270, 390, 510}, -1},
                 {{150, 228, 307}, (78 + 79 + 78) / 3.0},
                 {{150, 228, 306, 450}, 78},
                 {{150, 228, 306, 450, 490}, -1},
                 {{130, 170, 250, 330, 412}, (80 + 80 + 82 + 80) / 4.0}};
    for (const auto& [marks, spacing] : cases) {
        EXPECT_DOUBLE_EQ(WithRuler(marks).GetRulerSpacing(false, false), spacing) << marks.back();
    }
    // An image with only 30 columns or 30 rows is too small to search.
    EXPECT_EQ(Ceph(30, 400, Bowl).GetRulerSpacing(false, false), -1);
    EXPECT_EQ(Ceph(400, 30, Bowl).GetRulerSpacing(false, false), -1);
}

}  // namespace
}  // namespace odentra
