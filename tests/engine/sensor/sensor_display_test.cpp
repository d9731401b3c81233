// From a sensor's record to its picture and its exposure state.

#include <gtest/gtest.h>

#include <cstring>

#include "engine/application.h"
#include "engine/devices/sensor/byte_sensors.h"
#include "engine/devices/sensor/sensor_classes.h"
#include "engine/devices/sensor/word_sensors.h"
#include "support/image_records.h"

namespace odentra::test {
namespace {

constexpr int kSide = 128;
constexpr int kLastSensorType = 15;

int BitsOf(SensorType type) { return type <= SensorType::Nsq9HR ? 8 : 12; }

// Three upright plateaus, of 1000, 2000 and 3000 in 12-bit levels.
ImageRecords SensorRecord(SensorType type, int bits, SensorPair pair, int side = kSide) {
    auto records = MakeRecord(ImageType::Sensor, side, side, bits,
                              [=](int x, int) { return (1 + 3 * x / side) * 1000 >> (12 - bits); });
    SMOXImage& record = records[0];
    record.modelName = GetSensorModelName(type);
    for (const int subType : {0, 2, 15}) {
        if (GetSensorTypeFromModel(record.modelName, subType) != type) continue;
        record.deviceSubType = subType;
        break;
    }
    CInfosNsq sensor;
    sensor.SetSensorPair(pair.first, pair.second);
    sensor.SaveToStructure(record);
    return records;
}

Picture Shown(ImageRecords& records, int setting, int kind) {
    records[0].sensorMode = setting;
    SetFilterKind(records[0], kind);
    return PictureOf(records);
}

TEST(SensorDisplayTest, EverySensorShowsEverySettingAndKind) {
    for (int code = 1; code <= kLastSensorType; ++code) {
        const SensorType type{code};
        auto records = SensorRecord(type, BitsOf(type), {100, 3900});
        ASSERT_EQ(SensorSetupOf(records[0]).type, type);
        const Picture first = Shown(records, 0, 0);
        for (const int setting : {0, 1, 2, 7}) {
            SCOPED_TRACE(testing::Message() << "type " << code << ", setting " << setting);
            const Picture plain = Shown(records, setting, 0);
            ASSERT_EQ(plain.width, kSide);
            EXPECT_LT(plain.At(20, 64), plain.At(64, 64));
            EXPECT_LT(plain.At(64, 64), plain.At(108, 64));
            const bool hasPresets = type >= SensorType::Nsq9HS;
            if (IsPreset(setting)) {
                EXPECT_EQ(plain == first, !hasPresets);
            }
            for (const int kind : {2, 3}) {
                const Picture filtered = Shown(records, setting, kind);
                EXPECT_EQ(filtered.width, kSide);
                EXPECT_FALSE(filtered == plain) << "kind " << kind;
            }
            EXPECT_TRUE(Shown(records, setting, 0) == plain);
        }
        EXPECT_TRUE(Shown(records, 0, 0) == first);
    }
}

TEST(SensorDisplayTest, TinyImagesAndWildCornersAreShown) {
    for (int code = 1; code <= kLastSensorType; ++code) {
        for (const int side : {1, 5, 13, 61}) {
            const SensorType type{code};
            auto records = SensorRecord(type, BitsOf(type), {65000, 65535}, side);
            records[0].corners = {INT32_MAX, INT32_MAX, -5, 9, INT32_MIN, 1, 3, 1000};
            EXPECT_TRUE(CDllMOX_SDKApp::GetExposureState(records[0]));
            for (const int setting : {0, 1, 2, 7}) {
                EXPECT_EQ(Shown(records, setting, 0).width, side) << code << " " << setting;
                // A filter may refuse so few pixels, but has to stay inside them.
                for (const int kind : {2, 3}) Shown(records, setting, kind);
            }
        }
    }
}

TEST(SensorDisplayTest, AbsentPairForcesThePlainStretch) {
    auto records = SensorRecord(SensorType::Nsq5827, 12, {});
    const Picture plain = Shown(records, 0, 0);
    EXPECT_TRUE(Shown(records, 2, 0) == plain);
    EXPECT_EQ(records[0].sensorMode, 0);
}

TEST(SensorDisplayTest, PixelsThatTheSensorCannotHaveMadeAreRefused) {
    ImageRecords cases[]{
        SensorRecord(SensorType::Nsq5827, 8, {}), SensorRecord(SensorType::Nsq1, 8, {}),
        SensorRecord(SensorType::Nsq2, 12, {}), SensorRecord(SensorType::Unknown, 12, {}),
        SensorRecord(SensorType::Nsq2, 8, {})};
    cases[4][0].image = std::move(*SImageCreate(kSide, kSide, 3, 8));
    for (ImageRecords& records : cases) {
        EXPECT_FALSE(CDllMOX_SDKApp::GetExposureState(records[0]));
        EXPECT_TRUE(PictureOf(records).IsEmpty());
    }
}

TEST(SensorExposureTest, RatioIsHowFarTheDarkestLevelHasGoneTowardsTheReference) {
    constexpr float kPlain = 3095.0F / 3895;
    const std::tuple<SensorType, SensorPair, float, int> cases[]{
        {SensorType::Nsq5827, {200, 4000}, kPlain, 1},
        {SensorType::Nsq4271, {200, 4000}, (kPlain - 0.5F) * 1.5F + 0.25F, 1},
        {SensorType::Nsq5827, {200, 2500}, kPlain, 2},
        {SensorType::Nsq1, {200, 4000}, 3095.0F / 4095, 1},
        {SensorType::Nsq5827, {4095, 4095}, 1, 2}};
    for (const auto& [type, pair, ratio, exposureClass] : cases) {
        auto records = SensorRecord(type, 12, pair);
        SMOXImage& record = records[0];
        const auto before = SImageDuplicate(record.image);
        ASSERT_TRUE(CDllMOX_SDKApp::GetExposureState(record));
        EXPECT_FLOAT_EQ(record.exposureIndicator1, ratio);
        EXPECT_EQ(record.exposureIndicator2, exposureClass);
        EXPECT_EQ(
            std::memcmp(record.image.pixels.data(), before->pixels.data(), before->ByteCount()), 0);

        record.imageType = ImageType::CRIntraOral;
        EXPECT_FALSE(CDllMOX_SDKApp::GetExposureState(record));
        EXPECT_EQ(record.exposureIndicator2, 0);
    }
}

TEST(SensorImageTest, PyramidDetailOvershootsAnEdge) {
    SImage source = MakeGreyPixels(36, 36, 8, [](int x, int) { return x < 18 ? 100 : 130; });
    CucNSQ1 image{source};
    ASSERT_TRUE(image.EnhancePyramidDetail());
    const auto row = image.Pixels()[18];
    EXPECT_EQ(std::vector<int>(row.begin() + 8, row.begin() + 28),
              (std::vector{97,  94,  90,  74,  57,  40,  57,  74,  90,  97,
                           133, 140, 156, 173, 190, 173, 156, 140, 136, 133}));
}

TEST(SensorImageTest, WindowLeavesOutOnlyASmallBrightCluster) {
    // Tissue on the levels 1000 to 1199, and so many rows of metal on 3900 to 3909.
    for (const auto& [metalRows, high] : {std::pair{20, 1200U}, {80, 3909U}}) {
        const int rows = metalRows;
        SImage source = MakeGreyPixels(
            200, 200, 12, [=](int x, int y) { return y < rows ? 3900 + x % 10 : 1000 + x; });
        const CusNSQus image{source, {}};
        const LevelWindow window = image.ComputeLutWindow({0, 0, 200, 200}, {}, 40);
        EXPECT_EQ(window.low, 1000U);
        EXPECT_EQ(window.high, high);
    }
}

TEST(SensorImageTest, CutCornerStaysOutOfTheWindowAlsoWhenMirrored) {
    SImage source = MakeGreyPixels(
        kSide, kSide, 12, [](int x, int y) { return x + y < 80 ? 4000 : 1000 + y % 2 * 1000; });
    CusNSQ0 image{source, {}, SensorType::Nsq5827, false};
    EXPECT_EQ(image.Maximum(), 4000);
    CInfosCorners corners;
    corners.LoadFromStructure(std::array<int32_t, 8>{90, 90});
    ASSERT_TRUE(image.SetCorners(corners));
    EXPECT_EQ(image.Maximum(), 2000);
    image.Mirror();
    image.Flip();
    image.ComputeRange();
    EXPECT_EQ(image.Maximum(), 2000);
}

}  // namespace
}  // namespace odentra::test
