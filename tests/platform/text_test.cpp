/*
 * Tests cover the conversions between Windows-1252, UTF-8 and other character sets, and the
 * formatting, parsing and narrowing of numbers. What the code page cannot hold becomes a question
 * mark, and numbers out of range stop at the nearest limit.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/numbers.h"

namespace odentra {
namespace {

TEST(CodePage, ConvertsBothWays) {
    EXPECT_EQ(Cp1252ToUtf8("M\xFCller \x80 \x9C"), "Müller € œ");
    // The emoji takes four bytes in UTF-8 but gives one question mark, as it is one character.
    EXPECT_EQ(Utf8ToCp1252("Müller € Ω 😀"), "M\xFCller \x80 ? ?");

    // The round trip must also keep the bytes to which the code page assigns no character, such as
    // 81H; zero is left out.
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(everyByte)), everyByte);
}

TEST(CodePage, DecodesOtherSetsWithAQuestionMarkForWhatItLacks) {
    struct Case {
        const char* decoder;
        std::string bytes;
        std::string expected;
    };
    const Case cases[]{
        {"UTF-8", "M\xC3\xBCller \xE2\x82\xAC \xCE\xA9", "M\xFCller \x80 ?"},
        {"ISO-8859-2", "Dvo\xF8\xE1k Plze\xF2", "Dvo?\xE1k Plze?"},
        {"ISO-8859-2", "\x8A\xA9", "?\x8A"},  // a control character, then "Š"
        {"ISO-8859-8", "\xA1\xF9", "??"},     // a byte that the set leaves undefined
        {"UTF-8",
         "a\xFF"
         "b\xC3"
         "c\xE5\xB0",
         "a?b?c??"},
        {"EUC-KR", "\xC8\xAB^", "?^"},
    };
    // Without a character size, each byte of a cut-short character gives its own mark: E5H B0H at
    // the end becomes two.
    for (const auto& [decoder, bytes, expected] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(DecodeToCp1252(bytes, decoder), expected);
    }
    // In a set of two-byte characters, an undefined one (C9A1H) does not take the next (A8A1H, "Æ")
    // apart.
    EXPECT_EQ(DecodeToCp1252("\xC9\xA1\xA8\xA1", "EUC-KR", 2), "?\xC6");
    EXPECT_EQ(DecodeToCp1252("abc", "NO-SUCH-SET"), std::nullopt);
}

TEST(Numbers, FormatLikePrintf) {
    // 4.25 is exact in binary, so this is a true tie and goes to the even digit.
    EXPECT_EQ(FormatFixed(4.25, 1), "4.2");
    // A sign, 309 digits, the point and two decimals make 313 characters, so a small fixed buffer
    // would not do.
    EXPECT_EQ(FormatFixed(-1.7e308, 2).size(), 313U);
    EXPECT_EQ(FormatGeneral(0.0488400001), "0.04884");
    EXPECT_EQ(FormatGeneral(1234567), "1.23457e+06");
    EXPECT_EQ(FormatPadded(-7, 4), "-007");
}

TEST(Numbers, ParseWhatLeadsTheText) {
    EXPECT_EQ(ParseLeadingInt(" +12abc"), 12);
    EXPECT_EQ(ParseLeadingInt("-99999999999"), INT_MIN);
    EXPECT_EQ(ParseLeadingInt("x1"), 0);
    // Reading stops at the comma, after 1.5e1 has given 15.
    EXPECT_EQ(ParseLeadingDouble("+1.5e1,3"), 15.0);
    EXPECT_EQ(ParseLeadingDouble("nan"), 0.0);
    EXPECT_EQ(ParseInteger("12 "), std::nullopt);
}

TEST(Numbers, ConversionsSaturate) {
    EXPECT_EQ(Saturate<int>(1e300), INT_MAX);
    EXPECT_EQ(Saturate<int>(-3e9F), INT_MIN);
    EXPECT_EQ(Saturate<int>(std::nan("")), 0);
    EXPECT_EQ(Saturate<uint16_t>(-0.5), 0);
    EXPECT_EQ(Saturate<uint16_t>(70000), 65535);
    EXPECT_EQ(RoundHalfUp(-10), -9);
}

}  // namespace
}  // namespace odentra
