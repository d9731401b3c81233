/*
 * Paints synthetic skull images through the cephalometric processors and small plates through the
 * CR one, and checks the levels, the geometry and what painting writes back into the record. Most
 * tests build a record with Skull, choose a filter kind with PictureWith and compare whole
 * pictures. The kind stays in the record, so a later PictureOf paints with the same filter until
 * it is replaced. Several tests paint twice, or go through another kind in between, to show that
 * an earlier paint does not affect the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/proc/cr_processor.h"
#include "engine/proc/processor_factory.h"
#include "platform/settings.h"
#include "support/image_records.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;
using enum ImageType;

constexpr int kBone = 8;
constexpr int kEdges = 9;

// A textured bright disc, off the centre.
uint32_t Head(int x, int y) {
    // On row 120 the disc spans columns 41 to 219, so (200, 120) lies inside at 3200 and (235,
    // 120) outside at 420, before the texture adds up to 89.
    const bool inside = std::hypot(x - 130, y - 120) < 90;
    return (inside ? 2600 + 3 * x : 300 + y) + (x * 7 + y * y) % 90;
}

ImageRecords Skull(ImageType type, int lens, int bits = 12, Size size = {300, 270},
                   const LevelAt& level = Head) {
    auto records = MakeRecord(type, size.width, size.height, bits, level);
    records[0].deviceSubType = lens;
    return records;
}

Picture PictureWith(ImageRecords& records, int kind) {
    SetFilterKind(records[0], kind);
    return PictureOf(records);
}

TEST(CephProcessors, EveryKindKeepsBoneBrightAndFollowsAMirror) {
    for (const int lens : {0, 3, 5}) {
        for (const int kind : {0, 3, 4, kBone, kEdges}) {
            SCOPED_TRACE(testing::Message() << "lens " << lens << ", kind " << kind);
            auto records = Skull(Cephalometric, lens);
            const Picture first = PictureWith(records, kind);
            ASSERT_FALSE(first.IsEmpty());
            EXPECT_GT(first.At(200, 120), first.At(235, 120) + 50);
            // A quarter turn is refused for this type, and the refusal must leave the record
            // unturned, or the mirrored picture below would not match.
            EXPECT_FALSE(MOX_RotateImage(records[0], 90));
            ASSERT_TRUE(MOX_MirrorImage(records[0]));
            EXPECT_TRUE(PictureOf(records) == first.Mirrored());

            // The usual filter is made anew each time, and is not quite symmetrical.
            if (kind == 3 || (lens == 0 && kind != 0)) continue;
            // The other kind has to give a different picture; only then does the next line show
            // that going back to the first kind restores it on the mirrored pixels.
            EXPECT_FALSE(PictureWith(records, kind == 0 ? 3 : 0) == first.Mirrored());
            EXPECT_TRUE(PictureWith(records, kind) == first.Mirrored());
        }
    }
}

TEST(CephProcessors, PlateTurnsWithAllItsImages) {
    for (const int kind : {0, 4, kBone, kEdges}) {
        auto records = Skull(CRCephalometric, 0);
        const Picture first = PictureWith(records, kind);
        ASSERT_TRUE(MOX_RotateImage(records[0], 90));
        // The image of 300 by 270 is 270 wide once turned. Painting kind 3 here also means that
        // the original kind has to come out right after a change of filter.
        EXPECT_EQ(PictureWith(records, 3).width, first.height);
        EXPECT_TRUE(PictureWith(records, kind) == first.TurnedClockwise()) << kind;
    }
}

TEST(CephProcessors, PlateSmoothingFollowsItsSwitchUntilALensFilterTakesOver) {
    auto records = Skull(CRCephalometric, 0);
    const Picture sharp = PictureOf(records);
    records[0].crProcessingSwitch = true;
    EXPECT_FALSE(PictureOf(records) == sharp);
    // Painting with the lens filter clears the switch in the record itself, which is why kind 0
    // afterwards gives the sharp picture and not the smoothed one.
    EXPECT_FALSE(PictureWith(records, kBone).IsEmpty());
    EXPECT_FALSE(records[0].crProcessingSwitch);
    EXPECT_TRUE(PictureWith(records, 0) == sharp);
}

TEST(CephProcessors, FailedFilterLeavesThePictureAlone) {
    // A height of 255 is one row short of the 256 at which DegenerateImagesPaintTheSameTwice
    // requires the bone filter to paint.
    auto records = Skull(Cephalometric, 3, 12, {300, 255});
    const Picture first = PictureOf(records);
    for (const int kind : {kBone, 2}) {
        EXPECT_TRUE(PictureWith(records, kind).IsEmpty());
        EXPECT_TRUE(PictureWith(records, 0) == first);
    }
}

TEST(CephProcessors, RefusedImageNeverShowsAsABlankOne) {
    auto skewed = Skull(Cephalometric, 0);
    skewed[0].cephValues2 = {0, 2};
    skewed[0].pixelSizeX = 0.1;
    ImageRecords refused[] = {Skull(Cephalometric, 0, 8), Skull(CRCephalometric, 0, 14),
                              std::move(skewed)};
    for (auto& records : refused) {
        EXPECT_TRUE(PictureOf(records).IsEmpty());
        // The second paint catches a processor that fails once, is kept, and then shows its empty
        // image as if it were a picture.
        EXPECT_TRUE(PictureOf(records).IsEmpty());
    }
    // Six paints end in a single message, so a repeated refusal does not repeat it, and at least
    // two of the records are refused without one.
    EXPECT_EQ(ShownMessages(), (std::vector<Message>{{"Hardware ID incorrect", ""}}));
}

TEST(CephProcessors, RecordLearnsItsLevelAndBrightArea) {
    WriteSetting(SettingsPlace::User, "BELVIX\\QZ\\Filter", "CephEfficiency", 40);
    auto unit =
        Skull(Cephalometric, 0, 12, {40, 40}, [](int x, int) { return x < 20 ? 99 : 4000; });
    auto plate = Skull(CRCephalometric, 0);
    unit[0].cephBrightAreaMode = 2;
    // Painting fills in the fields checked below, so both records must be painted first; the ||
    // goes on to the plate once the unit has given a picture.
    ASSERT_FALSE(PictureOf(unit).IsEmpty() || PictureOf(plate).IsEmpty());
    EXPECT_EQ(unit[0].filterParameter, 11);
    EXPECT_EQ(unit[0].cephBrightAreaMode, 1);
    EXPECT_EQ(plate[0].filterParameter, 3);
}

TEST(CephProcessors, RulerCalibratesOnlyAnUncalibratedLeftView) {
    const auto ruler = [](int x, int y) {
        // The strip in columns 60 to 99 has a bright mark 8 rows high every 80 rows. The expected
        // 0.125 makes the distance between marks 80 * 0.125 = 10.
        return x < 60 || x >= 100 ? 200 : y % 80 < 8 ? 3000 : 900;
    };
    // Only the first case gains a size. The second already has 0.3, the third has another lens,
    // and the fourth has 256, which a plain test for non-zero would let through.
    const struct {
        int lens;
        int16_t leftSide;
        double before;
        double after;
    } cases[] = {{5, 1, 0, 0.125}, {5, 1, 0.3, 0.3}, {4, 1, 0, 0}, {5, 256, 0, 0}};
    for (const auto& [lens, leftSide, before, after] : cases) {
        auto records = Skull(Cephalometric, lens, 12, {300, 1000}, ruler);
        records[0].cephShort3 = leftSide;
        records[0].measurePixelSizeX = records[0].measurePixelSizeY = before;
        ASSERT_FALSE(PictureOf(records).IsEmpty());
        EXPECT_EQ(records[0].measurePixelSizeX, after);
        EXPECT_EQ(records[0].measurePixelSizeY, after);
    }
}

// Chiefly for the sanitizers.
TEST(CephProcessors, DegenerateImagesPaintTheSameTwice) {
    const LevelAt patterns[] = {[](int, int) { return 0; }, [](int, int) { return 0xFFFF; },
                                [](int x, int y) { return x + 17 * y; },
                                [](int x, int) { return x % 2 == 0 ? 7 : 60000; }};
    const struct {
        ImageType type;
        int lens;
        int bits;
    } devices[] = {{Cephalometric, 0, 14}, {Cephalometric, 3, 10},   {Cephalometric, 5, 10},
                   {Cephalometric, 5, 16}, {CRCephalometric, 0, 12}, {CR, 0, 12}};
    for (const auto& [type, lens, bits] : devices) {
        for (const Size size : {Size{1, 1}, Size{3, 140}, Size{257, 256}}) {
            for (const LevelAt& pattern : patterns) {
                auto records = Skull(type, lens, bits, size, pattern);
                records[0].cephShort3 = 1;
                records[0].cephValues1 = {1, -0.01};
                // No integer type can hold 1e300, so converting it without a range check would be
                // undefined behaviour.
                records[0].cephValues2 = {0, 1, 1e300};
                for (const int kind : {0, 3, kBone, kEdges}) {
                    const Picture first = PictureWith(records, kind);
                    EXPECT_TRUE(PictureOf(records) == first);
                    // Kinds 8 and 9 are excused at widths of 1 and 3. At 257 by 256 they must
                    // paint, and kinds 0 and 3 must paint even a single pixel.
                    const bool mayBeTooSmall = kind >= kBone && size.width < 256;
                    EXPECT_TRUE(mayBeTooSmall || !first.IsEmpty());
                }
            }
        }
    }
}

TEST(PlateProcessor, TwelveBitsGoThroughTheLogarithmAndOthersAreRescaled) {
    // Less the dark offset of 5, the middle level is the geometric mean of the outer ones.
    const auto level = [](int x, int) { return 5 + (100 << (2 * x)); };
    // Without the offset the levels are 100, 400 and 1600. On a logarithmic scale 400 is halfway,
    // at 127.5; on a linear one it is (400 - 100) / (1600 - 100) = 0.2 of the range, or 51.
    for (const int bits : {12, 13, 14, 16}) {
        auto records = MakeRecord(CR, 3, 1, bits, level);
        const Picture picture = PictureWith(records, 2);
        ASSERT_FALSE(picture.IsEmpty());
        EXPECT_EQ(picture.At(0, 0), 0);
        EXPECT_NEAR(picture.At(1, 0), bits == 12 ? 127.5 : 51, 0.5) << bits;
        EXPECT_EQ(picture.At(2, 0), 255);
        EXPECT_FALSE(records[0].filterEnabled);
        EXPECT_EQ(records[0].filterKind, 0);
    }
}

TEST(PlateProcessor, PlateForPresentationKeepsItsValuesOnTheScaleOfItsDepth) {
    // Over part of the range, which neither the logarithm nor a stretch of the values would keep.
    for (const int bits : {8, 10, 12, 14, 16, 32}) {
        const uint64_t top = (uint64_t{1} << bits) - 1;
        // At 8 bits the levels are 25, 100 and 175 and must be shown as such; a stretch would turn
        // the outer two into 0 and 255.
        const auto level = [top](int x, int) {
            return static_cast<uint32_t>(top / 10 * (1 + 3 * x));
        };
        auto records = MakeRecord(CR, 3, 1, bits, level);
        records[0].filterForPresentation = true;
        const Picture picture = PictureWith(records, 0);
        ASSERT_FALSE(picture.IsEmpty());
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(picture.At(x, 0), level(x, 0) * uint64_t{255} / top) << bits;
        }
    }
}

TEST(PlateProcessor, LutImageHasTheDisplayLutInItsPixels) {
    auto records = MakeRecord(CR, 2, 1, 16, [](int x, int) { return 1000 * x; });
    records[0].lut.negative = true;
    // The cast gives null if the factory picks a processor of another class, and the && below then
    // stops before using it.
    auto* processor = dynamic_cast<CImgCRProc*>(CImgProcFactory::GetInstance(records[0]));
    SImage baked;
    ASSERT_TRUE(processor && processor->BuildLutImage());
    ASSERT_TRUE(processor->LutImage()->ExportToSImage(baked));
    EXPECT_EQ(baked.pixels.data()[0], 255);
    EXPECT_EQ(baked.pixels.data()[1], 0);
}

}  // namespace
}  // namespace odentra
