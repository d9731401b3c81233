/*
 * Tests the lookup of teeth between notations and codes, and the sequence items built from
 * headers, teeth and tables. Many item tests compare whole byte strings: Written serialises an
 * item, and the expected bytes are put together element by element in the same encoding, explicit
 * or implicit. The order and padding of elements therefore count as much as their values.
 */
#include <numeric>

#include "dicom/item_builders.h"
#include "dicom/tooth_codes.h"
#include "dicom_fixture.h"
#include "header/headers.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const DicomBytes& x = kExplicitBytes;

// Builds the three elements of a code item in ascending tag order, in the encoding of the given
// bytes.
std::string Code(const DicomBytes& b, const char* value, const char* scheme, const char* meaning) {
    return b.Text({8, 0x100}, "SH", value) + b.Text({8, 0x102}, "SH", scheme) +
           b.Text({8, 0x104}, "LO", meaning);
}

TEST(ToothCodes, EveryNotationFindsItsColumn) {
    using enum ToothLookup;
    // Deciduous 55 and permanent 15 share row 3, and the flag is true for the permanent tooth.
    // Rows count from 0, so the Universal number 17 is row 16.
    EXPECT_EQ(FindToothRow("55", TwoDigit), (ToothMatch{3, false}));
    EXPECT_EQ(FindToothRow("15", TwoDigit), (ToothMatch{3, true}));
    EXPECT_EQ(FindToothRow("T-54650", Snomed), (ToothMatch{3, false}));
    EXPECT_EQ(FindToothRow("A", Universal), (ToothMatch{3, false}));
    EXPECT_EQ(FindToothRow("17", UniversalPermanent), (ToothMatch{16, true}));
    EXPECT_FALSE(FindToothRow("A", UniversalPermanent));
    EXPECT_FALSE(FindToothRow("15", TwoDigitDeciduous));
    EXPECT_FALSE(FindToothRow("15", ToothLookup{9}));
    EXPECT_EQ(GetToothNumber(28, TwoDigitDeciduous), "85");
    EXPECT_EQ(GetToothNumber(28, UniversalDeciduous), "T");
    EXPECT_EQ(GetToothNumber(28, Universal), "29");
}

TEST(ToothCodes, SideJawAndGroup) {
    // Groups run from the patient's right to the left, whatever the jaw: 0 and 1 on the right, 2
    // in front, 3 and 4 on the left. 99 is no tooth, so side and jaw read B and there is no group.
    const std::tuple<const char*, char, char, std::optional<int>> cases[]{
        {"16", 'R', 'H', 0}, {"13", 'R', 'H', 1},
        {"51", 'R', 'H', 2}, {"62", 'L', 'H', 2},
        {"75", 'L', 'D', 3}, {"38", 'L', 'D', 4},
        {"84", 'R', 'D', 1}, {"99", 'B', 'B', std::nullopt},
    };
    for (const auto& [number, side, jaw, group] : cases) {
        EXPECT_EQ(GetToothSide(number, ToothLookup::TwoDigit), side) << number;
        EXPECT_EQ(GetToothJaw(number), jaw) << number;
        EXPECT_EQ(GetToothGroup(number, ToothLookup::TwoDigit), group) << number;
    }
    EXPECT_EQ(GetPatientOrientation(1, false), "AL");
    EXPECT_EQ(GetPatientOrientation(3, true), "AR");
    EXPECT_EQ(GetPatientOrientation(5, false), "");
}

TEST(ToothCodes, TypeRegionAndSideSelectRows) {
    // The rows are Universal teeth 3, 14, 19 and 30, one in each quadrant; the maxilla and side R
    // leave just the first.
    EXPECT_THAT(FindToothRowsByCodes("T-5100A", "T-D1213", 'B'), ElementsAre(2, 13, 18, 29));
    EXPECT_THAT(FindToothRowsByCodes("T-5100A", "T-11170", 'R'), ElementsAre(2));
    EXPECT_THAT(FindToothRowsByCodes("T-51007", "T-11180", 'B'), ElementsAre(21, 26));
    // This type gives a single row, the first of a quadrant's eight: 0, 8 or 24.
    EXPECT_THAT(FindToothRowsByCodes("T-5100D", "T-D1217", 'B'), ElementsAre(0));
    EXPECT_THAT(FindToothRowsByCodes("T-5100D", "T-D1217", 'L'), ElementsAre(8));
    EXPECT_THAT(FindToothRowsByCodes("T-5100D", "T-11180", 'B'), ElementsAre(24));
    EXPECT_THAT(FindToothRowsByCodes("T-5100A", "T-11100", 'B'), IsEmpty());
}

TEST(Items, EveryToothComesBackFromAFile) {
    CAnatTeethList teeth;
    CElementSQ structures{Type1, tags::kPrimaryAnatomicStructureSequence, {.implicitVr = true}};
    for (int quadrant = 1; quadrant <= 8; ++quadrant) {
        // Quadrants 1 to 4 have eight permanent teeth and 5 to 8 five deciduous ones: 4 * 8 + 4 *
        // 5 = 52.
        for (int position = 1; position <= (quadrant <= 4 ? 8 : 5); ++position) {
            const CAnatToothNumber tooth{std::to_string(10 * quadrant + position)};
            teeth.AddNumber(tooth);
            structures.AddItem(CElementSQDent{tooth, true});
        }
    }
    CAnatTeethList read;
    OpenBytes(kImplicitBytes.WholeFile(Written(structures))).ReadToothNumbers(read);
    EXPECT_EQ(read.size(), 52);
    EXPECT_EQ(read, teeth);

    EXPECT_EQ(Written(CElementSQDent{CAnatToothNumber{"74"}, false}, false),
              Code(x, "T-54790", "SNM3", "Deciduous mandibular left first molar tooth"));
}

TEST(Items, RegionComesFromTeethKindOrProgram) {
    using enum ImageType;
    const std::string jaw = Code(x, "T-D1213", "SNM3", "Jaw Region");
    const std::string maxilla = Code(x, "T-11170", "SNM3", "Maxilla");
    const std::string hand = Code(x, "T-D8700", "SNM3", "Hand");
    // The panoramic cases show the precedence: with kind 0 the program number decides, while kind
    // 7 gives a hand in spite of it. An empty string stands for an item that is not present.
    const struct {
        ImageType type;
        std::vector<const char*> teeth;
        int kind;
        std::string item;
    } cases[]{
        {IntraOral, {"11", "21"}, 0, maxilla},
        {Sensor, {"11", "41", "42"}, 0, jaw},
        {CRIntraOral, {}, 7, ""},
        {Camera, {"11", "41"}, 7, maxilla},
        {VisibleLight, {}, 1, jaw},
        {Panoramic, {}, 0, Code(x, "T-22000", "SNM3", "Paranasal sinus")},
        {Cephalometric, {}, 0, hand},
        {Panoramic, {}, 7, hand},
        {ExtraOral, {"11"}, 0, ""},
        {CR, {}, 10, ""},
        {Scanned, {"11"}, 7, ""},
    };
    for (const auto& [type, teeth, kind, expected] : cases) {
        const auto header = CreateHeader(type);
        header->imageType = type;
        header->region.kind = RegionKind{kind};
        for (const char* number : teeth) header->teeth.AddNumber(CAnatToothNumber{number});
        // The cast gives null for other header classes, which carry no such program.
        if (auto* pano = dynamic_cast<CHeaderPano*>(header.get())) pano->pano.programNumber = 10;
        if (auto* ceph = dynamic_cast<CHeaderCeph*>(header.get())) ceph->ceph.unitProgramCode = 197;

        const CElementSQAnatomicRegion item{*header, false};
        EXPECT_EQ(Written(item, false), expected) << static_cast<int>(type);
        EXPECT_EQ(item.IsPresent(), !expected.empty());
    }
}

TEST(Items, EquipmentKeepsTheLastWholeEntry) {
    CHeaderCeph header;
    header.equipment.manufacturer = "Maker";
    // Backslashes part the entries and # their fields. C has three fields instead of four, so B is
    // the last whole entry.
    header.equipment.moduleVersions = "A#1#2#first\\B#3#4#final\\C#5#";
    EXPECT_EQ(CElementSQContributingEquipment(header, true).GetItemLength(), 0);

    header.imageType = ImageType::Cephalometric;
    const DicomBytes& b = kImplicitBytes;
    const std::string purpose = Code(b, "109101", "DCM", "Acquisition Equipment");
    // The s suffix keeps the NUL that pads the five letters of "final" to an even length.
    EXPECT_EQ(Written(CElementSQContributingEquipment{header, true}, false),
              b.Text({8, 0x70}, "LO", "Maker") + b.Text({8, 0x1090}, "LO", "B") +
                  b.Text({0x18, 0x1020}, "LO", "3#4") + b.Text({0x18, 0xA003}, "ST", "final\0"s) +
                  b.Element({0x40, 0xA170}, "SQ", b.Item(purpose)));
}

TEST(Items, RequestAndSourceImage) {
    const CMPPS procedure{.scheduledStepDescription = "Bitewing",
                          .scheduledStepID = "S1",
                          .requestedProcedureID = "R1"};
    EXPECT_EQ(Written(CElementSQRequestAttributes{procedure, false}, false),
              x.Text({0x40, 7}, "LO", "Bitewing") + x.Text({0x40, 9}, "SH", "S1") +
                  x.Text({0x40, 0x1001}, "SH", "R1"));

    // Both UID elements must exist even for a type without a class, as value() throws otherwise;
    // the class UID is then empty and the status Unsupported.
    const auto classOf = [](ImageType type, bool forPresentation, bool endoscopic) {
        const CElementSQSourceImage item{"1.2", type, forPresentation, false, endoscopic};
        EXPECT_EQ(item.FindAs<CElementUIMultiple>({8, 0x1155}).value().GetText(), "1.2");
        std::string uid{item.FindAs<CElementUIMultiple>({8, 0x1150}).value().GetText()};
        EXPECT_EQ(item.GetStatus(), uid.empty() ? DicomStatus::Unsupported : DicomStatus::Ok);
        return uid;
    };
    EXPECT_EQ(classOf(ImageType::Sensor, true, false), "1.2.840.10008.5.1.4.1.1.1.3");
    EXPECT_EQ(classOf(ImageType::Panoramic, false, true), "1.2.840.10008.5.1.4.1.1.1.1.1");
    EXPECT_EQ(classOf(ImageType::Camera, false, true), "1.2.840.10008.5.1.4.1.1.77.1.1");
    EXPECT_EQ(classOf(ImageType::FullMouthSeries, false, false), "");
}

// Each entry holds its own index. 16 bits is the limit: 65536 entries end at 65535, and more would
// wrap.
std::vector<uint16_t> Identity(int bits) {
    std::vector<uint16_t> table(size_t{1} << bits);
    std::iota(table.begin(), table.end(), 0);
    return table;
}

CElementUSMultiple DescriptorOf(const CElementSequence& item) {
    return item.FindAs<CElementUSMultiple>(tags::kLutDescriptor).value();
}

TEST(Items, VoiLutDropsTheRunsAtItsEnds) {
    const CElementSQVOILUT bytes{Identity(8), 8, false};
    // The descriptor holds the entry count, the first input mapped and the bits per entry. Values
    // of 8 bits are stretched by 257, which takes 255 to 65535.
    EXPECT_THAT(DescriptorOf(bytes).GetValues(), ElementsAre(256, 0, 16));
    EXPECT_EQ(bytes.FindAs<CElementUSMultiple>(tags::kLutData)->GetValue(254), 254 * 257);

    std::vector<uint16_t> table = Identity(12);
    std::fill(table.begin(), table.begin() + 100, 0);
    std::fill(table.begin() + 3000, table.end(), 4095);
    const CElementSQVOILUT window{table, 12, false};
    // One entry of each end run stays, since inputs outside the table take its nearest end: 99 to
    // 3000 makes 2902 entries. Entry 1 belongs to input 100, and 12-bit values are not stretched.
    EXPECT_THAT(DescriptorOf(window).GetValues(), ElementsAre(2902, 99, 16));
    EXPECT_EQ(window.FindAs<CElementUSMultiple>(tags::kLutData)->GetValue(1), 100);

    const CElementSQVOILUT black{std::vector<uint16_t>(256), 8, false};
    // A table of one value shrinks to its last entry.
    EXPECT_THAT(DescriptorOf(black).GetValues(), ElementsAre(1, 255, 16));
}

TEST(Items, WholeSixteenBitVoiLutIsWrittenAsWords) {
    const std::vector<uint16_t> table = Identity(16);
    // The view shows the table in the machine's byte order and is valid only as long as the table.
    const std::string_view data{reinterpret_cast<const char*>(table.data()), 2 * table.size()};
    // A count of 65536 does not fit into 16 bits and is written as 0. The 131072 data bytes exceed
    // the 16-bit length of an explicit US element, while OW has a 32-bit one. Comparing with ==
    // keeps a failure from printing them all.
    EXPECT_TRUE(Written(CElementSQVOILUT{table, 16, false}, false) ==
                x.Element(tags::kLutDescriptor, "US", x.Words({0, 0, 16})) +
                    x.Element(tags::kLutData, "OW", data));
}

}  // namespace
}  // namespace odentra::test
