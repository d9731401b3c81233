#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/devices/pano/unit_parameters.h"
#include "platform/settings.h"
#include "support/image_records.h"

namespace odentra {
namespace {

using namespace test;
using enum ImageType;

constexpr int kWidth = 170;
constexpr int kHeight = 130;
constexpr int kPlain = 17;
constexpr int kEnhanced = 19;

// Lopsided waves with fine grain, in 12 bits.
uint32_t Anatomy(int x, int y) {
    return static_cast<uint32_t>(1700 + 6 * x + 600 * std::sin(x / 9.0) * std::cos(y / 14.0)) +
           (x * 37 + y * 91) % 120;
}

ImageRecords Image(ImageType type, int unit, int mode, int bits = 12,
                   const LevelAt& level = Anatomy) {
    auto records = MakeRecord(type, kWidth, kHeight, bits,
                              [&](int x, int y) { return uint64_t{level(x, y)} << bits >> 12; });
    records[0].deviceSubType = unit;
    records[0].panoProcessingMode = records[0].crModeValue = mode;
    return records;
}

Picture InMode(ImageRecords& records, int mode) {
    records[0].panoProcessingMode = records[0].crModeValue = mode;
    return PictureOf(records);
}

double MeanDifference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (size_t i = 0; i < a.levels.size(); ++i) sum += std::abs(a.levels[i] - b.levels.at(i));
    return sum / a.levels.size();
}

TEST(Panoramic, ModeZeroSpreadsAllButTheOuterThousandths) {
    std::vector<int> sorted;
    for (int i = 0; i < kWidth * kHeight; ++i) sorted.push_back(Anatomy(i % kWidth, i / kWidth));
    const std::vector<int> levels = sorted;
    std::ranges::sort(sorted);
    const int low = sorted[22];
    const int high = sorted[sorted.size() - 1 - 22];

    auto records = Image(Panoramic, kPlain, 0);
    const Picture picture = PictureOf(records);
    ASSERT_EQ(picture.levels.size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        ASSERT_EQ(picture.levels[i], std::clamp((levels[i] - low) * 255 / (high - low), 0, 255))
            << i;
    }
}

TEST(Panoramic, BothCurvesKeepTheOrderOfTheWorkingImage) {
    auto records = Image(Panoramic, kPlain, 1);
    const Picture first = PictureOf(records);
    const Picture second = InMode(records, 2);
    std::vector<std::pair<int, int>> pairs;
    for (size_t i = 0; i < first.levels.size(); ++i)
        pairs.emplace_back(first.levels[i], second.levels.at(i));
    std::ranges::sort(pairs);
    EXPECT_TRUE(std::ranges::is_sorted(pairs, {}, &std::pair<int, int>::second));
    EXPECT_EQ(pairs.front(), std::pair(0, 0));
    EXPECT_EQ(pairs.back(), std::pair(255, 255));
}

TEST(Panoramic, StaysMirroredThroughAChangeOfMode) {
    for (const auto& [type, unit] : {std::pair{Panoramic, kPlain}, {Panoramic, kEnhanced}}) {
        auto records = Image(type, unit, 1);
        const Picture pictures[]{InMode(records, 0), InMode(records, 1), InMode(records, 2)};
        EXPECT_NE(pictures[0], pictures[1]);
        ASSERT_TRUE(MOX_MirrorImage(records[0]));
        for (const int mode : {0, 1, 2})
            EXPECT_EQ(InMode(records, mode), pictures[mode].Mirrored()) << unit << ' ' << mode;
        EXPECT_FALSE(MOX_RotateImage(records[0], 180));
    }
}

TEST(Panoramic, PlateTurnsOnlyByHalfAndKeepsThatThroughItsSettings) {
    auto records = Image(CRPanoramic, 0, 0);
    const Picture plain = PictureOf(records);
    const Picture curved = InMode(records, 1);
    EXPECT_FALSE(MOX_RotateImage(records[0], 90));
    EXPECT_FALSE(MOX_RotateImage(records[0], 270));
    ASSERT_TRUE(MOX_RotateImage(records[0], 180));
    EXPECT_EQ(InMode(records, 2).width, kWidth);
    EXPECT_EQ(InMode(records, 1), curved.TurnedClockwise().TurnedClockwise());

    records[0].crProcessingSwitch = true;
    const Picture smoothed = InMode(records, 0);
    records[0].crProcessingSwitch = false;
    EXPECT_EQ(PictureOf(records), plain.TurnedClockwise().TurnedClockwise());
    EXPECT_NE(PictureOf(records), smoothed);
}

TEST(Panoramic, FirstPictureOutsideModeOneChangesTheModeOfItsLut) {
    struct Case {
        ImageType type;
        int unit;
        int mode;
        std::tuple<int, int, int> lut;
    };
    // The display starts in mode 1, and only mode 0 of a plain unit has a gamma.
    for (const auto& [type, unit, mode, expected] : {Case{Panoramic, kPlain, 0, {0, 0, 48}},
                                                     {Panoramic, kPlain, 1, {20, 10, 0}},
                                                     {Panoramic, kPlain, 2, {0, 0, 0}},
                                                     {Panoramic, kEnhanced, 0, {0, 0, 0}},
                                                     {Panoramic, kEnhanced, 1, {20, 10, 0}},
                                                     {Panoramic, kEnhanced, 2, {0, 0, 0}},
                                                     {CRPanoramic, 0, 0, {0, 0, 48}},
                                                     {CRPanoramic, 0, 1, {20, 10, 0}}}) {
        auto records = Image(type, unit, mode);
        SLutBlock& lut = records[0].lut;
        std::tie(lut.brightness, lut.contrast, lut.gamma, lut.negative) =
            std::tuple(20, 10, 5, true);
        ASSERT_FALSE(PictureOf(records).IsEmpty());
        EXPECT_EQ(std::tuple(lut.brightness, lut.contrast, lut.gamma), expected)
            << static_cast<int>(type) << ' ' << unit << ' ' << mode;
        EXPECT_TRUE(lut.negative);
    }
}

TEST(Panoramic, OnlyAChangeOfModeResetsTheUsersLut) {
    for (const auto& [unit, gamma] : {std::pair{kPlain, 48}, {kEnhanced, 0}}) {
        auto records = Image(Panoramic, unit, 2);
        SLutBlock& lut = records[0].lut;
        PictureOf(records);
        lut.brightness = 20;
        PictureOf(records);
        EXPECT_EQ(lut.brightness, 20);

        lut.contrast = -9;
        lut.negative = true;
        SetFilterKind(records[0], 3);
        PictureOf(records);
        EXPECT_EQ(std::tuple(lut.brightness, lut.contrast, lut.negative), std::tuple(20, -9, true));

        InMode(records, 0);
        EXPECT_EQ(std::tuple(lut.brightness, lut.contrast, lut.negative, lut.gamma),
                  std::tuple(0, 0, true, gamma));
    }
}

TEST(Panoramic, FilterLevelActsOnPlainUnitsOnly) {
    for (const int unit : {kPlain, kEnhanced}) {
        auto records = Image(Panoramic, unit, 1);
        const Picture unfiltered = PictureOf(records);
        SetFilterKind(records[0], 3);
        const Picture gentle = PictureOf(records);
        records[0].filterParameter = 99;
        const Picture strong = PictureOf(records);
        EXPECT_EQ(records[0].filterParameter, 10);
        EXPECT_EQ(MeanDifference(strong, unfiltered) > MeanDifference(gentle, unfiltered),
                  unit == kPlain);
        SetFilterKind(records[0], 0);
        EXPECT_EQ(PictureOf(records), unfiltered);
    }
}

TEST(Panoramic, DeeperEnhancedImageLooksLikeItsTwelveBitForm) {
    auto twelve = Image(Panoramic, kEnhanced, 1);
    for (const int bits : {14, 16}) {
        auto deeper = Image(Panoramic, kEnhanced, 1, bits);
        EXPECT_LT(MeanDifference(PictureOf(twelve), PictureOf(deeper)), 10) << bits;
    }
}

TEST(Panoramic, SwitchedOffPassShowsModeZeroAndABrokenOneFallsBack) {
    ASSERT_TRUE(WriteSetting(SettingsPlace::User, "BELVIX\\PANO\\Gauss1", "Enable", 0));
    auto records = Image(Panoramic, 25, 1);
    const Picture first = PictureOf(records);
    EXPECT_EQ(InMode(records, 0), first);
    EXPECT_NE(InMode(records, 2), first);

    ASSERT_TRUE(WriteSetting(SettingsPlace::User, "BELVIX\\PANO\\Gauss2", "Level", 9));
    auto broken = Image(Panoramic, 25, 2);
    auto plain = Image(Panoramic, kPlain, 0);
    EXPECT_EQ(PictureOf(broken), PictureOf(plain));
    EXPECT_EQ(broken[0].panoProcessingMode, 0);
}

TEST(Panoramic, TwoUnitsSpellTheSizesOfTheirSecondPassDifferently) {
    ASSERT_TRUE(WriteSetting(SettingsPlace::User, "BELVIX\\PANO\\GaussH2", "Gauss2Size", 5));
    ASSERT_TRUE(WriteSetting(SettingsPlace::User, "BELVIX\\PANO\\GaussH2", "Gans1Size", 7));
    const LensPyramid pass = ReadPanoUnitParameters(EnhancedPanoUnit::Q6481H).passes[1].value();
    EXPECT_EQ(std::pair(pass.highPass.taps, pass.lowPass.taps), std::pair(7, 3));
}

TEST(Panoramic, AwkwardImagesAreStillShown) {
    const LevelAt patterns[]{[](int, int) { return 700; }, [](int x, int) { return x % 2 * 200; },
                             [](int x, int y) { return 65535 - x * y; }};
    for (const auto& [type, unit] :
         {std::pair{Panoramic, kPlain}, {Panoramic, kEnhanced}, {CRPanoramic, 0}}) {
        for (const int bits : {8, 10, 12, 16}) {
            for (const int side : {1, 9, 40}) {
                for (const LevelAt& pattern : patterns) {
                    auto records = MakeRecord(type, side, side + 1, bits, pattern);
                    records[0].deviceSubType = unit;
                    for (const int mode : {1, 0, 2}) {
                        SetFilterKind(records[0], mode == 0 ? 0 : mode + 1);
                        ASSERT_EQ(InMode(records, mode).width, side)
                            << unit << ' ' << bits << ' ' << mode;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace odentra
