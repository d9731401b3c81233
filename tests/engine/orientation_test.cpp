#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/application.h"
#include "support/drawing_records.h"
#include "support/image_records.h"

namespace odentra {
namespace {

using namespace test;

// One white pixel, and a measured line that starts at its centre.
ImageRecords MarkedImage(ImageType type = ImageType::ExtraOral) {
    auto records =
        MakeRecord(type, 9, 6, 12, [](int x, int y) { return x == 2 && y == 1 ? 4095 : x; });
    SMOXImage& record = records[0];
    record.annotations.records = {Drawing(DrawingType::MeasuredLine, {{2.5, 1.5}, {8.5, 5.5}})};
    record.measurePixelSizeX = record.pixelSizeX = 0.1;
    record.measurePixelSizeY = record.pixelSizeY = 0.2;
    record.corners = {1, 2, 0, 0, 0, 0, 0, 0};
    return records;
}

void ExpectLineOnTheMark(ImageRecords& records) {
    const SMOXImage& record = records[0];
    const DrawingPoint end = record.annotations.records[0].points[0];
    const DrawingPoint start = record.annotations.records[0].points[1];
    EXPECT_EQ(PictureOf(records).At(static_cast<int>(start.x), static_cast<int>(start.y)), 255);
    EXPECT_NEAR(std::hypot((end.x - start.x) * record.measurePixelSizeX,
                           (end.y - start.y) * record.measurePixelSizeY),
                1.0, 1e-9);
}

TEST(Orientation, TurnsKeepTheLineOnItsPixelAndItsLength) {
    for (const int degrees : {90, 180, 270}) {
        SCOPED_TRACE(degrees);
        auto records = MarkedImage();
        Picture expected = PictureOf(records);
        for (int turned = 0; turned < degrees; turned += 90) expected = expected.TurnedClockwise();

        ASSERT_TRUE(MOX_RotateImage(records[0], degrees));
        EXPECT_EQ(PictureOf(records), expected);
        EXPECT_EQ(records[0].image.width, expected.width);
        EXPECT_EQ(records[0].orientation.rotationAngle, degrees);
        EXPECT_EQ(records[0].pixelSizesExchanged, degrees != 180);
        ExpectLineOnTheMark(records);
        ASSERT_TRUE(MOX_MirrorImage(records[0]));
        EXPECT_EQ(PictureOf(records), expected.Mirrored());
        EXPECT_TRUE(records[0].orientation.mirrored);
        ExpectLineOnTheMark(records);
    }
}

TEST(Orientation, CutCornerGoesWithTheImage) {
    auto records = MarkedImage();
    ASSERT_TRUE(MOX_MirrorImage(records[0]));
    EXPECT_EQ(records[0].corners, (std::array{0, 0, 1, 2, 0, 0, 0, 0}));
    ASSERT_TRUE(MOX_RotateImage(records[0], 180));
    EXPECT_EQ(records[0].corners, (std::array{0, 0, 0, 0, 1, 2, 0, 0}));
}

TEST(Orientation, OtherAnglesChangeNothingButGiveThePixelsBack) {
    for (const ImageType type : {ImageType::ExtraOral, ImageType::CRPanoramic}) {
        for (const int degrees : {0, 360, 45, -90, 450}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << ' ' << degrees);
            auto records = MarkedImage(type);
            SMOXImage& record = records[0];
            // From here, -90 and 450 would add up to a quarter turn.
            record.orientation.rotationAngle = 90;
            const std::vector<uint8_t> pixels(
                record.image.pixels.data(), record.image.pixels.data() + record.image.ByteCount());
            const Picture before = PictureOf(records);
            const SDrawingList annotations = record.annotations;
            const SOrientation orientation = record.orientation;
            EXPECT_FALSE(record.image.HasPixels());

            EXPECT_TRUE(MOX_RotateImage(record, degrees));
            EXPECT_EQ(PictureOf(records), before);
            EXPECT_EQ(record.annotations, annotations);
            EXPECT_EQ(record.orientation, orientation);
            EXPECT_EQ(record.corners, (std::array{1, 2, 0, 0, 0, 0, 0, 0}));
            EXPECT_EQ(std::tuple(record.pixelSizeX, record.pixelSizeY, record.measurePixelSizeX,
                                 record.measurePixelSizeY, record.pixelSizesExchanged),
                      std::tuple(0.1, 0.2, 0.1, 0.2, false));
            ASSERT_TRUE(record.image.HasPixels());
            EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), record.image.pixels.data()));
            EXPECT_EQ(std::pair(record.image.width, record.image.height), std::pair(9, 6));
        }
    }
}

TEST(Orientation, TurnedImageDoesNotCountAsModified) {
    auto records = MakeRecord(ImageType::CR, 300, 280, 12, [](int x, int y) { return x + 3 * y; });
    SMOXImage& record = records[0];
    CDllMOX_SDKApp::GetStructureFromCRC(record, *CDllMOX_SDKApp::BuildCHeaderFromStructure(record));
    ASSERT_TRUE(MOX_RotateImage(record, 90));
    EXPECT_FALSE(CDllMOX_SDKApp::BuildCHeaderFromStructure(record)->modified);
    ++record.image.pixels.data()[0];
    EXPECT_TRUE(CDllMOX_SDKApp::BuildCHeaderFromStructure(record)->modified);
}

}  // namespace
}  // namespace odentra
