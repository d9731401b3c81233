/*
 * Checks how a data set is built, read and written, by comparing its output with byte strings
 * assembled in the test. Sets come from SetOf, which inserts elements in memory, or from Parse,
 * which puts bytes into a test file and reads that; Written and WrittenBy return what a set then
 * writes to another file. The character set tests send one radiograph, kept as Texts in UTF-8 and
 * in the code page, through Radiograph. The Deferred fixture points loaded values back at their
 * places in the source file, which has to exist until they are read.
 */
#include "dicom_fixture.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;

using Writer = InEveryEncoding;
INSTANTIATE_TEST_SUITE_P(, Writer, EveryEncoding(), EncodingName);

constexpr const DicomBytes& x = kExplicitBytes;
constexpr Tag kSequence = tags::kSourceImageSequence;

// Gives the element VR LO whatever the dictionary says of the tag, so the expected bytes name LO
// too.
CElementLOMultiple Text(Tag tag, std::string_view text) {
    CElementLOMultiple element{Type3, tag, {}};
    element.SetValue(text);
    return element;
}

// Inserts in the order given, not in tag order, and passes on a repeated tag; the first test
// relies on both.
CInfosDicomList SetOf(std::initializer_list<std::pair<Tag, std::string_view>> texts) {
    CInfosDicomList set;
    for (const auto& [tag, text] : texts) set.InsertSorted(Text(tag, text));
    return set;
}

// The second (0008,0002) must take the place of the first instead of standing beside it. Group
// 8000 has its top bit set, so a signed 16-bit comparison would sort it to the front.
TEST(DataSet, StaysInTagOrderAndReplacesEqualTags) {
    auto set = SetOf({{{8, 2}, "old"}, {{0x8000, 1}, "last"}, {{8, 1}, "first"}, {{8, 2}, "new"}});
    EXPECT_EQ(Written(set, false), x.Text({8, 1}, "LO", "first") + x.Text({8, 2}, "LO", "new") +
                                       x.Text({0x8000, 1}, "LO", "last"));
    EXPECT_EQ(set.Find({8, 3}), nullptr);

    // The second argument sets or clears the mark that RemoveMarked acts on. (0008,0002) is marked
    // and then cleared, so it alone survives.
    set.Find({8, 1}, true);
    set.Find({8, 2}, true);
    set.Find({8, 2}, false);
    set.FindAs<CElementLOMultiple>({0x8000, 1}, true);
    set.RemoveMarked();
    ASSERT_EQ(set.GetCount(), 1);
    EXPECT_NE(set.FindElement({8, 2}), nullptr);
}

TEST(DataSet, ReservesTheFirstFreeBlockAndFindsOnlyOurs) {
    // Block 0x10 is passed over even when it bears our name, and "BELVIX 2" is not ours. A blank
    // at the end does not matter, so in the third case the search meets our own block at 0x12 and
    // returns it for reuse. In the fourth the free 0x12 comes before our 0x13, so the two answers
    // differ.
    const struct {
        CInfosDicomList set;
        uint16_t reserved, found;
    } cases[]{
        {SetOf({}), 0x11, 0},
        {SetOf({{{9, 0x10}, "BELVIX"}, {{9, 0x11}, "BELVIX 2"}}), 0x12, 0},
        {SetOf({{{9, 0x11}, ""}, {{9, 0x12}, "BELVIX "}}), 0x12, 0x12},
        {SetOf({{{9, 0x11}, "OTHER"}, {{9, 0x13}, "BELVIX"}}), 0x12, 0x13},
    };
    for (auto [set, reserved, found] : cases) {
        // Reserving chooses a number but inserts no creator: the empty set gives out 0x11, and the
        // lookup after it still finds 0.
        EXPECT_EQ(set.ReservePrivateBlock(9), reserved);
        EXPECT_EQ(set.FindPrivateBlock(9), found);
    }
    CInfosDicomList full;
    for (uint16_t block = 0x11; block <= 0x7F; ++block) full.InsertSorted(Text({9, block}, "X"));
    EXPECT_EQ(full.ReservePrivateBlock(9), kNoPrivateBlock);
}

TEST(DataSet, ByteOrderReachesEveryDepthButNotTheFileMetaGroup) {
    // Applied twice, this puts the rows two levels down. The elements are made with the default
    // encoding and only the set is told of big endian, so the byte order has to be handed down
    // while writing.
    const auto sequenceOf = [](const CElementDICOM& element) {
        CElementSequence item;
        item.InsertSorted(element);
        CElementSQ sequence{Type1, kSequence, {}};
        sequence.SetValue({item});
        return sequence;
    };
    CElementUSMultiple rows{Type1, tags::kRows, {}};
    rows.SetValue(0x0102);
    CInfosDicomList set{{.littleEndian = false}};
    set.InsertSorted(sequenceOf(sequenceOf(rows)));
    set.InsertSorted(Text({2, 0x13}, "ab"));

    const DicomBytes& b = kBigEndianBytes;
    const std::string inner = b.Element(kSequence, "SQ", b.Item(b.Us(tags::kRows, 0x0102)));
    const std::string expected =
        x.Text({2, 0x13}, "LO", "ab") + b.Element(kSequence, "SQ", b.Item(inner));
    // Writing leaves the set as it was, so it can be written again.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(WrittenBy([&](File& file) { set.Write(file, false); }), expected);
}

TEST_P(Writer, LengthsAreThoseOfTheBytesWritten) {
    const std::string unknown =
        b.Delimited({0x0009, 0x1002}, "UN", kImplicitBytes.DelimitedItem(""));
    // The group length, the empty sequence of counted length and the first unknown element are
    // dropped; the empty delimited sequence stays, with length 0. The other unknown element passes
    // through as it came, its item in implicit VR. The name loses its trailing carets and the
    // decimal its blanks, so the new item length must be that of the cleaned content.
    const std::string read = b.Element({0x0008, 0x0000}, "UL", b.Long(99)) +
                             b.Element(tags::kAnatomicRegionSequence, "SQ", "") +
                             b.Delimited(tags::kPrimaryAnatomicStructureSequence, "SQ", "") +
                             b.Element({0x0009, 0x1001}, "UN", "") + unknown +
                             b.Text(tags::kPatientName, "PN", "DOE^JOHN^^^") +
                             b.Text(tags::kKvp, "DS", "  70    ");
    const std::string written = b.Element(tags::kPrimaryAnatomicStructureSequence, "SQ", "") +
                                unknown + b.Text(tags::kPatientName, "PN", "DOE^JOHN") +
                                b.Text(tags::kKvp, "DS", "70");
    const std::string pixels = b.Element(tags::kPixelData, "OW", b.Words({0x0102}));
    EXPECT_EQ(
        Written(Parse(b.WholeFile(b.Delimited(kSequence, "SQ", b.DelimitedItem(read)) + pixels))),
        b.WholeFile(b.Element(kSequence, "SQ", b.Item(written)) + pixels));
}

TEST(WriterOutput, FileMetaLengthCountsWhatIsWritten) {
    const auto fileWith = [](uint32_t length, const char* title) {
        // The group length counts what follows it in group 0002. The UID takes 8 + 20 bytes and
        // the title 8 + 4, which makes 40; with the title trimmed to two letters it is 38. Rows
        // belongs to group 0028 and is not counted.
        return DicomPreamble() + x.Element({2, 0}, "UL", x.Long(length)) +
               x.Text({2, 0x10}, "UI", "1.2.840.10008.1.2.1") + x.Text({2, 0x16}, "AE", title) +
               x.Us(tags::kRows, 1);
    };
    EXPECT_EQ(Written(Parse(fileWith(40, "AB  "))), fileWith(38, "AB"));
}

TEST(WriterOutput, ExclusionsAndMaskRemoveOnlyTheirOwn) {
    auto set = SetOf({{{8, 1}, ""},
                      {{8, 2}, ""},
                      {{9, 0x11}, ""},
                      {{9, 0x13}, ""},
                      {{9, 0x1101}, ""},
                      {{9, 0x11FF}, ""},
                      {{9, 0x1301}, ""},
                      {{9, 0x3101}, ""},
                      {{0xB, 0x1101}, ""},
                      {{0x28, 1}, ""},
                      {{0x28, 2}, ""}});
    // An exclusion with element number 0 drops its whole group, here 0028; the other drops one
    // tag. The mask (0009,0011) drops that creator and the elements of its block, but not the same
    // block in group 000B. (0009,3101) is there because 0x31 contains the bits of 0x11: comparing
    // blocks by bits instead of by value would lose it.
    const Tag exclusions[]{{8, 2}, {0x28, 0}};
    std::string expected;
    for (const Tag tag : {Tag{8, 1}, {9, 0x13}, {9, 0x1301}, {9, 0x3101}, {0xB, 0x1101}})
        expected += x.Text(tag, "LO", "");
    EXPECT_EQ(WrittenBy([&](File& file) {
                  set.Write(file, false, exclusions, Tag{9, 0x11});
              }),
              expected);
}

TEST(WriterOutput, FullDeviceFailsTheWrite) {
    // /dev/full is a Linux device that opens normally and refuses writes for lack of space. If
    // output is buffered, two bytes may fail only at the flush, a megabyte already before; Write
    // has to report both.
    for (const size_t size : {2, 1 << 20}) {
        CInfosDicomList set;
        set.InsertSorted(CElementOB{Type3, tags::kPixelData, size, {}});
        CDicomTypeFile file;
        ASSERT_TRUE(file.Open("/dev/full", File::Mode::Create));
        EXPECT_FALSE(set.Write(file));
    }
}

TEST(WriterOutput, PixelsThatFoundNoMemoryFailTheWrite) {
    CInfosDicomList set;
    // 1 << 32 is one more than a 32-bit length can hold, and the shift needs size_t because it
    // would overflow an int. WrittenBy still expects the file itself to close without error.
    set.InsertSorted(CElementOB{Type3, tags::kPixelData, size_t{1} << 32, {}});
    WrittenBy([&](File& file) { EXPECT_FALSE(set.Write(file)); });
}

// The texts of a radiograph and its two items: the first takes the set of the data set, the
// second declares Latin-2, which an item inside it takes in turn.
struct Texts {
    // The initialisers below follow this order. The department's VR is a field because an element
    // read as UN is written back as LO.
    std::string declared, institution, station, departmentVr, department, itemName, name, comment;
};

std::string Radiograph(const Texts& t) {
    // In Latin-2, 0xF2 is n with caron, 0xF8 r with caron and 0xE1 a with acute. The institution
    // lies one level deeper, in an item that declares no set.
    const std::string latin2 =
        x.Text(tags::kSpecificCharacterSet, "CS", "ISO_IR 101") +
        x.Element(kSequence, "SQ", x.Item(x.Text(tags::kInstitutionName, "LO", "Plze\xF2"))) +
        x.Text(tags::kPatientName, "PN", "Dvo\xF8\xE1k");
    return x.WholeFile(
        x.Text(tags::kSpecificCharacterSet, "CS", t.declared) +
        x.Text(tags::kInstitutionName, "LO", t.institution) +
        x.Text(tags::kStationName, "SH", t.station) +
        x.Text(tags::kInstitutionalDepartmentName, t.departmentVr, t.department) +
        x.Element(kSequence, "SQ",
                  x.Item(x.Text(tags::kPatientName, "PN", t.itemName)) + x.Item(latin2)) +
        x.Text(tags::kPatientName, "PN", t.name) + x.Text(tags::kImageComments, "LT", t.comment));
}

// 16 letters of two bytes each in UTF-8.
const Texts kInUtf8{"ISO_IR 192",
                    "Zahnklinik K\xC3\xB6ln",
                    "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84"
                    "\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84\xC3\x96",
                    "UN",
                    "K\xC3\xB6ln",
                    "J\xC3\xA9r\xC3\xB4me",
                    "M\xC3\xBCller^J\xC3\xBCrgen",
                    "R\xC3\xB6ntgen\\\xC3\xB6"};
// The same texts field by field, with one byte per letter: the station takes 16 bytes here and 32
// in UTF-8. They are what the getters must return and also what is written once ISO_IR 100 is
// declared.
const Texts kInCodePage{"ISO_IR 100",
                        "Zahnklinik K\xF6ln",
                        "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xC4\xD6",
                        "LO",
                        "K\xF6ln",
                        "J\xE9r\xF4me",
                        "M\xFCller^J\xFCrgen",
                        "R\xF6ntgen\\\xF6"};

// The set must hold a patient name with a value, as neither is checked here.
std::string NameIn(const CInfosDicomList& set) {
    return set.FindAs<CElementPNMultiple>(tags::kPatientName)->GetAt()->GetWrittenName();
}

TEST(CharacterSets, TextsAreReadInTheSetOfTheirDataSetOrItem) {
    const CInfosDicomList set = Parse(Radiograph(kInUtf8));
    const auto text = [&set](Tag tag) {
        return std::string{set.FindAs<CElementLOMultiple>(tag)->GetText()};
    };
    EXPECT_EQ(text(tags::kInstitutionName), kInCodePage.institution);
    EXPECT_EQ(text(tags::kInstitutionalDepartmentName), kInCodePage.department);
    EXPECT_EQ(NameIn(set), kInCodePage.name);
    EXPECT_EQ(set.FindAs<CElementLT>(tags::kImageComments)->GetValue(), kInCodePage.comment);
    // The limit of 16 counts the letters, not their bytes.
    const auto station = set.FindAs<CElementSHMultiple>(tags::kStationName).value();
    ASSERT_EQ(station.GetValueCount(), 1);
    EXPECT_EQ(station.GetText(), kInCodePage.station);

    const auto sequence = set.FindAs<CElementSQ>(kSequence).value();
    ASSERT_EQ(sequence.GetItemCount(), 2);
    EXPECT_EQ(NameIn(*sequence.GetItem(0)), kInCodePage.itemName);
    const CElementSequence& latin2 = *sequence.GetItem(1);
    // The code page has no r with caron, so 0xF8 becomes a question mark, while 0xE1 is the same
    // letter in both sets.
    EXPECT_EQ(NameIn(latin2), "Dvo?\xE1k");
    const auto nested = latin2.FindAs<CElementSQ>(kSequence).value();
    // Read as Latin-1, 0xF2 would be a valid letter and come through. The question mark shows that
    // Latin-2 was handed down from the item around this one.
    EXPECT_EQ(nested.GetItem()->FindAs<CElementLOMultiple>(tags::kInstitutionName)->GetText(),
              "Plze?");
}

TEST(CharacterSets, TextsAreWrittenAsStoredUntilTheProgramDeclaresItsSet) {
    CInfosDicomList set = Parse(Radiograph(kInUtf8));
    Texts asRead = kInUtf8;
    asRead.departmentVr = "LO";  // known to the dictionary
    // The getters give code page texts, but the declaration still says ISO_IR 192, so the bytes
    // that were read must go out again.
    EXPECT_EQ(Written(set), Radiograph(asRead));

    // Our texts are in the code page; the item with a set of its own stays as it was.
    CElementCSMultiple declaration{Type1C, tags::kSpecificCharacterSet, {}};
    declaration.SetValue("ISO_IR 100");
    set.InsertSorted(declaration);
    EXPECT_EQ(Written(set), Radiograph(kInCodePage));
}

// An ESC before a separator begins no escape sequence: the separator still parts the name and the
// values, and a rewrite in the code page keeps them apart.
TEST(CharacterSets, AStrayEscapeLeavesTheSeparatorAfterIt) {
    const std::string wellFormed = "Yamada^Tarou=\x1B$B;3ED\x1B(B^\x1B$BB@O:\x1B(B";
    for (const char* declared : {"\\ISO 2022 IR 87", "ISO 2022 IR 101", "ISO_IR 101"}) {
        SCOPED_TRACE(declared);
        CInfosDicomList set =
            Parse(x.WholeFile(x.Text(tags::kSpecificCharacterSet, "CS", declared) +
                              x.Text(tags::kInstitutionName, "LO", "First\x1B\\Second") +
                              x.Text(tags::kReferringPhysicianName, "PN", wellFormed) +
                              x.Text(tags::kPatientName, "PN", "Yamada\x1B^Tarou")));
        const auto name = set.FindAs<CElementPNMultiple>(tags::kPatientName).value();
        ASSERT_EQ(name.GetValueCount(), 1);
        // The lone ESC turns into a question mark. Had it swallowed the caret, the name would have
        // a single component.
        EXPECT_EQ(name.GetAt()->GetName(), (NameComponents{"Yamada?", "Tarou"}));
        const auto institution = set.FindAs<CElementLOMultiple>(tags::kInstitutionName).value();
        ASSERT_EQ(institution.GetValueCount(), 2);
        EXPECT_EQ(institution.GetText(0), "First?");
        EXPECT_EQ(institution.GetText(1), "Second");
        EXPECT_EQ(set.FindAs<CElementPNMultiple>(tags::kReferringPhysicianName)
                      ->GetAt()
                      ->GetWrittenName(),
                  "Yamada^Tarou=??^??");

        CElementCSMultiple declaration{Type1C, tags::kSpecificCharacterSet, {}};
        declaration.SetValue("ISO_IR 100");
        set.InsertSorted(declaration);
        // The question marks are written as such: after the change to the code page, neither the
        // ESC nor the kanji come back.
        EXPECT_EQ(Written(set),
                  x.WholeFile(x.Text(tags::kSpecificCharacterSet, "CS", "ISO_IR 100") +
                              x.Text(tags::kInstitutionName, "LO", "First?\\Second") +
                              x.Text(tags::kReferringPhysicianName, "PN", "Yamada^Tarou=??^??") +
                              x.Text(tags::kPatientName, "PN", "Yamada?^Tarou")));
    }
}

TEST(CharacterSets, TheCodePageIsReadAndWrittenAsItStands) {
    // The literal is split because the a and f after \x8A would be taken as further hex digits.
    // Windows-1252 has printable characters at 0x8A and 0x80 where ISO 8859-1 has control codes,
    // and both bytes must pass unchanged.
    const std::string name =
        "\x8A"
        "afr\xE1nek^\x80";
    for (const std::string& declaration :
         {std::string{}, x.Text(tags::kSpecificCharacterSet, "CS", "ISO_IR 100")}) {
        const std::string bytes = x.WholeFile(declaration + x.Text(tags::kPatientName, "PN", name));
        const CInfosDicomList set = Parse(bytes);
        EXPECT_EQ(NameIn(set), name);
        EXPECT_EQ(Written(set), bytes);
    }
}

class Deferred : public testing::Test {
protected:
    // The order of these members matters: bytes is built with b, and set is parsed from bytes.
    const DicomBytes& b = kBigEndianBytes;
    const std::string bytes = b.WholeFile(b.Text(tags::kImageComments, "LT", "note") +
                                          b.Element(tags::kPixelData, "OW", b.Words({1, 2})));
    CInfosDicomList set = Parse(bytes);

    // Turns both loaded values into references to the file that Parse made. The pixels are its
    // last four bytes, so a pixelLength above 4 reaches past the end.
    void Defer(uint32_t pixelLength) {
        dynamic_cast<CElementLT&>(*set.Find(tags::kImageComments)->element)
            .DeferValue(bytes.find("note"), 4);
        dynamic_cast<CElementOW&>(*set.Find(tags::kPixelData)->element)
            .DeferValue(bytes.size() - 4, pixelLength);
    }

    // Carries the result out of the lambda, because WrittenBy drops what its callable returns.
    bool Writes() {
        bool written = false;
        WrittenBy([&](File& file) { written = set.Write(file); });
        return written;
    }
};

TEST_F(Deferred, ValuesAreLoadedOnRequestOrWhenWritten) {
    Defer(4);
    // No source is passed in: the write finds the bytes through the path that the set keeps.
    EXPECT_EQ(Written(set), bytes);

    // This writes the same bytes to the same path again, so the offsets stay valid.
    CDicomTypeFile source = OpenBytes(bytes);
    set.LoadDeferredValues(source);
    EXPECT_EQ(set.FindAs<CElementLT>(tags::kImageComments)->GetValue(), "note");
    EXPECT_THAT(set.FindAs<CElementOW>(tags::kPixelData)->GetWords(), ElementsAre(1, 2));
    // An offset of 0 tells that the value is no longer deferred.
    EXPECT_EQ(set.FindElement(tags::kPixelData)->GetDeferredOffset(), 0);
}

TEST_F(Deferred, ValueThatCannotBeReadFailsTheWrite) {
    // Six bytes from a place four before the end: the file opens, but the read falls two bytes
    // short. This fails without a message, unlike a missing file.
    Defer(6);
    EXPECT_FALSE(Writes());
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(Deferred, MissingSourceFileIsReported) {
    Defer(4);
    std::filesystem::remove(set.GetSourcePath());
    EXPECT_FALSE(Writes());
    // Two values are deferred, but one message is expected, for the LT that comes first in tag
    // order.
    EXPECT_THAT(ShownMessages(),
                ElementsAre(Message{"Erreur à l'ouverture du fichier référençant un éléméent LT",
                                    "Error"}));
}

}  // namespace
}  // namespace odentra::test
