/*
 * Checks the small value types that make up an image header: dates, UIDs, names, folders,
 * exposure, sensor and orientation. Most tests fill one object directly and compare its text or
 * fields with a literal. The procedure and sensor tests instead send values through an SMOXImage
 * record, change the record in between and load it again, which shows what loading accepts and
 * what it drops.
 */
#include <gmock/gmock.h>

#include <set>

#include "header/headers.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using testing::ElementsAre;

// The position of a text is its DateOrder: day first, month first, year-month-day, then
// year-day-month. The counter moves on in the last check of the loop, so parsing and formatting
// use the same order. Order 4 and the date 29 February 2021 both give empty text.
TEST(DateTime, ReadsAndWritesEveryOrder) {
    const CInfosDateTime date{1948, 3, 7};
    int order = 0;
    for (const char* text : {"07031948", "03071948", "19480307", "19480703"}) {
        CInfosDateTime parsed;
        parsed.ParseDate(text, DateOrder{order});
        EXPECT_EQ(parsed, date) << text;
        EXPECT_EQ(date.FormatDate(DateOrder{order++}), text);
    }
    EXPECT_EQ(date.FormatDate(DateOrder{4}), "");
    EXPECT_EQ((CInfosDateTime{2021, 2, 29}.FormatDate()), "");
    EXPECT_EQ((CInfosDateTime{2004, 12, 31, 1, 2, 3}.GetPackedValue()), 20041231010203);
}

// Missing minutes and seconds become zero, and a fraction is dropped. Hour 25 with minute 61 gives
// no time. The date is set first because FormatTime gives nothing without a valid one, as the last
// check shows.
TEST(DateTime, SecondsAreTheFifthAndSixthCharacters) {
    for (const auto& [text, expected] :
         {std::pair{"1015", "101500"}, {"101530.25", "101530"}, {"9", "090000"}, {"2561", ""}}) {
        CInfosDateTime moment{2020, 1, 1};
        moment.Parse("", text);
        EXPECT_EQ(moment.FormatTime(), expected) << text;
    }
    EXPECT_EQ((CInfosDateTime{0, 0, 0, 10, 15, 0}.FormatTime()), "");
}

TEST(Uid, MadeInATightLoopAreDistinctAndWellFormed) {
    std::set<std::string> uids;
    for (int i = 0; i < 1100; ++i) uids.insert(MakeSeriesUID());
    EXPECT_EQ(uids.size(), 1100u);
    // Each of the three last parts is 0 or a number without a leading zero, up to ten digits. The
    // longest result is 14 + 3 * 11 = 47 characters, within the 64 that DICOM allows.
    EXPECT_THAT(
        uids,
        testing::Each(testing::MatchesRegex(R"(1\.3\.761\.4\.57\.2(\.(0|[1-9][0-9]{0,9})){3})")));
    EXPECT_EQ(MakeDerivedUID(std::string(55, '1')), "");
    EXPECT_EQ(MakeImplementationClassUID("3.1.0"), "1.3.761.4.57.50.3.1.0");
    EXPECT_EQ(MakeImplementationClassUID("3.1 b"), "");
    // The fixed prefix with its dot takes 16 characters, so 48 more reach the limit of 64 exactly
    // and 49 give an empty result.
    EXPECT_EQ(MakeImplementationClassUID(std::string(48, '1')).size(), 64U);
    EXPECT_EQ(MakeImplementationClassUID(std::string(49, '1')), "");
}

TEST(PersonName, SplitsIntoAtMostFiveComponents) {
    SPersonName name;
    name.SetText("a^b^c^d^e^f");
    EXPECT_EQ(name.GetComponents(), (NameComponents{"a", "b", "c", "d", "e"}));
    name.SetText("Doe^John^^Dr");
    // The empty third part keeps its place, so Dr stays the fourth component.
    EXPECT_EQ(name.GetComponents(), (NameComponents{"Doe", "John", "", "Dr", ""}));
}

TEST(Patient, KeepsOnlyFoldersThatExist) {
    const Path folder = test::TestFolder();
    for (const char* name : {"own", "kept", "gone"}) create_directory(folder / name);
    CPatient patient;
    patient.SetImageDirectory("/");
    // An empty path is ignored and leaves the earlier folder in place.
    patient.SetImageDirectory("");
    EXPECT_EQ(patient.imageDirectory, "/");
    patient.SetImageDirectory(folder / "own/");
    // The list drops the patient's own folder, the empty entry and the second spelling of kept; a
    // trailing slash makes no difference. The own folder has to be set first for this.
    patient.SetDirectoryList(
        {folder / "own", folder / "kept/", "", folder / "kept", folder / "gone"});
    EXPECT_THAT(patient.directoryList, ElementsAre(folder / "kept", folder / "gone"));
    // The folder disappears after the list was set, so the check shows that copying a patient
    // filters the list again.
    remove(folder / "gone");
    EXPECT_THAT(CPatient{patient}.directoryList, ElementsAre(folder / "kept"));
}

// Of 40 codes the record keeps 32. Clearing entry 2 leaves 31 to load, and code 3 moves into its
// place. Loading replaces the 40 codes that the object still holds.
TEST(Procedure, RecordHoldsTheFirst32CodesAndLoadingClosesGaps) {
    CMPPS procedure;
    for (int i = 0; i < 40; ++i) procedure.procedureCodes.push_back({std::to_string(i), "", ""});
    SMOXImage record;
    SaveMPPSToStructure(procedure, record);
    record.procedureCodes[2] = {};
    LoadMPPSFromStructure(record, procedure);
    ASSERT_EQ(procedure.procedureCodes.size(), 31u);
    EXPECT_EQ(procedure.procedureCodes[2].codeValue.str(), "3");
}

TEST(ImageInfo, CommentFitsTheRecord) {
    CInfosImage info;
    info.SetComment(std::string(12000, 'x'));
    EXPECT_EQ(info.comment.size(), 10240u);
}

TEST(Equipment, ListsTheModuleVersionsOfADriverLibrary) {
    // Fields are separated by # and each entry ends with a backslash. An empty version still keeps
    // its field, as in the Firmware entry.
    EXPECT_EQ(GetAcquisitionModuleVersions(VERSION_LIBRARY),
              "A driver wit#1.2#2019#Acquisition Software Module\\"
              "Firmware##2020#Acquisition Software Module\\");
    EXPECT_EQ(GetAcquisitionModuleVersions("NoSuchDriver.dll"), std::nullopt);
}

TEST(Exposure, Texts) {
    // Voltage and current are in hundredths, so 6550 gives 65.5KV. A time of 1000 stays in
    // milliseconds, while 1500 is written as 1.5s.
    EXPECT_EQ((CInfosExp{7000, 800, 1000}.GetText()), "70KV 8mA 1000ms");
    EXPECT_EQ((CInfosExp{6550, 630, 1500}.GetText()), "65.5KV 6.3mA 1.5s");
    EXPECT_EQ(CInfosExp{}.GetText(), std::nullopt);
    EXPECT_EQ((CInfosExp{0, 0, 0, 1.5f, 2.25f, DoseUnit::Length}.GetDoseText()), "2.25 mGy.mm");
    EXPECT_EQ((CInfosExp{0, 0, 0, 0, 2.25f, DoseUnit::Area}.GetDoseText()), std::nullopt);
    // Room for four characters and the terminator: the text is cut after 70KV, and the call still
    // reports success.
    char buffer[5];
    EXPECT_TRUE((CInfosExp{7000, 800, 125}.GetTextBuffer(buffer)));
    EXPECT_STREQ(buffer, "70KV");
}

TEST(Sensor, PairIsTakenOnlyWhenItsCheckValuesMatch) {
    CInfosNsq sensor;
    sensor.SetSensorPair(0xFE12, 0x0334);
    SMOXImage record;
    sensor.SaveToStructure(record);
    CInfosNsq loaded;
    loaded.LoadFromStructure(record);
    EXPECT_EQ(loaded.GetSensorPair(), (SensorPair{0xFE12, 0x0334}));
    // The object still holds the valid pair from the first load, so a load with a wrong sum has to
    // clear it and not just skip it.
    ++record.sensorPairSum;
    loaded.LoadFromStructure(record);
    EXPECT_FALSE(loaded.IsPairValid() || loaded.GetSensorPair().IsSet());
}

TEST(Orientation, RotationWrapsOnceAndOnlyUpwards) {
    CInfosOrient orientation;
    // These refused turns must leave the angle at 0. The accepted ones then add up to 270 + 180 =
    // 450, which wraps to 90.
    EXPECT_FALSE(orientation.Rotate(45) || orientation.Rotate(-90) || orientation.Rotate(720));
    EXPECT_TRUE(orientation.Rotate(270) && orientation.Rotate(180));
    EXPECT_EQ(orientation.rotationAngle, 90);
}

TEST(Corners, MoveWithTheImage) {
    const auto turned = [](int degrees) {
        CInfosCorners corners{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
        corners.Rotate(degrees);
        return corners.Coordinates();
    };
    // A quarter turn moves the corners and swaps their coordinates: the first place takes the old
    // third corner, 5 6, as 6 5. A half turn reverses the order of the corners without swapping.
    EXPECT_THAT(turned(90), ElementsAre(6, 5, 2, 1, 8, 7, 4, 3));
    EXPECT_THAT(turned(180), ElementsAre(7, 8, 5, 6, 3, 4, 1, 2));
    EXPECT_THAT(turned(270), ElementsAre(4, 3, 8, 7, 2, 1, 6, 5));
    // A corner with one coordinate at 0 still counts as present, and after the flip exactly one
    // bit is set.
    CInfosCorners one{.topRight = {0, 5}};
    one.FlipTopBottom();
    EXPECT_EQ(one.PresenceBits(), 1);
}

}  // namespace
}  // namespace odentra
