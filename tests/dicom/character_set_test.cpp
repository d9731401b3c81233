#include "dicom/character_set.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace odentra {
namespace {

using namespace std::string_literals;

struct Case {
    const char* name;
    std::vector<std::string_view> terms;
    Vr vr;
    std::string stored;
    std::string expected;  ///< in code page 1252
};

// Runs of "?" are split where a trigraph would stand.
void ExpectDecoded(const Case& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CharacterSet{c.terms}.Decode(c.stored, c.vr), c.expected);
}

TEST(CharacterSet, DefinedTermsOfOneSetDecodeIntoTheCodePage) {
    const Case cases[]{
        {"Latin-2", {"ISO_IR 101"}, Vr::PN, "Dvo\xF8\xE1k^Anton\xEDn", "Dvo?\xE1k^Anton\xEDn"},
        {"Latin-3", {"ISO_IR 109"}, Vr::LO, "\xA1\xFC", "?\xFC"},
        {"Latin-4", {"ISO_IR 110"}, Vr::LO, "\xA1\xE4", "?\xE4"},
        {"Cyrillic",
         {"ISO_IR 144"},
         Vr::PN,
         "\xBB\xEE\xDA"
         "ce\xDC\xD1yp\xD3",
         "???ce??yp?"},
        {"Arabic", {"ISO_IR 127"}, Vr::PN, "\xE2\xC8^\xE4", "??^?"},
        {"Greek", {"ISO_IR 126"}, Vr::PN, "\xC4\xE9\xEF\xED\xF5\xF3\xE9\xEF\xF2", "?????????"},
        {"Hebrew", {"ISO_IR 138"}, Vr::SH, "\xF9\xF8 ", "?? "},
        {"Latin-5", {"ISO_IR 148"}, Vr::LO, "\xDD\xFE\xE7", "??\xE7"},
        {"Latin-9", {"ISO_IR 203"}, Vr::LT, "\xA4 \xBC", "\x80 \x8C"},
        {"Thai", {"ISO_IR 166"}, Vr::ST, "\xA1.", "?."},
        {"JIS X 0201", {"ISO_IR 13"}, Vr::SH, "\xB1\\A", "?\\A"},
        {"UTF-8",
         {"ISO_IR 192"},
         Vr::PN,
         "M\xC3\xBCller^J\xC3\xBCrgen=\xE7\x8E\x8B",
         "M\xFCller^J\xFCrgen=?"},
        {"GB18030",
         {"GB18030"},
         Vr::PN,
         "Wang^XiaoDong=\xCD\xF5^\xD0\xA1\xB6\xAB=",
         "Wang^XiaoDong=?^??"
         "="},
        // The second byte of this character is a backslash, which ends no value here.
        {"GBK", {"GBK"}, Vr::SH, "\x81\\\\A", "?\\A"},
        {"undefined byte",
         {"ISO_IR 192"},
         Vr::LO,
         "a\xFF"
         "b",
         "a?b"},
    };
    for (const Case& c : cases) ExpectDecoded(c);
}

TEST(CharacterSet, CodeExtensionsFollowTheirEscapeSequences) {
    const std::string h31 =
        "Yamada^Tarou=\x1B$B;3ED\x1B(B^\x1B$BB@O:\x1B(B=\x1B$B$d$^$@\x1B(B^\x1B$B$?$m$&\x1B(B";
    const Case cases[]{
        // A caret inside a kanji pair ends nothing.
        {"JIS X 0208",
         {"", "ISO 2022 IR 87"},
         Vr::PN,
         h31,
         "Yamada^Tarou=??^??"
         "=???^???"},
        // Katakana come in G1 without an escape, from the first term.
        {"JIS X 0201 and 0208",
         {"ISO 2022 IR 13", "ISO 2022 IR 87"},
         Vr::PN,
         "\xD4\xCF\xC0\xDE^\xC0\xDB\xB3=\x1B$B;3ED\x1B(J^\x1B$BB@O:\x1B(J",
         "????^???"
         "=??^??"},
        {"JIS X 0212", {"", "ISO 2022 IR 159"}, Vr::LO, "\x1B$(D\x30\x21\x1B(BA", "?A"},
        {"KS X 1001 in G1",
         {"", "ISO 2022 IR 149"},
         Vr::PN,
         "Hong^Gildong=\x1B$)C\xFB\xF3^\x1B$)C\xD1\xCE\xD4\xD7",
         "Hong^Gildong=?^??"},
        {"GB 2312 in G1", {"", "ISO 2022 IR 58"}, Vr::LO, "\x1B$)A\xCD\xF5", "?"},
        {"Greek in G1", {"ISO 2022 IR 6", "ISO 2022 IR 126"}, Vr::LO, "A\x1B-F\xC4", "A?"},
        {"a lone byte of a pair",
         {"", "ISO 2022 IR 149"},
         Vr::LO,
         "\x1B$)C\xB1"
         "A",
         "?A"},
        {"an unknown escape", {"", "ISO 2022 IR 87"}, Vr::LO, "A\x1B$ZB", "A?B"},
        // A character that its set leaves undefined is one "?", and the one after it, which the
        // code page holds, is still read.
        {"undefined in JIS X 0208",
         {"", "ISO 2022 IR 87"},
         Vr::LO,
         "\x1B$B\x29\x21\x21\x6B\x1B(B",
         "?\xB0"},
        {"undefined in JIS X 0212",
         {"", "ISO 2022 IR 159"},
         Vr::LO,
         "\x1B$(D\x22\x21\x2A\x21\x1B(B",
         "?\xC1"},
        {"undefined in KS X 1001",
         {"", "ISO 2022 IR 149"},
         Vr::LO,
         "\x1B$)C\xC9\xA1\xA8\xA1",
         "?\xC6"},
        {"undefined in GB 2312",
         {"", "ISO 2022 IR 58"},
         Vr::LO,
         "\x1B$)A\xAA\xA1\xA8\xA4",
         "?\xE0"},
        {"undefined in JIS X 0201",
         {"ISO_IR 13"},
         Vr::SH,
         "\xE0\xB1"
         "A",
         "??A"},
        {"nothing in G1", {"", "ISO 2022 IR 87"}, Vr::LO, "\xE9\x8A", "\xE9\x8A"},
    };
    for (const Case& c : cases) ExpectDecoded(c);
}

// An ESC that begins no escape sequence is one "?" and the bytes after it stand; a separator is
// never the final byte of a sequence.
TEST(CharacterSet, AnEscapeThatBeginsNoSequenceLeavesTheBytesAfterIt) {
    const std::vector<std::string_view> ir87{"", "ISO 2022 IR 87"};
    const std::vector<std::string_view> ir101{"ISO 2022 IR 101"};
    const Case cases[]{
        {"before a caret", ir87, Vr::PN, "Yamada\x1B^Tarou", "Yamada?^Tarou"},
        {"before a backslash", ir87, Vr::LO, "First\x1B\\Second", "First?\\Second"},
        {"before a group sign", ir87, Vr::PN, "Yamada\x1B=\x1B$B;3\x1B(B", "Yamada?=?"},
        {"a caret after intermediates", ir101, Vr::PN, "A\x1B$(^B", "A?$(^B"},
        {"a backslash after intermediates", ir87, Vr::LO, "A\x1B-\\\xE8", "A?-\\\xE8"},
        {"at the end", ir101, Vr::LO, "A\x1B", "A?"},
        {"intermediates at the end", ir87, Vr::LO, "A\x1B$(", "A?$("},
        {"before a control character", ir101, Vr::LT, "A\x1B\r\n", "A?\r\n"},
        // Latin-2 makes "?" of E8H, which nothing in G1 leaves the code page's "è".
        {"before another escape", ir87, Vr::LO, "\x1B\x1B-B\xE8", "??"},
        // A caret ends no component of a string, but is no final byte there either.
        {"a caret in a string", ir101, Vr::LO, "A\x1B^B", "A?^B"},
        // Whole sequences that designate nothing here are one "?" each, their bytes with them.
        {"a single shift", ir87, Vr::LO, "A\x1BNB", "A?B"},
        {"an unknown set", ir101, Vr::LO, "A\x1B$)ZB", "A?B"},
    };
    for (const Case& c : cases) ExpectDecoded(c);
}

TEST(CharacterSet, DesignationsStartAgainAtEachValueComponentAndLine) {
    const std::vector<std::string_view> terms{"", "ISO 2022 IR 101"};
    // Latin-2 makes "?" of E8H; the start leaves it the code page's "è".
    const Case cases[]{
        {"value", terms, Vr::LO, "\x1B-B\xE8\\\xE8", "?\\\xE8"},
        {"component", terms, Vr::PN, "\x1B-B\xE8^\xE8", "?^\xE8"},
        {"group", terms, Vr::PN, "\x1B-B\xE8=\xE8", "?=\xE8"},
        {"line", terms, Vr::LT, "\x1B-B\xE8\r\n\xE8", "?\r\n\xE8"},
        {"tab", terms, Vr::ST, "\x1B-B\xE8\t\xE8", "?\t\xE8"},
        {"a backslash in a long text", terms, Vr::LT, "\x1B-B\xE8\\\xE8", "?\\?"},
        {"a group sign in a string", terms, Vr::LO, "\x1B-B\xE8=\xE8", "?=?"},
    };
    for (const Case& c : cases) ExpectDecoded(c);
}

// One set, and the copies that a reading makes of it, decode value after value with the decoders
// that it opened first; a value cut short in a character leaves nothing to the next.
TEST(CharacterSet, EveryValueReadsAsInASetOfItsOwn) {
    struct Values {
        std::vector<std::string_view> terms;
        std::vector<std::string> values;
    };
    const Values cases[]{
        {{"GB18030"}, {"\xCD\xF5\x81\x30", "\x81\x30\x41", "\x81", "\x30\x81\x30", "\xD0\xA1"}},
        {{"ISO_IR 192"}, {"a\xE5\xB0", "\xB1z", "\xC3", "\xBC"}},
        {{"", "ISO 2022 IR 149", "ISO 2022 IR 58", "ISO 2022 IR 13"},
         {"\x1B$)C\xB0\xA1\x1B$)A\xB0", "\xA1\x1B)I\xB1", "\x1B$(D\x30",
          "\x21\x1B$)C\xC9\xA1\xA8\xA1"}},
        {{"ISO 2022 IR 13", "ISO 2022 IR 87"}, {"\xB1\x1B$B\x30", "\x21\xE0", "\x1B$B;3ED"}},
    };
    for (const auto& [terms, values] : cases) {
        SCOPED_TRACE(std::string{terms[0]});
        const CharacterSet set{terms};
        for (int round = 0; round < 2; ++round) {
            for (const std::string& value : values) {
                // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy is the case.
                const CharacterSet copy = set;
                const std::string fresh = CharacterSet{terms}.Decode(value, Vr::LO);
                EXPECT_EQ(set.Decode(value, Vr::LO), fresh);
                EXPECT_EQ(copy.Decode(value, Vr::LO), fresh);
            }
        }
    }
    const CharacterSet gb18030{std::vector<std::string_view>{"GB18030"}};
    EXPECT_EQ(gb18030.Decode("\xCD\xF5\x81\x30", Vr::LO), "??0");
    EXPECT_EQ(gb18030.Decode("\x81\x30"
                             "A",
                             Vr::LO),
              "?0A");
}

// The set that takes its decoders decodes as the one moved from did; that one is left the code
// page, never a set without the decoders that it reads with.
TEST(CharacterSet, AMovedFromSetReadsAsTheCodePage) {
    const std::string stored = "M\xC3\xBC\xB0\xA1";
    // In UTF-8 a "\xFC" and two bytes that begin no character; in KS X 1001 two Hangul syllables.
    const std::pair<std::string_view, std::string> cases[]{{"ISO_IR 192", "M\xFC??"},
                                                           {"ISO 2022 IR 149", "M??"}};
    for (const auto& [term, expected] : cases) {
        SCOPED_TRACE(term);
        CharacterSet set{std::vector<std::string_view>{term}};
        EXPECT_EQ(set.Decode(stored, Vr::LO), expected);
        CharacterSet taken = std::move(set);
        EXPECT_EQ(taken.Decode(stored, Vr::LO), expected);
        // NOLINTNEXTLINE(bugprone-use-after-move): what a set moved from still does is the point.
        EXPECT_FALSE(set.Decodes(Vr::LO));
        EXPECT_EQ(set.Decode(stored, Vr::LO), stored);
        CharacterSet assigned;
        assigned = std::move(taken);
        EXPECT_EQ(assigned.Decode(stored, Vr::LO), expected);
    }
}

TEST(CharacterSet, TheCodePageStandsAsItIsForItsOwnAndUnknownSets) {
    const std::string bytes = "\x8A\xE9\x80\\x";
    const std::vector<std::vector<std::string_view>> codePages{{},
                                                               {""},
                                                               {"ISO_IR 6"},
                                                               {"ISO_IR 100"},
                                                               {" ISO_IR 100 "},
                                                               {"ISO_IR 999"},
                                                               {"ISO_IR 999", "ISO 2022 IR 87"}};
    for (const auto& terms : codePages) {
        SCOPED_TRACE(terms.empty() ? "none" : std::string{terms[0]});
        const CharacterSet set{terms};
        EXPECT_FALSE(set.Decodes(Vr::PN));
        EXPECT_EQ(set.Decode(bytes, Vr::PN), bytes);
    }
    // Only the texts that the set governs are decoded.
    const CharacterSet utf8{std::vector<std::string_view>{"ISO_IR 192"}};
    for (const Vr vr : {Vr::SH, Vr::LO, Vr::ST, Vr::LT, Vr::PN}) EXPECT_TRUE(utf8.Decodes(vr));
    for (const Vr vr : {Vr::AE, Vr::CS, Vr::UI, Vr::DA, Vr::AS, Vr::UN}) {
        EXPECT_FALSE(utf8.Decodes(vr));
        EXPECT_EQ(utf8.Decode("\xC3\xBC", vr), "\xC3\xBC");
    }
}

}  // namespace
}  // namespace odentra
