#include "primitives/images/grey_image.h"

#include <gmock/gmock.h>

#include "support/grey_images.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;

using Image8 = CTImgNB<uint8_t>;
using Image16 = CTImgNB<uint16_t>;
using Image32 = CTImgNB<uint32_t>;

TEST(GreyImage, TakesTheRecordsPixelsAndMeasuresThem) {
    SImage raw = RawImageOf<uint16_t>({{700, 90, 4000}}, 12);
    const void* memory = raw.pixels.data();
    const Image16 image{raw};
    EXPECT_EQ(image.Pixels().Data(), memory);
    EXPECT_FALSE(raw.pixels);
    EXPECT_EQ(image.MaxLevel(), 4095);
    EXPECT_EQ(image.Window(), (LevelWindow{90, 4000}));
    EXPECT_EQ(image.Range(), 3911);

    ASSERT_TRUE(image.ExportToSImage(raw));
    EXPECT_EQ(raw.bits, 12);
    EXPECT_EQ(LevelsOf(raw.View<uint16_t>()), LevelsOf(image));
    EXPECT_FALSE(image.ExportToSImage(raw));
}

TEST(GreyImage, RefusesARecordThatIsNotOfItsWords) {
    const struct {
        int width, height, samples, bits;
    } cases[] = {{4, 4, 1, 4},    {2, 2, 1, 32}, {0, 4, 1, 12},
                 {-2, -2, 1, 12}, {5, 4, 1, 12}, {2, 2, 3, 12}};
    for (const auto& c : cases) {
        SImage raw{c.width, c.height, c.samples, c.bits, GlobalBlock::Allocate(32)};
        EXPECT_EQ(MakeImage<Image16>(raw), nullptr);
        EXPECT_TRUE(raw.pixels);
    }
}

TEST(GreyImage, LutMustFitAndMasksStrayBits) {
    auto image = ImageOf<Image16>({{0, 4095, 4096 + 2048}}, 12);
    const CTLut<uint8_t> scale{4096, 256};
    Image8 bytes{1, 3};
    ASSERT_TRUE(image.ApplyLut(bytes, scale));
    EXPECT_EQ(LevelsOf(bytes), (Levels{{0, 255, 127}}));

    Image8 turned{3, 1};
    EXPECT_FALSE(image.ApplyLut(turned, scale));
    EXPECT_FALSE(image.RescaleInto(turned, Rescale::Window));
    EXPECT_FALSE(image.ApplyLut(bytes, CTLut<uint8_t>{256, 256}));

    ASSERT_TRUE(image.ApplyLut(image, CTLut<uint16_t>{4096, 11}));
    EXPECT_EQ(LevelsOf(image), (Levels{{0, 10, 5}}));
    EXPECT_EQ(image.Maximum(), 10);
}

TEST(GreyImage, RescalesItsWindowOrAllLevels) {
    const auto image = ImageOf<Image16>({{1000, 2000, 3000}}, 12);
    Image8 bytes{1, 3};
    ASSERT_TRUE(image.RescaleInto(bytes, Rescale::FullRange));
    EXPECT_EQ(LevelsOf(bytes), (Levels{{62, 124, 186}}));
    EXPECT_EQ(LevelsOf(*image.To8Bit()), (Levels{{0, 127, 255}}));

    EXPECT_FALSE(image.ApplyLutVia8Bit(bytes, CTLut<uint8_t>{255, 256}));
    EXPECT_EQ(LevelsOf(bytes), (Levels{{62, 124, 186}}));
    Image8 resized{5, 5};
    ASSERT_TRUE(image.ApplyLutVia8Bit(resized, CTLut<uint8_t>{256, 11}));
    EXPECT_EQ(LevelsOf(resized), (Levels{{2, 4, 7}}));
}

TEST(GreyImage, Of32BitsIsShownWithoutATable) {
    auto image = ImageOf<Image32>({{0x40000000, 0x80000000, 0xC0000000}});
    Image8 bytes{1, 3};
    ASSERT_TRUE(image.RescaleInto(bytes, Rescale::FullRange));
    EXPECT_EQ(LevelsOf(bytes), (Levels{{63, 127, 191}}));
    UniqueDib dib;
    ASSERT_TRUE(image.ToDib(dib));
    EXPECT_EQ(LevelsOf(dib), (Levels{{0, 127, 255}}));

    EXPECT_FALSE(image.PercentileWindow(0, 1));
    EXPECT_EQ(image.AutoWindow({0, 0, 3, 1}), image.Window());
}

TEST(GreyImage, CopyingPixelsRunsTheDestinationsOwnRange) {
    struct Fixed : Image16 {
        using Image16::Image16;
        void ComputeRange() override { SetWindow({1, 2}); }
    } destination{1, 2};
    ASSERT_TRUE(ImageOf<Image16>({{50, 60}}).CopyPixelsTo(destination));
    EXPECT_EQ(LevelsOf(destination), (Levels{{50, 60}}));
    EXPECT_EQ(destination.Window(), (LevelWindow{1, 2}));
    EXPECT_FALSE(ImageOf<Image16>({{50}}).CopyPixelsTo(destination));
}

TEST(GreyImage, AutoWindowNeedsMoreThan40PixelsOfALevel) {
    Levels levels;
    for (const int level : {5, 12, 240, 250}) levels.emplace_back(41, level);
    levels.front()[0] = levels.back()[0] = 100;
    EXPECT_EQ(ImageOf<Image8>(levels).AutoWindow({0, 0, 41, 4}), (LevelWindow{12, 240}));
}

TEST(GreyImage, PercentileStretchSpreadsTheMiddleOverAllLevels) {
    auto image = ImageOf<Image16>({{10, 20, 30, 40}, {50, 60, 70, 80}}, 12);
    EXPECT_FALSE(image.StretchPercentileWindow(0.5, 0.5));
    EXPECT_FALSE(image.StretchPercentileWindow(0, 1, Rect{50, 50, -46, -48}));
    ASSERT_TRUE(image.PercentileWindow(0, 1, Rect{0, 1, 3, 2}));
    EXPECT_EQ(image.Window(), (LevelWindow{50, 70}));

    ASSERT_TRUE(image.StretchPercentileWindow(0.25, 0.75));
    EXPECT_EQ(LevelsOf(image), (Levels{{0, 0, 0, 1365}, {2730, 4095, 4095, 4095}}));
    EXPECT_EQ(image.Range(), 4096);
}

TEST(GreyImage, DibIsBottomUpCountedAndReused) {
    const auto image = ImageOf<Image8>({{10, 20, 30}, {40, 50, 50}});
    UniqueDib dib = DibCreate(3, 2, kColourDibBits);
    auto counts = CTVector<uint32_t>::Create(256);
    ASSERT_TRUE(image.ToDib(dib, &counts));
    const uint8_t* bits = DibLockBits(dib.get());
    EXPECT_THAT(std::vector(bits, bits + 8), ElementsAre(40, 50, 50, 0, 10, 20, 30, 0));

    DibPalette(dib.get())[0].red = 99;
    ASSERT_TRUE(image.ToDib(dib, &counts));
    EXPECT_EQ(DibPalette(dib.get())[0].red, 99);
    EXPECT_EQ(counts[50], 2U);
    EXPECT_EQ(counts.CountNonZero(0, 255), 5U);
}

TEST(GreyImage, DeepImageIsWindowedOnlyAbove255) {
    UniqueDib dib;
    ASSERT_TRUE(ImageOf<Image16>({{100, 255}}, 12).ToDib(dib));
    EXPECT_EQ(LevelsOf(dib), (Levels{{100, 255}}));
    ASSERT_TRUE(ImageOf<Image16>({{100, 256}}, 12).ToDib(dib));
    EXPECT_EQ(LevelsOf(dib), (Levels{{0, 255}}));
}

TEST(GreyImage, TurnsInBothDirections) {
    const Levels upright{{1, 2, 3}, {4, 5, 6}};
    const Levels right{{4, 1}, {5, 2}, {6, 3}};
    const Levels left{{3, 6}, {2, 5}, {1, 4}};
    const struct {
        int degrees;
        bool clockwise;
        Levels expected;
    } cases[] = {{90, true, right},
                 {270, false, right},
                 {90, false, left},
                 {270, true, left},
                 {180, false, {{6, 5, 4}, {3, 2, 1}}},
                 {45, true, upright}};
    for (const auto& c : cases) {
        auto image = ImageOf<Image16>(upright);
        EXPECT_TRUE(image.Rotate(c.degrees, c.clockwise));
        EXPECT_EQ(LevelsOf(image), c.expected);
    }
}

TEST(GreyImage, BlackZoneIsLiftedInTheTarget) {
    auto target = ImageOf<Image8>({{99, 99, 99}});
    ASSERT_TRUE(ImageOf<Image8>({{0, 16, 17}}).FillBlackZone(target, 0.0625));
    EXPECT_EQ(LevelsOf(target), (Levels{{17, 17, 99}}));
    EXPECT_FALSE(ImageOf<Image8>({{0}}).FillBlackZone(target, 0.0625));
}

TEST(GreyImage, StampStaysInsideTheImage) {
    const auto logo = ImageOf<Image8>({{1, 0}, {0, 1}});
    auto image = ImageOf<Image16>(FlatLevels(5, 4, 7), 12);
    ASSERT_TRUE(image.StampBitmap(logo.View(), true));
    ASSERT_TRUE(image.StampBitmap(logo.View(), false, -4, 1));
    EXPECT_EQ(LevelsOf(image),
              (Levels{{7, 7, 7, 7}, {7, 0, 7, 7}, {7, 7, 0, 7}, {4095, 7, 7, 7}, {7, 4095, 7, 7}}));

    EXPECT_FALSE(image.StampBitmap(logo.View(), true, 3, 2));
    EXPECT_FALSE(image.StampBitmap(logo.View(), true, 0, 0));
    EXPECT_FALSE(image.StampBitmap(logo.View(), true, 0, 5));
    EXPECT_FALSE(Image32(9, 9).StampBitmap(logo.View(), true));
}

TEST(GreyImage, HighLightStretchesOnlyTheDisc) {
    // A radius of 2 has the half-chords 0, 1, 2 and 1.
    auto image = ImageOf<Image8>({{9, 9, 9, 9}, {9, 1, 20, 9}, {20, 25, 25, 30}, {9, 30, 99, 9}});
    UniqueDib dib;
    ASSERT_TRUE(image.ToDib(dib));
    EXPECT_FALSE(image.ApplyHighLight({2, 2}, *dib));
    ASSERT_TRUE(image.SetHighLight(2, 8));
    ASSERT_TRUE(image.ApplyHighLight({2, 2}, *dib));
    EXPECT_TRUE(image.ApplyHighLight({-2000000000, 2147483647}, *dib));
    EXPECT_EQ(LevelsOf(dib),
              (Levels{{9, 9, 9, 9}, {9, 0, 0, 9}, {0, 127, 127, 255}, {9, 255, 255, 9}}));
    EXPECT_FALSE(image.ApplyHighLight({2, 2}, *DibCreate(3, 3, kIndexedDibBits)));
}

}  // namespace
}  // namespace odentra::test
