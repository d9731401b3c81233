/*
 * Checks how a sensor image judges its exposure, masks its cut corners and holds its lookup
 * tables. Images are built from small grids of levels, so the expected window, ratio and class can
 * be worked out by hand. The reference window is set before the results are asked for, because
 * both the class and the ratio depend on it.
 */
#include "primitives/images/sensor_image.h"

#include <gmock/gmock.h>

#include "support/grey_images.h"

namespace odentra::test {
namespace {

using Sensor = CTImgNSQ<uint16_t, uint8_t>;

// Ten counted rows of ten pixels: `darkRows` of `dark`, the others `bright` with one saturated
// pixel. The rows that the evaluation ignores are black.
Sensor Exposure(int dark, int darkRows, int bright) {
    // Of the 19 rows, 3 to 12 are filled; the three above and the six below stay black. The
    // saturated pixel is the last one of the filled rows.
    Levels levels = FlatLevels(19, 10, 0);
    for (int row = 0; row < 10; ++row) levels[3 + row].assign(10, row < darkRows ? dark : bright);
    levels[12][9] = 4095;
    return ImageOf<Sensor>(levels, 12);
}

TEST(SensorImage, HistogramWindowJudgesTheExposure) {
    // With a reference that starts at `low`, the ratios fit 1 - 1.5 * (dark - low) / (4095 - low),
    // with a floor of 0.2. "Inside" gives 1 - 1.5 * 800 / 2000 = 0.4, and "narrow and bright"
    // would give 0.1, so 0.2. A reference equal to the image's own window counts as none: 819 is
    // measured from 0 and gives 0.7. In the plateau cases, seven dark rows of ten at the
    // reference's low end are too many, and six are not.
    const struct {
        const char* what;
        int dark, darkRows, bright;
        LevelWindow reference;
        ExposureClass expected;
        float ratio;
    } cases[] = {
        {"no reference", 819, 5, 3000, {0, 4095}, ExposureClass::Good, 0.7F},
        {"too dark", 0, 5, 3000, {0, 4095}, ExposureClass::Poor, 1},
        {"inside", 2895, 5, 3900, {2095, 4000}, ExposureClass::Good, 0.4F},
        {"narrow and bright", 3295, 5, 3900, {2095, 4000}, ExposureClass::Poor, 0.2F},
        {"narrow but dark", 2095, 5, 2200, {95, 4000}, ExposureClass::Good, 0.25F},
        {"above", 2095, 5, 4001, {95, 4000}, ExposureClass::Poor, 0.25F},
        {"plateau", 95, 7, 3000, {95, 4000}, ExposureClass::Poor, 1},
        {"small plateau", 95, 6, 3000, {95, 4000}, ExposureClass::Good, 1},
        {"its own reference", 819, 7, 3000, {819, 3000}, ExposureClass::Good, 0.7F},
        {"reference at the top", 819, 5, 3000, {4095, 4095}, ExposureClass::Good, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sensor image = Exposure(c.dark, c.darkRows, c.bright);
        image.SetReference(c.reference);
        const ExposureResults results = image.ComputeHistogramWindow({});
        EXPECT_EQ(results.exposureClass, c.expected);
        EXPECT_NEAR(results.ratio, c.ratio, 1e-6);
        // The black margins and the saturated pixel must not widen the window.
        EXPECT_EQ(image.Minimum(), c.dark);
        EXPECT_EQ(image.Maximum(), c.bright);
        EXPECT_EQ(image.Range(), 4096);
    }
}

TEST(SensorImage, ClassIsDecidedOnce) {
    auto image = ImageOf<Sensor>({{1095, 3000}}, 12);
    image.SetReference({95, 4000});
    // This path has no factor of 1.5: 1 - (1095 - 95) / 4000 = 0.75.
    EXPECT_EQ(image.GetResults(), (ExposureResults{ExposureClass::Good, 0.75F, 0}));
    image.SetWindow({95, 100});
    // The ratio follows the new window, but the class stays as first decided. A fresh image whose
    // minimum is near the reference, as below, is poor.
    EXPECT_EQ(image.GetResults(), (ExposureResults{ExposureClass::Good, 1, 0}));

    auto nearReference = ImageOf<Sensor>({{139, 3000}}, 12);
    nearReference.SetReference({95, 4000});
    EXPECT_EQ(nearReference.GetResults().exposureClass, ExposureClass::Poor);
}

TEST(SensorImage, TinyOrBlackImageIsPoorlyExposed) {
    // One row is too few to leave any after the margins, while 20 rows leave some that are black.
    for (const int rows : {1, 20}) {
        CTImgNSQ<uint8_t, uint8_t> image{rows, 4};
        EXPECT_EQ(image.ComputeHistogramWindow({}), (ExposureResults{ExposureClass::Poor, 1, 0}));
    }
}

TEST(SensorImage, MaskedCornersAreThoseLeftOutOfTheRange) {
    auto image = ImageOf<Sensor>(FlatLevels(4, 7, 5), 12);
    const CutCorners corners{.topLeft = {2, 1}, .bottomRight = {1, 1}};
    // 4096 is one more than a 12-bit pixel can hold. The next call is refused for a corner with a
    // side of 0.
    EXPECT_FALSE(image.FillCutCorners(4096, corners));
    EXPECT_FALSE(image.FillCutCorners(9, {.topLeft = {2, 0}}));
    ASSERT_TRUE(image.FillCutCorners(9, corners));
    EXPECT_EQ(LevelsOf(image), (Levels{{9, 9, 9, 9, 5, 5, 5},
                                       {9, 9, 9, 5, 5, 5, 9},
                                       {9, 5, 5, 5, 5, 9, 9},
                                       {5, 5, 5, 5, 9, 9, 9}}));
    // Uses the same corners as the fill. A single masked pixel counted here would raise the
    // maximum to 9.
    image.ComputeRangeInRoi({0, 0, 7, 4}, corners, 0);
    EXPECT_EQ(image.Window(), (LevelWindow{5, 5}));
}

TEST(SensorImage, HasTwoPresetTables) {
    auto image = ImageOf<Sensor>({{1}}, 12);
    EXPECT_EQ(image.PresetLut(1), nullptr);
    EXPECT_FALSE(image.CreateLut(3, 0, 1));
    ASSERT_TRUE(image.BuildLuts(0, 1));
    // One entry for every 12-bit level.
    EXPECT_EQ(image.PresetLut(2)->Count(), 4096U);
    // The tables stay behind when an image is copied.
    EXPECT_EQ(Sensor{image}.PresetLut(2), nullptr);
}

}  // namespace
}  // namespace odentra::test
