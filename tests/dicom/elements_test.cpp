/*
 * Checks single elements: how they take a value, clean or cut it, report their status and turn
 * into bytes. Values come in through SetValue, which applies the rules of the VR, through
 * SplitValues, or through ReadValue, which reads an element from a test file; the tests then ask
 * the getters and compare the written bytes with those that b builds. A text read from a file has
 * two forms: one cut to the length its VR allows, which the program works with, and the whole one,
 * which goes back into the file.
 */
#include "dicom/dictionary.h"
#include "dicom/elements/value_text.h"
#include "dicom_fixture.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;

// The same tag that ReadValue uses by default, so an element read with it can be compared with
// b.Element(kTag, ...) after writing.
constexpr Tag kTag{0x0009, 0x1101};
constexpr const DicomBytes& b = kExplicitBytes;

// The VR must be one whose class derives from TextElement. The cast is to a reference, so another
// VR ends in std::bad_cast and not in a null pointer.
std::unique_ptr<TextElement> MakeText(Vr vr) {
    return std::unique_ptr<TextElement>{
        &dynamic_cast<TextElement&>(*MakeElement(vr, Type3, kTag, {}).release())};
}

TEST(Element, RequiredValueThatWasNeverSetIsNotWritten) {
    // The number after the tag is the count of values. A required value that is missing makes the
    // element write nothing, not even a header.
    CElementCSMultiple required{Type1C, kTag, 1, {}};
    EXPECT_EQ(required.GetStatus(), DicomStatus::ValueNotSet);
    EXPECT_EQ(Written(required), "");

    // Two empty texts still need the backslash between them, and a blank makes the length even.
    // Numbers have no separator, so the same case gives an empty value.
    CElementCSMultiple texts{Type2, kTag, 2, {}};
    EXPECT_EQ(Written(texts), b.Element(kTag, "CS", "\\ "));
    CElementUSMultiple numbers{Type2, kTag, 2, {}};
    EXPECT_EQ(Written(numbers), b.Element(kTag, "US", ""));
}

TEST(Element, FileConstructorTellsAbsentFromEmptyFromDamaged) {
    // Rows is stored as SS and asked for as US, which counts as not found. High bit announces 4
    // bytes but has 2; it has to come last, or the bytes of a following element would fill the
    // gap.
    CDicomTypeFile file = OpenBytes(b.WholeFile(b.Element(tags::kRows, "SS", b.Words({5})) +
                                                b.Element(tags::kColumns, "US", "") +
                                                b.Element(tags::kHighBit, "US", "ab", 4)));
    const auto status = [&file](Tag tag, AttributeType type) {
        return file.ReadElement<CElementUSMultiple>(tag, type).GetStatus();
    };
    EXPECT_EQ(status(tags::kRows, Type1), DicomStatus::NotFound);
    // The same empty element is an error for type 1 and fine for type 3, as only the first demands
    // a value.
    EXPECT_EQ(status(tags::kColumns, Type1), DicomStatus::EmptyValue);
    EXPECT_EQ(status(tags::kColumns, Type3), DicomStatus::Ok);
    EXPECT_EQ(status(tags::kHighBit, Type3), DicomStatus::ReadError);
}

TEST(Element, ReadLengthAndSkipValueMeasureWholeElements) {
    const std::string fragments =
        b.Delimited(tags::kPixelData, "OB",
                    b.Item("") + b.Item(std::string(100, 'a')) + b.Item(std::string(200, 'b')));
    const auto readLength = [](const std::string& bytes, Vr vr) {
        CDicomTypeFile file = OpenBytes(bytes);
        // Skips the tag and the VR, 4 + 2 bytes, as ReadLength starts at the length field. It must
        // leave the file at the start of the value: at 8 after the 2-byte length of a US, at 12
        // after two reserved bytes and a 4-byte length.
        file.Seek(6);
        const uint64_t size = CElementOB{}.ReadLength(vr, file, {});
        EXPECT_EQ(file.Position(), vr == Vr::US ? 8 : 12);
        return size;
    };
    // The header takes 12 bytes, the items 8, 108 and 208, and the closing delimiter 8, together
    // 344.
    EXPECT_EQ(readLength(fragments, Vr::OB), 344);
    EXPECT_EQ(readLength(b.Element(kTag, "SQ", ""), Vr::SQ), 12);
    EXPECT_EQ(readLength(b.Delimited(kTag, "SQ", b.Item("")), Vr::SQ), 20);
    EXPECT_EQ(readLength(b.Us(kTag, 1), Vr::US), 10);

    // Four bytes in front keep offsets and sizes apart: SkipValue returns the size 344, not the
    // end position 348. Skipping notes that the pixels are encapsulated but loads none of them, so
    // the value length stays 0.
    CDicomTypeFile file = OpenBytes("----" + fragments);
    CElementOB pixels{Type3, tags::kPixelData, {}};
    EXPECT_EQ(pixels.FindElement(file, 4), 4);
    EXPECT_EQ(pixels.FindElement(file, file.Length()), std::nullopt);
    EXPECT_EQ(pixels.SkipValue(file, 4), 344);
    EXPECT_TRUE(pixels.IsEncapsulated());
    EXPECT_EQ(pixels.GetValueLength(), 0);
}

TEST(Element, ValueTooLongForAShortLengthFieldIsAWriteError) {
    for (const bool implicitVr : {false, true}) {
        CElementUSMultiple list{Type3, kTag, {implicitVr}};
        // 32768 numbers take 65536 bytes, one more than the 16-bit length of an explicit US can
        // hold. Implicit VR has a 32-bit length, which gives 8 + 65536 bytes. The status is
        // checked after Written because the error arises during the write.
        list.SetValue(std::vector<uint16_t>(32768));
        EXPECT_EQ(Written(list).size(), implicitVr ? 65544 : 0);
        EXPECT_EQ(list.GetStatus(), implicitVr ? DicomStatus::Ok : DicomStatus::WriteError);
    }
}

TEST(Numbers, SettingAgainKeepsTheOtherValuesAndTheLength) {
    CElementUSMultiple list{Type1, kTag, 3, {}};
    list.SetValue({7, 0, 16});
    // One value replaces the first of the three and leaves the others, so the length stays 8 + 3 *
    // 2. Asking past the end gives 0, which looks the same as a stored 0.
    list.SetValue(1);
    EXPECT_EQ(list.GetLength(), 14);
    EXPECT_EQ(list.GetValue(3), 0);
    EXPECT_EQ(Written(list), b.Element(kTag, "US", b.Words({1, 0, 16})));

    CElementAT tag{Type1, kTag};
    // A tag is written as two 16-bit words, group first. Written as one 32-bit little-endian
    // number, its halves would change places.
    tag.SetValue(tags::kRows);
    EXPECT_EQ(Written(tag), b.Element(kTag, "AT", b.Words({0x0028, 0x0010})));
}

TEST(Numbers, LeftOverBytesMakeAnIntegerButNoFloat) {
    // The last two bytes are taken as the low half of an integer: 02 01 gives 0x0102. Half a float
    // has no meaning, so the "ab" after 1.5 is dropped.
    EXPECT_THAT(ReadValue<CElementULMultiple>("\xFF\xFF\xFF\xFF\x02\x01").GetValues(),
                ElementsAre(0xFFFFFFFF, 0x0102));
    EXPECT_THAT(ReadValue<CElementFLMultiple>(b.Long(0x3FC00000) + "ab").GetValues(),
                ElementsAre(1.5F));
}

TEST(Texts, SetValueAppliesTheRulesOfTheVr) {
    const struct {
        Vr vr;
        // Control characters, and the backslash in LO, become blanks. Separators in dates and
        // times vanish before the text is cut, so "2024.03.091" keeps eight digits. In DS a comma
        // turns into a point and a character that does not fit into a 0: "+1,5e2 x" ends as
        // "+1.5e200". The written form has an even length, with a NUL as the pad for UI and a
        // blank for the others here.
        std::string given, value, written;
    } cases[]{
        {Vr::AE,
         "a\nb\x1B"
         "c",
         "a b c", "a b c "},
        {Vr::CS, "left-eye_2", "LEFT EYE_2", "LEFT EYE_2"},
        {Vr::DA, "2024.03.091", "20240309", "20240309"},
        {Vr::DS, "+1,5e2 x", "+1.5e200", "+1.5e200"},
        {Vr::IS, "-1.2", "-102", "-102"},
        {Vr::LO, "a\\b\rcd ", "a b cd", "a b cd"},
        {Vr::SH, "ab ", "ab", "ab  "},
        {Vr::SH, "0123456789abcdefg", "0123456789abcdef", "0123456789abcdef"},
        {Vr::TM, "12:30:05.12", "123005.12", "123005.12 "},
        {Vr::UI, "1.2.3", "1.2.3", "1.2.3\0"s},
    };
    for (const auto& [vr, given, value, written] : cases) {
        const auto text = MakeText(vr);
        text->SetValue(given);
        EXPECT_EQ(text->GetValue(0), value);
        // SetValue sets a single value. The backslash given to LO has become a blank, so it does
        // not start a second one.
        EXPECT_EQ(text->GetValue(1), std::nullopt);
        EXPECT_EQ(Written(*text), b.Element(kTag, GetVrLetters(vr), written));
    }
}

TEST(Texts, ValuesEndOnlyAtABackslash) {
    const std::string fullUid(64, '1');
    const struct {
        Vr vr;
        std::string text;
        // A backslash at the end opens one more, empty value, and an empty text is one empty
        // value, not none. Blanks around a value and the NUL after a UID are removed, and so are
        // the dots of the old date form.
        std::vector<std::string> values;
    } cases[]{
        {Vr::CS, "ABCDEFGHIJKLMNOP\\XYZ", {"ABCDEFGHIJKLMNOP", "XYZ"}},
        {Vr::CS, "ABCDEFGHIJKLMNOPQRS ", {"ABCDEFGHIJKLMNOPQRS"}},
        {Vr::CS, "A\\", {"A", ""}},
        {Vr::CS, "", {""}},
        {Vr::DA, "20240309\\20240310 ", {"20240309", "20240310"}},
        {Vr::DA, "2024.03.09", {"20240309"}},
        {Vr::DA, "1997.04.24\\2024.03.09 ", {"19970424", "20240309"}},
        {Vr::DS, "                 1.5 \\ 2 ", {"1.5", "2"}},
        {Vr::DS,
         " 8.0000000000000002e-02\\7.0000000000000007e-02 ",
         {"8.0000000000000002e-02", "7.0000000000000007e-02"}},
        {Vr::IS, "12345678901234", {"12345678901234"}},
        {Vr::UI, "12\\" + fullUid + '\0', {"12", fullUid}},
        {Vr::UI, fullUid + ".12345\0"s, {fullUid + ".12345"}},
    };
    for (const auto& [vr, whole, expected] : cases) {
        const auto text = MakeText(vr);
        text->SplitValues(whole);
        std::vector<std::string> values;
        for (size_t i = 0; i < text->GetValueCount(); ++i) {
            // GetWholeValue is used because GetText would cut the values that are too long.
            values.emplace_back(text->GetWholeValue(i).value());
        }
        EXPECT_EQ(values, expected) << whole;
        // The length remains that of the text as read: 22 for "1997.04.24\2024.03.09 ", though the
        // cleaned dates and their separator come to 17.
        EXPECT_EQ(text->GetValueLength(), whole.size());
    }
}

// The program takes the first characters of a value that is too long, as many as it would set, and
// its numbers from the whole text; the list is written back whole.
TEST(Texts, ValuesTooLongAreReadWholeAndWrittenBack) {
    const std::string name(70, 'n');
    const struct {
        Vr vr;
        // The cut can uncover a blank, which is then removed too: the first 16 characters of
        // "0123456789abcde fg" end in one, so 15 are left. Colons do not count, so the time comes
        // to exactly 16 characters and stays whole.
        std::string text, firstValue, written;
    } cases[]{
        {Vr::CS, "ABCDEFGHIJKLMNOPQRS ", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQRS "},
        {Vr::LO, name, name.substr(0, 64), name},
        {Vr::LO, name + "\\B ", name.substr(0, 64), name + "\\B"},
        {Vr::SH, "0123456789abcde fg", "0123456789abcde", "0123456789abcde fg"},
        {Vr::IS, " 12345678901234 ", "123456789012", "12345678901234"},
        {Vr::DS, "0.139999985694885\\0.139999985694885", "0.13999998569488",
         "0.139999985694885\\0.139999985694885 "},
        {Vr::TM, "12:30:05.123456789", "123005.123456789", "123005.123456789"},
    };
    for (const auto& [vr, text, firstValue, written] : cases) {
        auto list = MakeText(vr);
        list->SplitValues(text);
        EXPECT_EQ(list->GetText(0), firstValue) << text;
        EXPECT_EQ(Written(*list), b.Element(kTag, GetVrLetters(vr), written)) << text;
    }

    // Numbers must come from the whole text. Cut to 16 characters, "8.0000000000000002e-02" would
    // lose its exponent and be read as 8 instead of 0.08.
    const std::string spacings[]{
        "0.139999985694885\\0.139999985694885",
        "0.070000000000000007\\0.080000000000000002",
        "8.0000000000000002e-02\\7.0000000000000007e-02",
    };
    const std::pair<double, double> numbers[]{
        {0.139999985694885, 0.139999985694885},
        {0.070000000000000007, 0.080000000000000002},
        {8.0000000000000002e-02, 7.0000000000000007e-02},
    };
    for (size_t i = 0; i < std::size(spacings); ++i) {
        // These lists have odd lengths, so they are padded as they would be in a file.
        const auto list = ReadValue<CElementDSMultiple>(PadToEven(spacings[i]));
        ASSERT_EQ(list.GetValueCount(), 2);
        EXPECT_EQ(list.GetDouble(0), numbers[i].first);
        EXPECT_EQ(list.GetDouble(1), numbers[i].second);
    }

    // A value that the program sets is still cut.
    const auto uid = MakeText(Vr::UI);
    uid->SetValue(std::string(70, '1'));
    EXPECT_EQ(uid->GetWholeValue(0), std::string(64, '1'));
}

TEST(Texts, DecimalsAreReadUpToTheFirstStrangeCharacter) {
    // "6.13.0" stops at its second point and gives 6.13. An "E" without digits gives 0, and so
    // does index 4, which is past the four values.
    const auto numbers = ReadValue<CElementDSMultiple>("+2.5E1\\-.5\\6.13.0\\E ");
    EXPECT_EQ(numbers.GetDouble(0), 25);
    EXPECT_EQ(numbers.GetDouble(1), -0.5);
    EXPECT_EQ(numbers.GetDouble(2), 6.13);
    EXPECT_EQ(numbers.GetDouble(3), 0);
    EXPECT_EQ(numbers.GetDouble(4), 0);
}

TEST(Texts, SingleTextsPadEachInTheirOwnWay) {
    // LT and ST hold a single text. In LT the backslash is therefore an ordinary character and is
    // kept.
    CElementLT longText{Type3, kTag, {}};
    longText.SetValue("a\\cde");
    EXPECT_EQ(longText.GetValue(), "a\\cde");
    EXPECT_EQ(Written(longText), b.Element(kTag, "LT", "a\\cde "));

    CElementST shortText{Type3, kTag, {}};
    shortText.SetValue("abcde");
    EXPECT_EQ(shortText.GetValue(), "abcde");
    // ST is padded with a NUL, where LT takes a blank.
    EXPECT_EQ(Written(shortText), b.Element(kTag, "ST", "abcde\0"s));

    // An age has four characters. Reading drops the blank in front and the dashes, while setting
    // turns the stray x into a blank and cuts the z.
    auto age = ReadValue<CElementAS>(" 42Y--");
    EXPECT_EQ(Written(age), b.Element(kTag, "AS", "42Y "));
    age.SetValue("4x2Yz");
    EXPECT_EQ(age.GetValue(), "4 2Y");
}

TEST(DateTime, KeepsThePiecesOfEveryValue) {
    // The blank completes the offset to an even length and stays inside the first value, ahead of
    // the backslash. The blank after the last backslash is padding, so the third value is empty.
    auto list = ReadValue<CElementDTMultiple>("20240309123005+0100\\2023\\ ");
    ASSERT_EQ(list.GetValues().size(), 3);
    const CElementDT& first = list.GetValues()[0];
    EXPECT_EQ(first.GetDate(), "20240309");
    EXPECT_EQ(first.GetTime(), "123005");
    EXPECT_EQ(first.GetOffset(), "+0100 ");
    EXPECT_EQ(list.GetValues()[1].GetTime(), "");
    EXPECT_EQ(Written(list), b.Element(kTag, "DT", "20240309123005+0100 \\2023\\"));

    // A value longer than the three pieces may be is one value, and written back whole.
    const std::string tooLong = "20240309123005.1234567890123456+0100";
    // The time has 16 digits after the point, and here the offset gets no blank. The list comes to
    // 36 + 1 + 4 bytes, so a single pad follows at the very end.
    list = ReadValue<CElementDTMultiple>(tooLong + "\\2023");
    ASSERT_EQ(list.GetValues().size(), 2);
    EXPECT_EQ(list.GetValues()[0].GetTime(), "123005.1234567890123456");
    EXPECT_EQ(list.GetValues()[0].GetOffset(), "+0100");
    EXPECT_EQ(Written(list), b.Element(kTag, "DT", tooLong + "\\2023 "));
}

TEST(PersonName, IsSplitIntoComponentsAndWrittenWithoutTrailingCarets) {
    auto names = ReadValue<CElementPNMultiple>("A^B^^\\SMITH^ANN ");
    ASSERT_EQ(names.GetValueCount(), 2);
    // The joined form has the four carets of five components, empty or not; the written form drops
    // those at the end.
    EXPECT_EQ(names.GetAt(0)->GetJoinedName(), "A^B^^^");
    EXPECT_EQ(names.GetAt(1)->GetName(), (NameComponents{"SMITH", "ANN"}));
    EXPECT_EQ(names.GetAt(2), nullptr);
    EXPECT_EQ(Written(names), b.Element(kTag, "PN", "A^B\\SMITH^ANN "));

    // A component ends at a caret, so "JANE^X" is stored as "JANE" and cannot shift the ones after
    // it. The name before it stays as it was read.
    names.SetComponents(1, {"ROE", "JANE^X", "Q", "DR", "JR"});
    EXPECT_EQ(names.GetAt(1)->GetValueLength(), 16);
    EXPECT_EQ(Written(names), b.Element(kTag, "PN", "A^B\\ROE^JANE^Q^DR^JR"));
}

TEST(PersonName, RecordsTakeTheFirstGroupThatIsNotEmpty) {
    // A group of carets and blanks counts as empty, so "^ =A^B" yields the second group. When no
    // group has content, as in "==", the result is an empty name.
    const std::pair<std::string, NameComponents> cases[]{
        {"Yamada^Tarou=??^??"
         "=???^???",
         {"Yamada", "Tarou"}},  // split against a trigraph
        {"=??^??", {"??", "??"}},
        {"=A^B^C^D^E", {"A", "B", "C", "D", "E"}},
        {"^ =A^B", {"A", "B"}},
        {"A^B^C^D^E=F", {"A", "B", "C", "D", "E"}},
        {"DOE^JOHN", {"DOE", "JOHN"}},
        {"==", {}},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        const auto names = ReadValue<CElementPNMultiple>(value);
        EXPECT_EQ(names.GetAt(0)->GetFirstGroup().GetName(), expected);
        // The element itself keeps every group.
        EXPECT_EQ(names.GetAt(0)->GetWrittenName(), value);
    }
}

TEST(PersonName, LongNamesAreCut) {
    const std::string full(64, 'x');
    const auto runOn = ReadValue<CElementPNMultiple>(full + "yyyyyy");
    // The letters beyond the 64th run on into the second component. The joined name has room for
    // 64 letters, so there the second component is left empty.
    EXPECT_EQ(runOn.GetAt(0)->GetName(), (NameComponents{full, "yyyyyy"}));
    EXPECT_EQ(runOn.GetAt(0)->GetJoinedName(), full + "^^^^");

    // Only a backslash ends a name, however long it is.
    auto endless = ReadValue<CElementPNMultiple>(std::string(320, 'x') + "\\A^B");
    ASSERT_EQ(endless.GetValueCount(), 2);
    EXPECT_EQ(endless.GetAt(0)->GetName(), NameComponents{full});
    EXPECT_EQ(endless.GetAt(1)->GetName(), (NameComponents{"A", "B"}));
    EXPECT_EQ(Written(endless), b.Element(kTag, "PN", std::string(320, 'x') + "\\A^B"));

    CElementPNMultiple many{Type3, kTag, 8, {}};
    // The first component uses up the 64 characters, so the second has no room. Eight names and
    // seven separators make 519 bytes, padded to 520, which is 8 * 65.
    for (size_t i = 0; i < 8; ++i) many.SetComponents(i, {full, "dropped"});
    EXPECT_EQ(Written(many).size(), 8 + 8 * 65);
}

// DICOM's limit of 64 characters holds for each of a name's groups, which "=" separates, so a sound
// name may be longer. The records take its first 64 characters; the data set writes it whole.
TEST(PersonName, NamesReadLongerThanTheirComponentsHoldAreWrittenBackWhole) {
    const std::string name =
        "Yamaguchi-Nakamura^Taroemon=" + std::string(30, 'X') + '^' + std::string(20, 'Y');
    // The expected cuts below depend on this length: 59 characters stand before the last
    // component, so 5 of its 20 letters fit into 64.
    ASSERT_EQ(name.size(), 79);
    const struct {
        std::string text, written;
    } cases[]{
        {name + "^^ ", name + ' '},
        {name + "\\DOE^JOHN", name + "\\DOE^JOHN"},
        {"DOE^JOHN\\" + name + '^', "DOE^JOHN\\" + name},
        {"DOE ^JOHN^^\\SMITH ^ANN^ ", "DOE ^JOHN\\SMITH^ANN "},
    };
    for (const auto& [text, written] : cases) {
        auto names = ReadValue<CElementPNMultiple>(text);
        EXPECT_EQ(Written(names), b.Element(kTag, "PN", written)) << text;
        // However long the text was, a single name stays within the 64 characters that the records
        // take.
        for (size_t i = 0; i < names.GetValueCount(); ++i) {
            EXPECT_LE(names.GetAt(i)->GetWrittenName().size(), 64) << text;
        }
    }

    auto names = ReadValue<CElementPNMultiple>(name);
    // GetName splits at carets and not at "=", so the second component contains the end of one
    // group and the start of the next. It also keeps the whole third component, which
    // GetWrittenName cuts.
    EXPECT_EQ(names.GetAt(0)->GetName(),
              (NameComponents{"Yamaguchi-Nakamura", "Taroemon=" + std::string(30, 'X'),
                              std::string(20, 'Y')}));
    EXPECT_EQ(names.GetAt(0)->GetWrittenName(), name.substr(0, 64));
    // A name that the program sets is its components again.
    names.SetComponents(0, {"DOE", "JOHN"});
    EXPECT_EQ(Written(names), b.Element(kTag, "PN", "DOE^JOHN"));
}

// Each group may have five components, so a name in groups can have more carets than one name.
TEST(PersonName, NamesInGroupsKeepEveryComponentOfEachGroup) {
    const std::string x64(64, 'x');
    const struct {
        std::string text;
        NameComponents record;
        std::string written;
    } cases[]{
        {"^^^^=A^B^^^=C^D^^^", {"A", "B"}, "^^^^=A^B^^^=C^D "},
        {" ^ ^=Wang^XiaoDong^Mid^Pre^Suf",
         {"Wang", "XiaoDong", "Mid", "Pre", "Suf"},
         " ^ ^=Wang^XiaoDong^Mid^Pre^Suf"},
        {"Yamada^Tarou^^^=Y2^T2^^^=y3^t3^^^",
         {"Yamada", "Tarou"},
         "Yamada^Tarou^^^=Y2^T2^^^=y3^t3"},
        {"=" + x64, {x64}, "=" + x64 + ' '},
    };
    for (const auto& [text, record, written] : cases) {
        SCOPED_TRACE(text);
        auto names = ReadValue<CElementPNMultiple>(text);
        EXPECT_EQ(names.GetAt(0)->GetFirstGroup().GetName(), record);
        EXPECT_EQ(Written(names), b.Element(kTag, "PN", written));
    }
}

TEST(Binary, OddValuesAreWrittenWithAPad) {
    CElementOB bytes{Type1, kTag, {}};
    GlobalBlock block = GlobalBlock::Allocate(3);
    block.data()[2] = 'c';
    // Taken before the move, to show that neither SetValue nor copying the element duplicates the
    // bytes: a copy points at the same block.
    const uint8_t* const address = block.data();
    bytes.SetValue(std::move(block));
    EXPECT_EQ(CElementOB{bytes}.GetBytes().data(), address);
    EXPECT_EQ(Written(bytes), b.Element(kTag, "OB", "\0\0c\0"s));

    bytes.SetEncapsulated(true);
    // Encapsulated pixels start with an item for the offset table, empty here, and the value
    // follows as one item that is padded itself.
    EXPECT_EQ(Written(bytes), b.Delimited(kTag, "OB", b.Item("") + b.Item("\0\0c\0"s)));

    CElementOW words{Type1, kTag, {}};
    words.SetBytes(AsBytes("abc"));
    EXPECT_EQ(Written(words), b.Element(kTag, "OW", "abc\0"s));
}

TEST(Binary, SwappingACopyLeavesItsSourceAlone) {
    const auto words = ReadValue<CElementOW>(b.Words({0x0102, 0x0304}));
    CElementOW copy = words;
    // A CElementOB shares its block with its copies, as shown above. If that holds here, the swap
    // must first get bytes of its own, or the source would be swapped along with the copy.
    copy.SwapValue();
    EXPECT_THAT(copy.GetWords(), ElementsAre(0x0201, 0x0403));
    EXPECT_THAT(words.GetWords(), ElementsAre(0x0102, 0x0304));
}

TEST(CheckedAccess, GivesTheSameClassOrParsesAnUnknownElement) {
    // An element read as UN has bytes but no known form, so it can be parsed as any of these
    // classes and keeps its tag. A sequence is refused, and no VR can be found for this private
    // tag.
    const auto unknown = ReadValue<CElementUN>(b.Words({1, 2}));
    EXPECT_THAT(ElementAs<CElementUSMultiple>(&unknown)->GetValues(), ElementsAre(1, 2));
    EXPECT_THAT(ElementAs<CElementOW>(&unknown)->GetWords(), ElementsAre(1, 2));
    EXPECT_EQ(ElementAs<CElementLT>(&unknown)->GetTag(), kTag);
    EXPECT_EQ(CopyAs(unknown, Vr::UL)->GetValueLength(), 4);
    EXPECT_FALSE(ElementAs<CElementSQ>(&unknown));
    EXPECT_FALSE(CopyAs(unknown, Vr::SQ));
    EXPECT_FALSE(unknown.ConvertToKnownVR());

    // US has the same size as SS, but an element that already has a known class is not read as
    // another; 0xFFFF stays -1.
    const auto isSigned = ReadValue<CElementSSMultiple>(b.Words({0xFFFF}));
    EXPECT_EQ(ElementAs<CElementSSMultiple>(&isSigned)->GetValue(), -1);
    EXPECT_FALSE(ElementAs<CElementUSMultiple>(&isSigned));
    EXPECT_FALSE(CopyAs(isSigned, Vr::US));
}

TEST(Dictionary, GivesEveryTagAVr) {
    // Tags without an entry follow rules: element 0000 is a group length, UL, and in an odd group
    // 00FF is still a private creator, LO, while 0100 is the first that gives UN.
    const std::pair<Tag, Vr> cases[]{
        {tags::kPatientName, Vr::PN},
        {tags::kPixelData, Vr::OW},
        {tags::kLutData, Vr::OW},
        {tags::kFieldOfViewHorizontalFlip, Vr::CS},
        {tags::kPurposeOfReferenceCodeSequence, Vr::SQ},
        {tags::kSequenceDelimitationItem, Vr::DL},
        {{0x0009, 0x0000}, Vr::UL},
        {{0x0009, 0x00FF}, Vr::LO},
        {{0x0009, 0x0100}, Vr::UN},
        {{0x0008, 0x0119}, Vr::UN},  // a UC, for which there is no class
    };
    for (const auto& [tag, vr] : cases)
        EXPECT_EQ(GetDictionaryVR(tag), vr) << std::hex << tag.group << ',' << tag.element;
}

}  // namespace
}  // namespace odentra::test
