/*
 * Checks the two ways through a DICOM file: the parser, which builds a CInfosDicomList, and the
 * scan behind the queries of CDicomTypeFile. Many tests feed the same bytes to both, since they
 * have to agree on where each element ends and on what is broken. The Reader suite runs in each
 * encoding of the fixture; the later tests mostly use explicit bytes for matters of VR, padding
 * and pixel data. Some also write the parsed set back and compare it byte for byte.
 */
#include <algorithm>
#include <bit>
#include <cstring>

#include "dicom_fixture.h"

namespace odentra::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

using Reader = InEveryEncoding;
INSTANTIATE_TEST_SUITE_P(, Reader, EveryEncoding(), EncodingName);

constexpr Tag kSequence = tags::kSourceImageSequence;
constexpr Tag kPrivate{0x0009, 0x1001};

// Both the parser and the scan must arrive at the image size that follows `before`.
void ExpectSizeAfter(const DicomBytes& b, const std::string& before) {
    // Rows and Columns act as a probe: if the length of what stands before them were misjudged by
    // even one byte, neither would be found with its value.
    const std::string bytes =
        b.WholeFile(before + b.Us(tags::kRows, 480) + b.Us(tags::kColumns, 640));
    EXPECT_EQ(Parse(bytes).FindAs<CElementUSMultiple>(tags::kRows).value().GetValue(), 480);
    const auto size = OpenBytes(bytes).ReadImageSize();
    EXPECT_EQ(size.value.rows, 480);
    EXPECT_EQ(size.value.columns, 640);
}

TEST_P(Reader, NumbersArriveInHostOrder) {
    constexpr Tag kFrameIncrementPointer{0x0028, 0x0009};
    constexpr Tag kSingleCollimationWidth{0x0018, 0x9306};
    // The two halves of the double 1.5 + 2^-52, whose bits are 3FF80000 00000001. As the halves
    // differ, a reader that swaps bytes only within each half, or only the halves, gets another
    // number.
    const std::string high = b.Long(0x3FF80000);
    const std::string low = b.Long(1);
    const auto set =
        Parse(b.WholeFile(b.Element({0x0008, 0x0000}, "UL", b.Long(1234)) +
                          b.Element(kSingleCollimationWidth, "FD",
                                    b.encoding.littleEndian ? low + high : high + low) +
                          b.Element(kFrameIncrementPointer, "AT", b.Words({0x0028, 0x0010})) +
                          b.Element(tags::kPixelData, "OW", b.Words({0x0102, 0xFFF0}))));

    EXPECT_EQ(set.GetEncoding(), b.encoding);
    EXPECT_EQ(set.GetSourcePath().filename(), "in.dcm");
    // The group length is stored as 1234 but reads as 0, so the figure in the file is not passed
    // on.
    EXPECT_EQ(set.FindAs<CElementULMultiple>({0x0008, 0x0000})->GetValue(), 0);
    EXPECT_EQ(set.FindAs<CElementFDMultiple>(kSingleCollimationWidth)->GetValue(), 1.5 + 0x1p-52);
    // A tag value is two separate 16-bit words, group before element in either byte order, so it
    // must not be swapped as one 32-bit number.
    EXPECT_EQ(set.FindAs<CElementATMultiple>(kFrameIncrementPointer)->GetValue(), tags::kRows);
    EXPECT_THAT(set.FindAs<CElementOW>(tags::kPixelData)->GetWords(), ElementsAre(0x0102, 0xFFF0));
}

TEST_P(Reader, KeepsItsPlaceAfterAwkwardElements) {
    const std::string rows = b.Us(tags::kRows, 9);
    // Inside an unknown element of undefined length the content is implicit little endian whatever
    // the file's own encoding, so these parts are built with the implicit builder.
    const std::string implicitRows = kImplicitBytes.Us(tags::kRows, 9);
    const std::string nestedUnknown =
        kImplicitBytes.Delimited(kPrivate, "UN", kImplicitBytes.Item(implicitRows));
    // Each entry is legal or tolerable input that could throw a reader off its place. The ST and
    // LT values exceed the 1024 and 10240 characters that their VRs allow, the age has six
    // characters instead of four, and the element (0009,E00D) shares only its element number with
    // the item delimiter (FFFE,E00D).
    const std::pair<const char*, std::string> cases[]{
        {"undefined items in a defined sequence",
         b.Element(kSequence, "SQ", b.DelimitedItem(rows) + b.DelimitedItem("") + b.Item(rows))},
        {"nested undefined sequences",
         b.Delimited(kSequence, "SQ", b.DelimitedItem(b.Delimited(kSequence, "SQ", b.Item(rows))))},
        {"empty sequences", b.Element(kSequence, "SQ", "") + b.Delimited(kSequence, "SQ", "")},
        {"unknown sequence",
         b.Delimited(kPrivate, "UN", kImplicitBytes.DelimitedItem(nestedUnknown + implicitRows))},
        {"overlong ST", b.Text(tags::kContributionDescription, "ST", std::string(1500, 'x'))},
        {"overlong LT", b.Text(tags::kImageComments, "LT", std::string(11000, 'x'))},
        {"padded AS", b.Text({0x0010, 0x1010}, "AS", " 2Y   ")},
        {"element numbered like a delimiter", b.Text({0x0009, 0xE00D}, "LO", "dropped")},
    };
    for (const auto& [name, before] : cases) {
        SCOPED_TRACE(name);
        ExpectSizeAfter(b, before);
    }
}

TEST_P(Reader, KeepsEveryItemOfALongSequence) {
    std::string items;
    // Each item stores its own index, so the value 100 in the last one shows that no item was lost
    // or replaced. The loop includes 100 and makes 101 items.
    for (uint16_t i = 0; i <= 100; ++i) items += b.Item(b.Us(tags::kRows, i));
    for (const std::string& bytes :
         {b.Element(kSequence, "SQ", items), b.Delimited(kSequence, "SQ", items)}) {
        // The parsed set is a temporary that ends with this statement, so the sequence is held by
        // value.
        const auto sequence = Parse(b.WholeFile(bytes)).FindAs<CElementSQ>(kSequence).value();
        ASSERT_EQ(sequence.GetItemCount(), 101);
        // The length covers the items alone in both forms; the 8 bytes of the closing delimiter
        // are not part of it.
        EXPECT_EQ(sequence.GetValueLength(), items.size());
        EXPECT_EQ(sequence.GetItem(100)->FindAs<CElementUSMultiple>(tags::kRows)->GetValue(), 100);
    }
}

TEST_P(Reader, NestingIsBounded) {
    std::string nest = b.Us(tags::kColumns, 1);
    std::string unknown;
    for (int depth = 1; depth <= 65; ++depth) {
        // Every turn wraps the result of the last in one more sequence and item. The unknown chain
        // grows alongside in implicit form, and only its outermost header is written in the file's
        // encoding, below.
        nest = b.Delimited(kSequence, "SQ", b.DelimitedItem(nest));
        const std::string items = kImplicitBytes.DelimitedItem(unknown);
        unknown = kImplicitBytes.Delimited(kPrivate, "UN", items);
        // The shallower depths serve only to build up the chains. The limit lies between 64, which
        // must be read, and 65, which must fail.
        if (depth < 64) continue;
        for (const std::string& bytes : {nest, b.Delimited(kPrivate, "UN", items)}) {
            const DicomStatus expected = depth == 64 ? DicomStatus::Ok : DicomStatus::ReadError;
            EXPECT_EQ(ReadStatus(b.WholeFile(bytes)), expected);
            // The scan has to keep the same limit. The model name is absent, which is no error, so
            // its status tells only whether the walk through the nesting succeeded.
            EXPECT_EQ(OpenBytes(b.WholeFile(bytes)).ReadModelName().status, expected);
        }
    }
}

TEST_P(Reader, BrokenStructureIsAReadError) {
    // These rows follow every case. They take 10 bytes in each encoding (8 of header, 2 of value),
    // just the length that two of the cases claim too much, so the bytes exist in the file and
    // only the bounds of the item or sequence are broken. A check against the end of the file
    // would not notice.
    const std::string rows = b.Us(tags::kRows, 9);
    const std::pair<const char*, std::string> cases[]{
        {"stray item", b.Item(rows)},
        {"element where an item must be", b.Element(kSequence, "SQ", rows)},
        {"item longer than its sequence",
         b.Element(kSequence, "SQ", b.ItemHeader(tags::kItem, 10))},
        {"value longer than its item",
         b.Element(kSequence, "SQ", b.Item(b.Element(tags::kRows, "US", "", 10)))},
        {"no sequence delimiter", b.Element(kSequence, "SQ", b.Item(rows), kUndefinedLength)},
        {"value longer than the file", b.Element(tags::kPixelData, "OW", "", 0xFFFFFFF8)},
        {"undefined words", b.Element(tags::kPixelData, "OW", "", kUndefinedLength)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(ReadStatus(b.WholeFile(bytes + rows)), DicomStatus::ReadError) << name;
}

TEST_P(Reader, DelimitersEndTheParse) {
    for (const Tag tag : {tags::kItemDelimitationItem, tags::kSequenceDelimitationItem}) {
        // One element is counted, the one that WholeFile itself puts ahead of the data set. The
        // delimiter is reported through its 8 bytes of tag and length instead, and the rows after
        // it are not read.
        const auto set = Parse(b.WholeFile(b.ItemHeader(tag, 0) + b.Us(tags::kRows, 9)));
        EXPECT_EQ(set.GetCount(), 1);
        EXPECT_EQ(set.GetDelimiterBytes(), 8);
    }
}

TEST_P(Reader, EveryCutAndEveryWildLengthGivesAStatus) {
    // Known and unknown sequences are nested in both length forms, so that the cuts and lengths
    // below hit every kind of header.
    const std::string inner = b.Delimited(kSequence, "SQ", b.Item(b.Us(tags::kRows, 9)));
    const std::string sound = b.WholeFile(
        b.Element(kSequence, "SQ", b.DelimitedItem(inner)) +
        b.Delimited(kPrivate, "UN", kImplicitBytes.DelimitedItem("")) +
        b.Text(tags::kPatientName, "PN", "A^B") + b.Element(tags::kPixelData, "OW", "abcdefgh"));
    const auto check = [](const std::string& bytes) {
        // Either status is right, since a cut between two elements leaves a shorter but sound
        // file. What must not happen is a crash, an endless loop or some other status.
        EXPECT_THAT(ReadStatus(bytes), AnyOf(DicomStatus::Ok, DicomStatus::ReadError));
        EXPECT_THAT(OpenBytes(bytes).ReadModelName().status,
                    AnyOf(DicomStatus::Ok, DicomStatus::ReadError));
    };
    for (size_t at = b.WholeFile("").size(); at < sound.size(); ++at) {
        check(sound.substr(0, at));
        // All elements have even lengths, so a length field starts at an even offset and the odd
        // ones need no replacement. The values tried are zero, one close to 2^32 that would
        // overflow a 32-bit end position, and the undefined length.
        if (at % 2 != 0) continue;
        for (const uint32_t length : {0U, 0xFFFFFFF8U, 0xFFFFFFFFU})
            check(std::string{sound}.replace(at, 4, b.Long(length)));
    }
    // Without this the loop would prove little: the uncut file must be sound, and the loss of one
    // byte of its last value must be noticed.
    EXPECT_EQ(ReadStatus(sound), DicomStatus::Ok);
    EXPECT_EQ(ReadStatus(sound.substr(0, sound.size() - 1)), DicomStatus::ReadError);
}

TEST_P(Reader, ReadsOneElementOrOneItemAtAnOffset) {
    const std::string item =
        b.DelimitedItem(b.Us(tags::kColumns, 1) + b.Us(tags::kRows, 2) + b.Us(tags::kColumns, 3));
    const std::string bytes = b.WholeFile(b.Delimited(kSequence, "SQ", item));
    CDicomTypeFile file = OpenBytes(bytes);
    const uint64_t itemPosition = bytes.find(item);

    CInfosDicomList single;
    // Eight bytes on, past the item's tag and length, stands its first element. Two more follow
    // it, but just the one is read.
    EXPECT_EQ(single.Read(file, true, itemPosition + 8, CInfosDicomList::kSingleElement),
              DicomStatus::Ok);
    EXPECT_EQ(single.GetCount(), 1);

    // An item is sorted, and of two elements with one tag keeps the later.
    const CElementSequence whole{file, itemPosition, LoadMode::Everything};
    // Three elements of 10 bytes each. The dropped duplicate still counts, the item's header and
    // delimiter do not.
    EXPECT_EQ(whole.GetTotalLength(), 30);
    EXPECT_EQ(whole.FindAs<CElementUSMultiple>(tags::kRows).value().GetValue(), 2);
    EXPECT_EQ(whole.FindAs<CElementUSMultiple>(tags::kColumns).value().GetValue(), 3);

    // Right after the last item stands the delimiter of the sequence. Reading it as an item
    // succeeds, and only its tag shows that there are no more.
    const CElementSequence delimiter{file, itemPosition + item.size(), LoadMode::Everything};
    EXPECT_EQ(delimiter.GetItemTag(), tags::kSequenceDelimitationItem);
    EXPECT_EQ(delimiter.GetStatus(), DicomStatus::Ok);
}

constexpr const DicomBytes& x = kExplicitBytes;

TEST(FileStart, GivesTheReasonForARefusal) {
    const auto withSyntax = [](const char* uid) {
        return DicomPreamble() + x.Text(tags::kTransferSyntaxUid, "UI", uid);
    };
    // The preamble of 128 bytes and the 4-byte mark need 132 bytes. With 131 the file is too short
    // to tell, while 200 zeros are long enough but lack the mark.
    EXPECT_EQ(ReadStatus(std::string(131, '\0')), DicomStatus::ReadError);
    EXPECT_EQ(ReadStatus(std::string(200, '\0')), DicomStatus::NoDicomMark);
    EXPECT_EQ(ReadStatus(DicomPreamble() + x.Us(tags::kRows, 1)), DicomStatus::NoTransferSyntax);
    // An empty transfer syntax counts as a missing one; an unsupported one has its own status.
    EXPECT_EQ(ReadStatus(withSyntax("")), DicomStatus::NoTransferSyntax);
    EXPECT_EQ(ReadStatus(withSyntax("1.2.840.10008.1.2.5")), DicomStatus::Unsupported);
    EXPECT_EQ(ReadStatus(withSyntax("1.2.840.10008.1.2.4.91")), DicomStatus::Ok);
    EXPECT_FALSE(CDicomTypeFile{}.Open(TestFolder() / "missing"));
}

TEST(ExplicitVr, WithoutAClassIsRefusedByTheParserButScanned) {
    for (const char* vr : {"UT", "OF", "UC", "UR", "OD", "OL", "OV", "SV", "UV", "ZZ"}) {
        // The parser has no element class for these VRs. The scan needs only the length to step
        // over the element and so still reaches the bits stored behind it.
        const std::string bytes =
            x.WholeFile(x.Element(kPrivate, vr, "12345678") + x.Us(tags::kBitsStored, 12));
        EXPECT_EQ(ReadStatus(bytes), DicomStatus::ReadError) << vr;
        EXPECT_EQ(OpenBytes(bytes).ReadBitsStored().value, 12) << vr;
    }
}

TEST(ExplicitVr, TrailingZerosEndTheParse) {
    // The counts lie on both sides of the 8 bytes of an element header. The zeros add no element
    // to the one from WholeFile.
    for (const size_t count : {1, 6, 7, 64})
        EXPECT_EQ(Parse(x.WholeFile(std::string(count, '\0'))).GetCount(), 1);
}

// The value of one element of a known VR, as a UN element holds it: little endian in every file.
struct UnknownValue {
    Tag tag;
    std::string_view vr;
    size_t width;  // of the units that a big-endian file reverses
    std::string little;
};

template <class T>
std::string LittleEndianOf(T value) {
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    // The copy has the order of the host, so it is reversed on a big-endian one; the table of
    // values is then the same everywhere.
    if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(bytes);
    return bytes;
}

// The same value in the byte order of `b`'s file.
std::string InOrderOf(const DicomBytes& b, const UnknownValue& value) {
    std::string bytes = value.little;
    if (!b.encoding.littleEndian) {
        // Each unit is reversed on its own. The tag (0018,1063) has width 2 and goes from 18 00 63
        // 10 to 00 18 10 63; reversed as four bytes it would put the element before the group.
        for (size_t at = 0; at + value.width <= bytes.size(); at += value.width)
            std::reverse(bytes.begin() + at, bytes.begin() + at + value.width);
    }
    return bytes;
}

TEST(ExplicitVr, UnknownElementOfAListedTagIsLittleEndianInEveryFile) {
    constexpr Tag kContrastBolusT1Relaxivity{0x0018, 0x0013};
    constexpr Tag kRegionSpatialFormat{0x0018, 0x6012};
    constexpr Tag kRegionFlags{0x0018, 0x6016};
    constexpr Tag kReferencePixelX0{0x0018, 0x6020};
    constexpr Tag kPhysicalDeltaX{0x0018, 0x602C};
    constexpr Tag kFrameIncrementPointer{0x0028, 0x0009};
    constexpr Tag kPixelIntensityRelationshipSign{0x0028, 0x1041};
    constexpr Tag kFrameTime{0x0018, 0x1063};
    // The tags ascend, so the sorted order of a parsed item matches the order in which the
    // expected bytes are joined. A wrong byte order or width shows in the values: 772 is 0x0304
    // and would become 1027, and -70000 does not fit into 16 bits.
    const UnknownValue values[]{
        {kContrastBolusT1Relaxivity, "FL", 4, LittleEndianOf(2.5F)},
        {kRegionSpatialFormat, "US", 2, LittleEndianOf<uint16_t>(772)},
        {kRegionFlags, "UL", 4, LittleEndianOf<uint32_t>(0x01020304)},
        {kReferencePixelX0, "SL", 4, LittleEndianOf<int32_t>(-70000)},
        {kPhysicalDeltaX, "FD", 8, LittleEndianOf(123.456789)},
        {kFrameIncrementPointer, "AT", 2,
         LittleEndianOf(kFrameTime.group) + LittleEndianOf(kFrameTime.element)},
        {kPixelIntensityRelationshipSign, "SS", 2, LittleEndianOf<int16_t>(-300)},
        {tags::kRedPaletteColorLookupTableData, "OW", 2,
         LittleEndianOf<uint16_t>(5) + LittleEndianOf<uint16_t>(7)},
    };
    const auto expectValues = [&](const CInfosDicomList& set) {
        EXPECT_THAT(set.FindAs<CElementUSMultiple>(kRegionSpatialFormat).value().GetValues(),
                    ElementsAre(772));
        EXPECT_EQ(set.FindAs<CElementULMultiple>(kRegionFlags).value().GetValue(), 0x01020304U);
        EXPECT_EQ(set.FindAs<CElementFDMultiple>(kPhysicalDeltaX).value().GetValue(), 123.456789);
        EXPECT_EQ(set.FindAs<CElementFLMultiple>(kContrastBolusT1Relaxivity).value().GetValue(),
                  2.5F);
        EXPECT_EQ(set.FindAs<CElementATMultiple>(kFrameIncrementPointer).value().GetValue(),
                  kFrameTime);
        EXPECT_THAT(
            set.FindAs<CElementSSMultiple>(kPixelIntensityRelationshipSign).value().GetValues(),
            ElementsAre(-300));
        EXPECT_THAT(set.FindAs<CElementSLMultiple>(kReferencePixelX0).value().GetValues(),
                    ElementsAre(-70000));
        EXPECT_THAT(
            set.FindAs<CElementOW>(tags::kRedPaletteColorLookupTableData).value().GetWords(),
            ElementsAre(5, 7));
    };

    for (const DicomBytes& b : {kExplicitBytes, kBigEndianBytes}) {
        SCOPED_TRACE(b.encoding.littleEndian ? "little endian" : "big endian");
        std::string unknown;
        std::string typed;
        for (const UnknownValue& value : values) {
            unknown += b.Element(value.tag, "UN", value.little);
            typed += b.Element(value.tag, value.vr, InOrderOf(b, value));
        }
        // The same unknown elements stand at the top level and in an item, as both have to look up
        // the VR by the tag.
        const auto set = Parse(b.WholeFile(
            unknown + b.Element(tags::kAcquisitionContextSequence, "SQ", b.Item(unknown))));
        expectValues(set);
        const auto sequence = set.FindAs<CElementSQ>(tags::kAcquisitionContextSequence);
        ASSERT_TRUE(sequence);
        const auto* item = sequence->GetItem(0);
        ASSERT_NE(item, nullptr);
        expectValues(*item);
        // Written back, the elements carry their real VR and the byte order of the file; no UN is
        // left.
        EXPECT_EQ(Written(set), b.WholeFile(typed + b.Element(tags::kAcquisitionContextSequence,
                                                              "SQ", b.Item(typed))));
    }
}

TEST(OddLength, IsFollowedByAPadThatIsWrittenBack) {
    // The declared lengths are 5 and 3, but a sixth and a fourth byte follow as pads. The rows
    // behind them are read correctly only if the pads are skipped. On writing, the lengths become
    // even and the unusual pad "!" is kept.
    const auto set =
        Parse(x.WholeFile(x.Element(kPrivate, "OB", "abcde!", 5) +
                          x.Element(tags::kPatientId, "LO", "abc ", 3) + x.Us(tags::kRows, 9)));
    EXPECT_EQ(set.FindElement(kPrivate)->GetValueLength(), 5);
    EXPECT_EQ(Written(set),
              x.WholeFile(x.Element(kPrivate, "OB", "abcde!") +
                          x.Text(tags::kPatientId, "LO", "abc") + x.Us(tags::kRows, 9)));
}

TEST(PixelData, FragmentsAreJoinedWithoutTheOffsetTable) {
    const std::string items = x.Item(x.Long(0)) + x.Item("abcd") + x.Item("") + x.Item("ef");
    const auto pixels = Parse(x.WholeFile(x.Delimited(tags::kPixelData, "OB", items)))
                            .FindAs<CElementOB>(tags::kPixelData);
    EXPECT_EQ(AsText(pixels.value().GetBytes()), "abcdef");
    EXPECT_TRUE(pixels->IsEncapsulated());
    // Four item headers of 8 bytes, the offset table of 4 and the sequence delimiter of 8 make 44,
    // everything except the 6 bytes of data.
    EXPECT_EQ(pixels->GetEncapsulationBytes(), 44);

    // Only plain items of defined length may stand between the fragments. Preview skips the value
    // of these pixels, yet it has to walk the fragments and notice the stranger all the same.
    for (const std::string& stranger : {x.Us(tags::kRows, 1), x.DelimitedItem("")}) {
        const std::string broken =
            x.WholeFile(x.Delimited(tags::kPixelData, "OB", items + stranger));
        EXPECT_EQ(ReadStatus(broken), DicomStatus::ReadError);
        EXPECT_EQ(ReadStatus(broken, LoadMode::Preview), DicomStatus::ReadError);
    }
}

TEST(PixelData, EachLoadModeSkipsItsOwn) {
    const std::string bytes = x.Element(tags::kPixelData, "OB", "abcd");
    const std::string fragments = x.Delimited(tags::kPixelData, "OB", x.Item("") + x.Item("abcd"));
    const std::string words = x.Element(tags::kPixelData, "OW", "abcd");
    // The first two flags apply to OB pixels, plain or in fragments, at the top level and in the
    // icon. Words follow their own column at the top level and are loaded in every mode inside the
    // icon.
    const struct {
        LoadMode mode;
        bool topBytes, iconBytes, topWords;
    } cases[]{
        {LoadMode::MainImage, true, false, true},
        {LoadMode::Preview, false, true, false},
        {LoadMode::Everything, true, true, true},
        {LoadMode::HeaderOnly, false, false, true},
    };
    for (const auto& [mode, topBytes, iconBytes, topWords] : cases) {
        for (const std::string& pixels : {bytes, fragments, words}) {
            const auto set = Parse(
                x.WholeFile(x.Delimited(tags::kIconImageSequence, "SQ", x.DelimitedItem(pixels)) +
                            pixels + x.Element({0xFFFC, 0xFFFC}, "OB", "pad.")),
                mode);
            const auto icon = set.FindAs<CElementSQ>(tags::kIconImageSequence).value();
            // A skipped value still leaves its element in the set: the icon sequence, the pixels
            // and the trailing padding, plus the one from WholeFile.
            EXPECT_EQ(set.GetCount(), 4);
            EXPECT_EQ(set.FindElement(tags::kPixelData)->HasValue(),
                      pixels == words ? topWords : topBytes);
            EXPECT_EQ(icon.GetItem(0)->FindElement(tags::kPixelData)->HasValue(),
                      pixels == words || iconBytes);
        }
    }
}

}  // namespace
}  // namespace odentra::test
