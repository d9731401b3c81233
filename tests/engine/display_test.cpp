/*
 * Checks the path from a record to the screen: scaling the pixels to 8 bits, filtering them,
 * building the palette and drawing the badge that marks a processed image. The palette tests keep
 * one bitmap and update its colours after each change to the record, while the badge tests draw
 * into a recording context and read back the first primitive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/proc/processor_factory.h"
#include "support/image_records.h"
#include "support/recording_context.h"

namespace odentra {
namespace {

using namespace test;
using testing::ElementsAre;

uint32_t Ramp(int x, int y) { return x * 7 + y; }

TEST(PlainImage, IsScaledOverAllLevelsAtEveryDepth) {
    for (const int bits : {8, 9, 10, 12, 13, 14, 16, 32}) {
        const uint64_t top = (uint64_t{1} << bits) - 1;
        const auto level = [&](int x, int y) {
            // The pixel number y * 37 + x runs from 0 to 110, so the levels cover the whole depth.
            // At 12 bits pixel 55 has level 2047, shown as 2047 * 255 / 4095 = 127. The 64-bit top
            // keeps the product from overflowing at 32 bits.
            return static_cast<uint32_t>(top * (y * 37 + x) / 110);
        };
        auto records = MakeRecord(ImageType::ExtraOral, 37, 3, bits, level);
        const Picture picture = PictureOf(records);
        ASSERT_FALSE(picture.IsEmpty()) << bits;
        for (int i = 0; i < 37 * 3; ++i)
            ASSERT_EQ(picture.levels[i], level(i % 37, i / 37) * uint64_t{255} / top) << bits;
    }
}

TEST(PlainImage, WithoutUsablePixelsGivesNoPictureTimeAndAgain) {
    // Each flaw is applied to a fresh record that would otherwise paint, so the refusals come from
    // that flaw alone. Mirroring and turning must refuse it as well.
    const std::function<void(SMOXImage&)> flaws[]{
        [](SMOXImage& record) { record.image.bits = 4; },
        [](SMOXImage& record) { record.image.bits = 12; },
        [](SMOXImage& record) { record.image.pixels.Reset(); },
        [](SMOXImage& record) { record.image.width = 0; },
        [](SMOXImage& record) { record.image = std::move(*SImageCreate(4, 4, 3, 12)); },
        [](SMOXImage& record) { record.state = ImageState::InformationOnly; },
        [](SMOXImage& record) { record.imageType = ImageType::Context; },
    };
    for (const auto& flaw : flaws) {
        auto records = MakeRecord(ImageType::Scanned, 5, 4, 8, Ramp);
        flaw(records[0]);
        EXPECT_FALSE(MOX_ConvertToHGlobal(records, true));
        EXPECT_FALSE(MOX_MirrorImage(records[0]));
        EXPECT_FALSE(MOX_RotateImage(records[0], 90));
    }
}

TEST(PlainImage, DetailFilterSteepensAnEdgeAndCanBeTakenBack) {
    auto records =
        MakeRecord(ImageType::IntraOral, 36, 36, 8, [](int x, int) { return x < 18 ? 100 : 130; });
    const Picture plain = PictureOf(records);
    const CImgProc* processor = CImgProcFactory::GetInstance(records[0]);

    // The filter is switched on without naming a kind, and the paint reports 3 as the one applied.
    records[0].filterEnabled = true;
    const Picture sharp = PictureOf(records);
    EXPECT_EQ(records[0].appliedFilterKind, 3);
    // These are columns 8 to 27 of row 18, with the edge between columns 17 and 18. The step there
    // grows from 30 to 133 - 97 = 36, and the levels swing 60 beyond each side, to 40 and 190.
    EXPECT_THAT(std::span(sharp.levels).subspan(18 * 36 + 8, 20),
                ElementsAre(97, 94, 90, 74, 57, 40, 57, 74, 90, 97, 133, 140, 156, 173, 190, 173,
                            156, 140, 136, 133));

    SetFilterKind(records[0], 0);
    EXPECT_EQ(PictureOf(records), plain);
    SetFilterKind(records[0], 3);
    EXPECT_EQ(PictureOf(records), sharp);
    // The record keeps its processor through the changes of filter, so the plain picture above
    // came back from the same object.
    EXPECT_EQ(CImgProcFactory::GetInstance(records[0]), processor);
}

TEST(PlainImage, AutomaticWindowSpreadsTheMiddleOfTheImage) {
    // A tenth of the columns is at 4000, four tenths at 900 and half at 1500. Scaled over all 12
    // bits, 900 and 1500 would show as 56 and 93; the automatic window has to ignore the few
    // bright columns to reach 0 and 255.
    auto records = MakeRecord(ImageType::Scanned, 40, 40, 12, [](int x, int) {
        return x < 4 ? 4000 : x < 20 ? 900 : 1500;
    });
    SetFilterKind(records[0], 10);
    const Picture picture = PictureOf(records);
    EXPECT_EQ(picture.At(10, 20), 0);
    EXPECT_EQ(picture.At(30, 20), 255);
}

TEST(PlainImage, PreviewTakesNoFilterWhateverItsType) {
    auto records = MakeRecord(ImageType::Panoramic, 20, 20, 8, Ramp);
    records[0].state = ImageState::Preview;
    SetFilterKind(records[0], 2);
    // Ramp gives 9 * 7 + 5 = 68, so the pixel is shown unchanged although a filter kind is set.
    EXPECT_EQ(PictureOf(records).At(9, 5), 68);
    EXPECT_EQ(records[0].imageType, ImageType::Panoramic);
}

TEST(Palette, FollowsTheRecordAtEveryPaint) {
    auto records = MakeRecord(ImageType::ExtraOral, 5, 4, 8, Ramp);
    const UniqueDib dib = MOX_ConvertToHGlobal(records);
    // The bitmap is converted once and only its palette is refreshed, so each expectation shows a
    // change to the record taking effect without a new conversion.
    const auto entry = [&](int level) {
        EXPECT_TRUE(MOX_UpdateHGLOBALPalette(records[0], dib.get()));
        return DibPalette(dib.get())[level];
    };
    EXPECT_EQ(entry(64), (PaletteEntry{64, 64, 64}));
    records[0].lut.negative = true;
    EXPECT_EQ(entry(64).red, 191);
    records[0].colorMap = 1;
    EXPECT_EQ(entry(191), (PaletteEntry{0, 0, 255}));
}

TEST(Palette, StoredTableIsInvertedOnceUntilAParameterIsSet) {
    auto records = MakeRecord(ImageType::ExtraOral, 5, 4, 8, Ramp);
    SLutBlock& lut = records[0].lut;
    lut = {.negative = true, .lutTableSize = 256};
    for (int i = 0; i < 256; ++i) lut.lutTable.push_back(i < 100 ? 0 : 255);
    const UniqueDib dib = MOX_ConvertToHGlobal(records);
    MOX_UpdateHGLOBALPalette(records[0], dib.get());
    // The table holds 0 for level 10. If the conversion and the update each inverted the stored
    // table in place, the second would undo the first and give 0 here.
    EXPECT_EQ(DibPalette(dib.get())[10].red, 255);

    lut.lutParametric = true;
    MOX_UpdateHGLOBALPalette(records[0], dib.get());
    // Once the parameters count, the table is left aside and the inverted straight line gives 255
    // - 10 = 245.
    EXPECT_EQ(DibPalette(dib.get())[10].red, 245);
}

TEST(Palette, LeavesAColourRadiographAlone) {
    auto records = MakeRecord(ImageType::ExtraOral, 1, 1, 8, Ramp);
    records[0].image = std::move(*SImageCreate(1, 1, 3, 8));
    records[0].image.pixels.As<ColourPixel>()[0] = {1, 2, 3};
    const UniqueDib dib = MOX_ConvertToHGlobal(records);
    ASSERT_TRUE(dib);
    EXPECT_FALSE(MOX_UpdateHGLOBALPalette(records[0], dib.get()));
    // A bitmap stores its colours with blue first, hence the reversed order.
    EXPECT_THAT(*DibRows<ColourPixel>(*dib).topRow, ElementsAre(3, 2, 1));
}

// The badge's picture is told by its width; 0 stands for none.
TEST(Badge, TellsWhichProcessingIsInForce) {
    using enum ImageType;
    struct Case {
        ImageType type;
        int unit, kind, mode;
        bool crSwitch;
        int width;
    };
    constexpr Case kCases[]{
        {Sensor, 0, 3, 0, false, 28},          {Sensor, 0, 0, 0, false, 0},
        {Cephalometric, 2, 8, 0, false, 28},   {Cephalometric, 3, 3, 0, false, 41},
        {Cephalometric, 3, 8, 0, false, 47},   {Cephalometric, 3, 2, 0, false, 0},
        {Panoramic, 24, 0, 1, false, 28},      {Panoramic, 24, 0, 0, false, 0},
        {Panoramic, 22, 0, 1, false, 0},       {CRIntraOral, 0, 0, 0, true, 28},
        {CRPanoramic, 0, 0, 2, false, 28},     {CR, 0, 0, 0, true, 0},
        {CRCephalometric, 0, 9, 0, false, 47},
    };
    for (const Case& c : kCases) {
        auto records = MakeRecord(c.type, 6, 8, 8, Ramp);
        SMOXImage& record = records[0];
        record.deviceSubType = c.unit;
        // The inner assignment sets the applied kind, and its value is passed on as the requested
        // kind, so the two agree.
        SetFilterKind(record, record.appliedFilterKind = c.kind);
        record.panoProcessingMode = record.crModeValue = c.mode;
        record.crProcessingSwitch = c.crSwitch;
        RecordingContext dc;
        ASSERT_EQ(MOX_DisplayLogo(record, dc, {0, 0, 300, 400}, {50, 60}), c.width != 0)
            << &c - kCases;
        // Without a badge the list of primitives may be empty, so at(0) is reached only when a
        // width is expected.
        EXPECT_EQ(c.width == 0 ? 0 : dc.Primitives().at(0).bitmapSize.width, c.width)
            << &c - kCases;
    }
}

TEST(Badge, ScalesWithALargeImageAndWithTheDisplayOfASmallOne) {
    const auto place = [](Size image, Point position) {
        auto records = MakeRecord(ImageType::Sensor, image.width, image.height, 8, Ramp);
        SetFilterKind(records[0], 3);
        RecordingContext dc;
        return MOX_DisplayLogo(records[0], dc, {100, 0, 400, 400}, position)
                   ? dc.Primitives().at(0).box
                   : Rect{};
    };
    EXPECT_EQ(place({600, 800}, {50, 60}), Rect::At({110, 12}, {12, 20}));
    // A position of -9999 lies far outside the image, yet the badge stays at the top edge, 0.
    EXPECT_EQ(place({1200, 1600}, {-200, -9999}), Rect::At({350, 0}, {7, 11}));
    EXPECT_EQ(place({0, 0}, {50, 60}), Rect{});
}

}  // namespace
}  // namespace odentra
