/*
 * Checks the code tables for teeth, unit programs, view orientation and sensor models against
 * values worked out or written down here. The tooth tests also write user settings, which the
 * conversions read back, so the same text gives different teeth as a test goes on. The order of
 * the Set calls is therefore part of what those tests check.
 */
#include <gtest/gtest.h>

#include "header/codes/sensor_models.h"
#include "header/codes/teeth.h"
#include "header/codes/unit_programs.h"
#include "platform/settings.h"
#include "records/image_record.h"

namespace odentra {
namespace {

// A failed ASSERT leaves this function but not the test that called it, which goes on with the old
// setting.
void Set(const std::string& setting, int32_t value) {
    ASSERT_TRUE(WriteSetting(SettingsPlace::User, "BELVIX\\QZ\\" + setting, "Value", value));
}

// The starting text tells a refused entry, which leaves "unchanged", from an entry that clears the
// number and gives an empty string.
std::string Stored(std::string_view typed) {
    CAnatToothNumber number{"unchanged"};
    number.FromDisplayNotation(typed);
    return number.GetNumber();
}

// The universal name of a tooth by arithmetic: the count runs round the mouth from the upper right.
std::string UniversalName(int quadrant, int position) {
    // Odd quadrants count down towards the midline and even ones up from it. Tooth 37 is 2 * 8 +
    // (9 - 7) = 18. Milk teeth have five to a quadrant and become letters: 55 is 0 + (6 - 5) = 1,
    // so A, and 85 is 15 + 5 = 20, so T.
    const int perQuadrant = quadrant <= 4 ? 8 : 5;
    const int count = (quadrant - 1) % 4 * perQuadrant +
                      (quadrant % 2 == 1 ? perQuadrant + 1 - position : position);
    if (quadrant > 4) return {static_cast<char>('A' + count - 1)};
    return (count < 10 ? "0" : "") + std::to_string(count);
}

TEST(Teeth, EveryToothSurvivesTheRecordInBothNotations) {
    for (const int universal : {0, 1}) {
        Set("ToothNotation", universal);
        for (int quadrant = 1; quadrant <= 8; ++quadrant) {
            for (int position = 1; position <= (quadrant <= 4 ? 8 : 5); ++position) {
                const std::string number = std::to_string(10 * quadrant + position);
                CAnatTeethList teeth;
                teeth.AddNumber(CAnatToothNumber{number});
                SMOXImage record;
                SaveTeethToStructure(teeth, record);
                EXPECT_EQ(record.toothNumbers[0].str(),
                          universal ? UniversalName(quadrant, position) : number);
                record.toothNumbers[2] = "11";  // Beyond the empty field that ends the list.
                CAnatTeethList loaded;
                LoadTeethFromStructure(record, loaded);
                EXPECT_EQ(loaded, teeth) << number;
            }
        }
    }
}

TEST(Teeth, DisplayedNotationWinsAndFollowsTheLanguageUnlessChosen) {
    EXPECT_EQ(Stored("18"), "18");
    // There is no quadrant 0, so 05 can be only a universal number: 9 - 4 = 5 makes it tooth 14.
    EXPECT_EQ(Stored("05"), "14");
    EXPECT_EQ(Stored("a"), "55");
    EXPECT_EQ(Stored("00"), "");
    EXPECT_EQ(Stored("118"), "unchanged");
    // From here 18, which is valid in both notations, is read as universal and becomes 37. 41 lies
    // above the universal 32 and keeps its two-digit meaning; 99 fits neither notation and is kept
    // as typed.
    Set("Language", 2);
    EXPECT_EQ(Stored("18"), "37");
    EXPECT_EQ(Stored("41"), "41");
    EXPECT_EQ(Stored("99"), "99");
    // An explicit notation overrides the one that the language implies.
    Set("ToothNotation", 0);
    EXPECT_EQ(Stored("18"), "18");
}

TEST(UnitPrograms, NameTheUnitAndTheRegion) {
    EXPECT_EQ(FindUnitProgram(309), 116);
    // Cut to 16 bits this code would be 1, so the lookup has to compare the full value.
    EXPECT_EQ(FindUnitProgram(65536 + 1), -1);
    EXPECT_EQ(GetUnitProgramModel(1000, 19), "Quenz 6481 Pano");
    EXPECT_EQ(GetUnitProgramModel(1, 19), "OP100");
    EXPECT_EQ(GetUnitProgramModel(5, 19), "");
    EXPECT_EQ(GetUnitProgramProductLine(1, 25), "4938-M");
    // The program and the unit lookup differ for the same 210, so one cannot stand in for the
    // other.
    EXPECT_EQ(GetUnitProgramManufacturer(210), "Instrumentarium");
    EXPECT_EQ(GetUnitManufacturer(210), "Belvix");
    EXPECT_EQ(GetUnitManufacturer(306), "Instrumentarium");
    EXPECT_EQ(GetUnitProgramRegionCode(197), "T-D8700");
    EXPECT_EQ(GetAnatomicRegionKind(GetUnitProgramRegionMeaning(5)), RegionKind{8});
    EXPECT_EQ(GetUnitProgramLaterality(29), 'R');
    EXPECT_EQ(GetUnitProgramSide(194), 'L');
}

// The letters are the DICOM patient directions, along the rows and then down the columns.
// Mirroring view 194 swaps A and P. In view 195 the angle turns the first direction: 360 gives the
// same as no turn, and -5 leans from R towards P, which 270 reaches in full.
TEST(Regions, CephalometricViewsGiveThePatientOrientation) {
    const struct {
        int view;
        bool left, mirrored;
        int degrees;
        ViewOrientation expected;
    } cases[] = {{192, false, true, 0, {"R", "F"}},    {193, false, false, 0, {"R", "F"}},
                 {194, true, true, 0, {"P", "F"}},     {194, true, false, 0, {"A", "F"}},
                 {195, false, true, 45, {"PL", "F"}},  {195, false, false, 360, {"R", "F"}},
                 {195, false, false, -5, {"PR", "F"}}, {195, false, false, 270, {"P", "F"}},
                 {196, false, false, 0, {"L", "P"}},   {1, false, true, 0, {"L", "F"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetOrientationByViewAngle(c.view, c.left, c.mirrored, c.degrees), c.expected)
            << c.view << ' ' << c.degrees;
    }
}

TEST(SensorModels, NameAndSubtypeGiveTheType) {
    for (int code = 1; code <= 15; ++code) {
        // These are the subtypes that go with each code: 15 for itself, 2 for codes 9 to 12 and 0
        // for the others.
        const int subType = code == 15 ? 15 : code >= 9 && code <= 12 ? 2 : 0;
        const SensorType type{code};
        EXPECT_EQ(GetSensorTypeFromModel(GetSensorModelName(type), subType), type) << code;
    }
    // A known name wins over subtype 15. With an unknown name subtype 15 still gives type 15,
    // while subtype 2 gives 0.
    EXPECT_EQ(GetSensorTypeFromModel("Quenz NSQ 3746", 15), SensorType{6});
    EXPECT_EQ(GetSensorTypeFromModel("nsq 1", 2), SensorType{0});
    EXPECT_EQ(GetSensorTypeFromModel("nsq 1", 15), SensorType{15});
}

}  // namespace
}  // namespace odentra
