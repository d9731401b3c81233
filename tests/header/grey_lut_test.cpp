/*
 * Turns parameters, a display window or a stored list of values into a grey curve and compares
 * single entries, lengths and flags with known results. TableOf reads a LUT at a chosen length,
 * and Stored builds one from explicit values. The last two tests tie a LUT to a device object and
 * change that object's mode, which must reset the LUT's settings.
 */
#include "header/metadata/grey_lut.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace odentra {
namespace {

using Parameters = CInfosLUTGray::Parameters;
using Table = std::vector<uint16_t>;

Table TableOf(const CInfosLUTGray& lut, size_t entries) {
    Table table(entries);
    lut.GetTable(table);
    return table;
}

CInfosLUTGray Stored(const Table& values) {
    CInfosLUTGray lut;
    lut.SetTable(values);
    return lut;
}

TEST(GreyLut, CurveFollowsItsParameters) {
    // Brightness is added before contrast turns the curve about 127.5. With brightness 20 and
    // contrast -64 the slope is 0.5, so entry 0 gives (0 + 20 - 127.5) * 0.5 + 127.5 = 73.75,
    // rounded to 74. In the last case the set tableSize leaves brightness and gamma without
    // effect.
    const std::pair<Parameters, Table> cases[] = {
        {{}, {0, 64, 128, 192, 255}},
        {{.inverted = true}, {255, 191, 127, 63, 0}},
        {{.gamma = 48}, {0, 17, 45, 100, 255}},
        {{.gamma = -48}, {0, 157, 211, 238, 255}},
        {{.gamma = -500}, {255, 255, 255, 255, 255}},
        {{.contrast = 64}, {0, 1, 129, 255, 255}},
        {{.brightness = 20, .contrast = -64}, {74, 106, 138, 170, 201}},
        {{.brightness = 99, .gamma = 99, .tableSize = 4096}, {0, 64, 128, 192, 255}},
    };
    for (const auto& [parameters, expected] : cases) {
        const auto curve = CInfosLUTGray{parameters}.Get8BitLUT();
        EXPECT_EQ((Table{curve[0], curve[64], curve[128], curve[192], curve[255]}), expected);
    }
    EXPECT_EQ(TableOf(CInfosLUTGray{Parameters{.brightness = 10}}, 4096)[1000], 1160);
}

TEST(GreyLut, CurveNeverFalls) {
    for (int gamma = -128; gamma < 128; ++gamma) {
        const Table curve = TableOf(CInfosLUTGray{Parameters{.gamma = gamma}}, 256);
        EXPECT_TRUE(std::is_sorted(curve.begin(), curve.end())) << gamma;
    }
}

TEST(GreyLut, StoredTableIsResampled) {
    EXPECT_EQ(TableOf(Stored({0, 1, 2, 3}), 8), (Table{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(TableOf(Stored({0, 1, 2, 3}), 2), (Table{0, 1}));
    // Values are scaled along with the length: 100 becomes 100 * 8 / 4 = 200, which is cut to the
    // highest index, 7.
    EXPECT_EQ(TableOf(Stored({0, 100, 200, 300}), 8), (Table{0, 7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(TableOf(Stored({0, 1, 2}), 8), (Table{0, 1, 2, 3, 4, 5, 5, 5}));
}

TEST(GreyLut, FallingTableIsSavedWithoutTheNegativeFlag) {
    CInfosLUTGray lut = Stored({0, 10, 40});
    lut.Invert();
    // Inversion subtracts from the table's peak, so the middle entry becomes 40 - 10 = 30.
    EXPECT_EQ(TableOf(lut, 3), (Table{40, 30, 0}));
    EXPECT_TRUE(lut.IsInverted());
    SLutBlock block;
    lut.SaveToStructure(block);
    EXPECT_FALSE(block.negative || block.lutParametric);
    EXPECT_EQ(block.lutTable.size(), 256u);
}

TEST(GreyLut, ConvertsToAndFromAWindow) {
    using Window = CInfosLUTGray::Window;
    const CInfosLUTGray narrow{1024, 1024, 4096, true};
    EXPECT_EQ(narrow.GetParameters(), (Parameters{64, 96, 0, true}));
    EXPECT_EQ(narrow.GetWindow(4096), (Window{1024, 1024, true}));
    const CInfosLUTGray wide{2048, 8192, 4096, false};
    EXPECT_EQ(wide.GetParameters(), (Parameters{0, -64}));
    // The third member is true for a parametric curve, inverted or not, and false for the stored
    // table below.
    EXPECT_EQ(wide.GetWindow(4096), (Window{2048, 8192, true}));
    EXPECT_EQ(Stored({1}).GetWindow(4096), (Window{2047, 4096, false}));
}

TEST(GreyLut, PanoramicModeChangeResetsAllButTheInversion) {
    CInfosPanoProcess process;
    {
        CInfosLUTGrayPano lut{process};
        // The gamma of 30 is not taken over because the mode decides it: 48 in mode 0, 0 in mode
        // 2.
        lut.SetParameters({10, 20, 30, true});
        EXPECT_EQ(lut.GetGamma(), 0);
        process.ChangeProcessingMode(0);
        EXPECT_EQ(lut.GetParameters(), (Parameters{0, 0, 48, true}));
        process.ChangeProcessingMode(2);
        EXPECT_EQ(lut.GetGamma(), 0);
    }
    process.ChangeProcessingMode(1);  // The listener has left.
}

TEST(GreyLut, OnlyTheSensorModesLowBitsResetIt) {
    CInfosNsq sensor;
    sensor.SetSensorMode(0x23);
    CInfosLUTGrayNsq lut{sensor};
    lut.SetContrast(30);
    sensor.SetSensorMode(0x13);
    // The temporary copy has no tie to lut, so its mode 5 resets nothing.
    CInfosNsq{sensor}.SetSensorMode(5);
    EXPECT_EQ(lut.GetContrast(), 30);
    sensor.SetSensorMode(4);
    EXPECT_EQ(lut.GetContrast(), 0);
    EXPECT_EQ(sensor.GetSensorMode(true), 0x14);
}

}  // namespace
}  // namespace odentra
