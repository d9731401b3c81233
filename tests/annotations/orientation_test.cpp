// Measurements from the engine's turns and mirrorings through to what is drawn.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "annotations/display_annotations.h"
#include "annotations/scene.h"
#include "engine/entry_points.h"
#include "header/codes/sensor_models.h"
#include "support/image_records.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;

constexpr int kMirror = 0;

// Pixels of 0.1 x 0.2 mm, so that a size taken from the wrong axis is out by a factor of two.
ImageRecords MeasuredImage(ImageType type) {
    auto records = MakeRecord(type, 500, 400, 12, [](int x, int y) { return x + y; });
    SMOXImage& record = records[0];
    record.modelName = GetSensorModelName(SensorType::Nsq1);
    record.measurePixelSizeX = record.pixelSizeX = 0.1;
    record.measurePixelSizeY = record.pixelSizeY = 0.2;
    SDrawingRecord metricCircle = CircleDrawing({400, 300}, 3);
    metricCircle.radiusInMillimetres = true;
    record.annotations =
        Drawings({Drawing(DrawingType::MeasuredLine, {{100, 100}, {130, 120}}),
                  Drawing(DrawingType::Angle, {{210, 200}, {210, 210}, {200, 200}}),
                  CircleDrawing({300, 100}, 20), metricCircle,
                  ImplantDrawing({100, 250}, 4, 12, std::atan2(3, 4))});
    return records;
}

void ExpectShown(const SMOXImage& record, const CTopList& outline, double zoom) {
    RecordingContext dc;
    const Rect display{0, 0, Round(record.image.width * zoom), Round(record.image.height * zoom)};
    ASSERT_TRUE(MOX_DisplayAnnotations(record, dc, display));
    EXPECT_THAT(dc.Texts(), ElementsAre("5.0", "63", "4.0", "6.0"));
    EXPECT_EQ(dc.OfKind(Primitive::Kind::Ellipse).at(0).box.Width(), 40 * zoom + 1);
    const CTopList drawn = dc.OfKind(Primitive::Kind::Polygon).at(0).points;
    ASSERT_EQ(drawn.size(), outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        EXPECT_NEAR(drawn[i].x, outline[i].x * zoom, 0.5) << "corner " << i;
        EXPECT_NEAR(drawn[i].y, outline[i].y * zoom, 0.5) << "corner " << i;
    }
}

// Moves the outline as the pixels of an image of this size move.
void Follow(CTopList& outline, Size size, int step) {
    if (step == kMirror) {
        for (Point& corner : outline) corner.x = size.width - corner.x;
        // The corners keep their sense of rotation, so left and right change places.
        std::reverse(outline.begin(), outline.begin() + 2);
        std::reverse(outline.begin() + 2, outline.end());
    }
    for (int turned = 0; turned < step; turned += 90) {
        for (Point& corner : outline) corner = {size.height - corner.y, corner.x};
        size = {size.height, size.width};
    }
}

TEST(Measurement, SurvivesTheEnginesTurnsAndMirroringsOnOblongPixels) {
    for (const ImageType type : {ImageType::Sensor, ImageType::CR}) {
        auto records = MeasuredImage(type);
        SMOXImage& record = records[0];
        // 40 x 60 pixels, tapered by 10, at a cosine of 0.8 and a sine of 0.6.
        CTopList outline{{66, 238}, {98, 214}, {128, 254}, {126, 268}, {110, 280}, {96, 278}};
        ExpectShown(record, outline, 1);
        int count = 0;
        for (const int step : {90, kMirror, 90, 180, 270, kMirror, 180, 270, kMirror, 90}) {
            SCOPED_TRACE(++count);
            Follow(outline, {record.image.width, record.image.height}, step);
            ASSERT_TRUE(step == kMirror ? MOX_MirrorImage(record) : MOX_RotateImage(record, step));
            for (const double zoom : {1.0, 3.0}) ExpectShown(record, outline, zoom);
        }
    }
}

}  // namespace
}  // namespace odentra::test
