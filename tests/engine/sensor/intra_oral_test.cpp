#include <gtest/gtest.h>

#include "engine/devices/cr/external_tool_image.h"
#include "engine/devices/cr/plate_image.h"
#include "engine/devices/sensor/byte_sensors.h"
#include "engine/devices/sensor/sensor_classes.h"
#include "platform/settings.h"
#include "support/grey_images.h"
#include "support/image_records.h"
#include "support/sandbox.h"

namespace odentra::test {
namespace {

using Entries = std::vector<int>;

template <typename T>
Entries EntriesAt(const CTVector<T>& lut, Entries levels) {
    for (int& level : levels) level = lut[level];
    return levels;
}

SImage TwoPlateaus(int bits, uint32_t left, uint32_t right) {
    return MakeGreyPixels(128, 128, bits, [=](int x, int) { return x < 64 ? left : right; });
}

TEST(IntraOralTest, CurvesFollowTheirClosedForms) {
    const CucNSQ9 nsq9{4, 4, {100, 3900}};
    EXPECT_EQ(EntriesAt(*nsq9.PresetLut(1), {100, 150, 200}), (Entries{44, 108, 201}));
    EXPECT_EQ(EntriesAt(*nsq9.PresetLut(2), {100, 150, 200}), (Entries{27, 71, 169}));

    SImage source = TwoPlateaus(12, 200, 3000);
    CusNSQ1 nsq1{source};
    ASSERT_TRUE(nsq1.BuildLuts(200, 3000));
    EXPECT_EQ(EntriesAt(*nsq1.PresetLut(1), {1000, 2000, 3000, 4000}), (Entries{7, 43, 119, 241}));
    EXPECT_EQ(EntriesAt(*nsq1.PresetLut(2), {1000, 2000, 3000, 4000}), (Entries{1, 17, 80, 234}));

    source = TwoPlateaus(12, 500, 3000);
    CusNSQ0 nsq0{source, {}, SensorType::Nsq5827, false};
    ASSERT_TRUE(nsq0.BuildLuts(500, 3000));
    EXPECT_EQ(EntriesAt(*nsq0.PresetLut(1), {1750, 3000, 3500, 4095}),
              (Entries{49, 239, 250, 255}));

    source = TwoPlateaus(12, 0, 0);
    EXPECT_EQ(EntriesAt(CusQuil{source}.PlateLut(), {75, 76, 1000, 3805}),
              (Entries{0, 14, 2721, 4095}));
}

TEST(IntraOralTest, RefusedCurveShowsThePlainStretch) {
    SImage source = TwoPlateaus(8, 50, 100);
    const CucNSQ9 raw{source, {0, 3900}};
    for (const int setting : {kFirstPreset, kSecondPreset}) {
        CucNSQ9 shown{128, 128};
        ASSERT_TRUE(raw.ApplySensorSetting(shown, setting));
        EXPECT_EQ(shown.Pixels()[0][0], 0);
        EXPECT_EQ(shown.Pixels()[0][127], 255);
    }
}

TEST(IntraOralTest, WrongDepthLeavesThePixelsWithTheSource) {
    SImage source = TwoPlateaus(8, 50, 100);
    EXPECT_FALSE(CreateSensorImage(source, {.type = SensorType::Nsq5827}));
    EXPECT_TRUE(source.HasPixels());
}

TEST(IntraOralTest, OnlyAWholeResultOfTheToolCounts) {
    const Path folder = TestFolder() / "a \"b\" $(c)";
    std::filesystem::create_directory(folder);
    const std::pair<std::string, bool> cases[]{
        {R"(test "$3 $4 $5 $6 $7" = "2 128 128 0.025 1" && head -c 32780 /dev/zero >"$2")", true},
        {R"(head -c 32780 /dev/zero >"$2"; exit 1)", false},
        {R"(cp "$1" "$2")", false},
        {"true", false}};
    for (const auto& [script, succeeds] : cases) {
        SCOPED_TRACE(script);
        const Path tool = WriteTestFile("tool", "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        ASSERT_TRUE(WriteSetting(SettingsPlace::Machine, "ZTV\\Nevra", "NoctraProcPath", tool));
        SImage source = TwoPlateaus(12, 95, 95);
        CusCRIONevra raw{source, {0.025, 0.025}, InversionMode::AfterRun, folder};
        CusCRIONevra shown{raw, {}};
        raw.SetExtension(0);

        EXPECT_EQ(raw.RunExternal(shown, 2), succeeds);
        EXPECT_EQ(shown.Pixels()[0][0], succeeds ? 4095 : 4000);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

}  // namespace
}  // namespace odentra::test
