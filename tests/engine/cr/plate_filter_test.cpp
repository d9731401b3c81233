/*
 * Checks the plate filters by single levels, by comparing whole pictures and by the largest change
 * of a pixel. The first two tests paint a fresh record for each combination of setting, kind and
 * smoothing; the last calls the filters directly, before and after writing a parameter file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/devices/cr/cr_intra_oral_image.h"
#include "engine/devices/cr/cr_pano_image.h"
#include "support/image_records.h"
#include "support/sandbox.h"

namespace odentra::test {
namespace {

// Three plateaus of 1000, 2000 and 3000 that meet near the middle, under a fine pattern.
uint32_t PlateLevel(int x, int y) {
    return (x < 225 ? 1000 : x < 255 ? 2000 : 3000) + (x + y) % 2 * 60;
}

Picture Shown(int setting, int kind, bool smooth) {
    auto records = MakeRecord(ImageType::CRIntraOral, 480, 480, 12, PlateLevel);
    records[0].crSensorMode = records[0].crModeValue = setting;
    records[0].crProcessingSwitch = smooth;
    SetFilterKind(records[0], kind);
    return PictureOf(records);
}

// Walks both images in storage order, so they must have the same size.
int LargestDifference(const CTImgNB<uint16_t>& a, const CTImgNB<uint16_t>& b) {
    int largest = 0;
    const uint16_t* other = b.Pixels().Data();
    for (const int level : a.Pixels().Elements()) {
        largest = std::max(largest, std::abs(level - *other++));
    }
    return largest;
}

TEST(PlateFilterTest, SettingsFollowTheirCurves) {
    // The middle plateau lies at 1000 / 2060 of the window: 255 x, 239 x^2.3 and 239 x^3.5.
    // The display stretches a 12-bit image's window, so the full range looks like the stretch.
    for (const auto& [setting, level] : {std::pair{0, 124}, {1, 45}, {2, 19}, {7, 124}}) {
        // Pixel (240, 240) has an even sum and so holds exactly 2000. The image runs from 1000 to
        // 3060, which gives the 1000 / 2060.
        const Picture picture = Shown(setting, 0, false);
        ASSERT_FALSE(picture.IsEmpty());
        EXPECT_NEAR(picture.At(240, 240), level, 1) << setting;
    }
}

TEST(PlateFilterTest, SharpeningIgnoresTheSmoothing) {
    const Picture plain = Shown(0, 0, false);
    const Picture sharp = Shown(0, 3, false);
    const Picture smooth = Shown(0, 0, true);
    ASSERT_FALSE(sharp.IsEmpty() || smooth.IsEmpty());
    EXPECT_FALSE(sharp == plain);
    EXPECT_FALSE(smooth == plain);
    EXPECT_TRUE(Shown(0, 3, true) == sharp);
}

TEST(PlateFilterTest, ParameterFileOfOnesMakesTheFiltersNeutral) {
    const auto changes = [] {
        SImage source = MakeGreyPixels(300, 140, 12, PlateLevel);
        CusCRIO plate{source, false};
        CusCRIO result{plate, false};
        EXPECT_TRUE(plate.Sharpen(result));
        const int sharpened = LargestDifference(plate, result);
        source = MakeGreyPixels(300, 140, 12, PlateLevel);
        EXPECT_TRUE(CusCRPano{source}.ApplyCRFilter(result, CusCRPano::kContrast));
        // The form of minmax that takes a list returns copies, so the pair stays valid after the
        // temporaries are gone.
        return std::minmax({sharpened, LargestDifference(plate, result)});
    };
    // The smaller change exceeds 10, so both filters really act. With the file, the larger one is
    // at most 1, so neither does.
    EXPECT_GT(changes().first, 10);

    std::string keys = "LARGESCALEBOOSTFACTOR=1\n";
    for (const char level : std::string_view{"012345"}) {
        for (const std::string key : {"ENHFACTOR", "LARGESCALETHRESHOLD", "NOISESUPPRESSFACTOR"}) {
            keys += key + level + "=1\n";
        }
    }
    const std::string text = "[CRIOSHARPNESS]\n" + keys + "[crpanocontrast]\n" + keys;
    // The file appears after the filters have already run once, so parameters remembered from that
    // run would fail the last check.
    const Path path = CEnhanceFilterParamFile::DefaultPath();
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(WriteWholeFile(path, AsBytes(text)));
    EXPECT_LE(changes().second, 1);
}

}  // namespace
}  // namespace odentra::test
