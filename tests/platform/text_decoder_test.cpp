// The decoder held against a plain one built here on the C library alone: a converter opened for
// each value, one character out at a time, and the code page's byte asked of the C library too.

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "platform/text.h"

namespace odentra {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : handle_{iconv_open(to, from)} {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the value by which iconv_open fails.
        if (handle_ == reinterpret_cast<iconv_t>(-1)) ADD_FAILURE() << "no converter " << from;
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// Converts from `in` at most `outSize` bytes; the errno of a stop, or 0.
    int Step(std::string_view& in, char* out, size_t& outSize) {
        char* inPosition = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char* outPosition = out;
        const size_t room = outSize;
        const bool failed =
            iconv(handle_, &inPosition, &inLeft, &outPosition, &outSize) == static_cast<size_t>(-1);
        outSize = room - outSize;
        in.remove_prefix(in.size() - inLeft);
        return failed ? errno : 0;
    }
    void Reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t handle_;
};

// A character's byte in the code page, of the C library's own table; a control character of 80H to
// 9FH has no place in a text.
char CodePageByteOf(char32_t character) {
    if (character >= 0x80 && character <= 0x9F) return '?';
    Converter encode{"CP1252", "UTF-32LE"};
    std::string utf32(4, '\0');
    for (int k = 0; k < 4; ++k) utf32[k] = static_cast<char>((character >> (8 * k)) & 0xFF);
    std::string_view in{utf32};
    char byte = '?';
    size_t size = 1;
    return encode.Step(in, &byte, size) == 0 && size == 1 ? byte : '?';
}

std::string PlainDecode(std::string_view bytes, const char* decoder, size_t characterSize) {
    Converter decode{"UTF-32LE", decoder};
    std::map<char32_t, char> known;
    const auto byteOf = [&](char32_t character) {
        return known.try_emplace(character, CodePageByteOf(character)).first->second;
    };
    std::string text;
    while (!bytes.empty()) {
        std::array<unsigned char, 4> out{};
        size_t size = out.size();
        const int stop = decode.Step(bytes, reinterpret_cast<char*>(out.data()), size);
        if (size == 4) text += byteOf(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
        if (stop != 0 && stop != E2BIG && !bytes.empty()) {
            text += '?';
            bytes.remove_prefix(std::clamp<size_t>(characterSize, 1, bytes.size()));
            decode.Reset();
        }
    }
    return text;
}

struct Case {
    const char* decoder;
    std::string bytes;
    size_t characterSize = 1;
};

std::string Repeated(std::string_view unit, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += unit;
    return text;
}

// Sound, undefined and cut-short characters of each decoder that the DICOM sets use; each last
// value is longer than the decoder's buffer holds at once.
std::vector<Case> Cases() {
    return {
        {"UTF-8", "M\xC3\xBCller \xE2\x82\xAC \xCE\xA9 \xF0\x9F\x98\x80 \xC2\x80\xC2\xA0\xC5\xA0"},
        {"UTF-8", "\xFF\xFE\xC0\x80\xED\xA0\x80\xF4\x90\x80\x80\xF8\x88\x80\x80\x80"},
        {"UTF-8", "a\xC3"},
        {"UTF-8", "\xE5\xB0"},
        {"UTF-8", "\xB1z"},
        {"UTF-8", "\xF0\x9F\x98"},
        {"UTF-8", "\xE5\xB0z\xC3\xE2\x82"},
        {"GB18030",
         "Wang^\xCD\xF5\xD0\xA1 \xA2\xE3 \x80 \x81\x30\x81\x30 \x81\x30\x89\x38 \xA8\xA6"},
        {"GB18030", "\xFF\x81\x7F\x84\x31\xA4\x39\xE3\x32\x9A\x35\xFE\x39\xFE\x39"},
        {"GB18030", "\xCD"},
        {"GB18030", "\x81\x30"},
        {"GB18030", "\x81\x30\x81"},
        {"GBK", "\x81\x40\x81\\\\A\xA1\xA1\xA8\xA6\x80\xFF\xA1\x7F"},
        {"GBK", "\xB0"},
        {"EUC-JP", "\x8E\xB1\x8E\xDF\x8E\xE0\x8E\x41\xB0\xA1\xA9\xA1\xA1\xEB"},
        {"EUC-JP", "\x8F\xB0\xA1\x8F\xA2\xA1\x8F\xAA\xA1\x8F\x41\x41"},
        {"EUC-JP", "\x8E\xB1\x8E\xE0\x8E", 2},
        {"EUC-JP", "\x8F\xB0\xA1\x8F\xA2\xA1\x8F\xB0", 3},
        {"EUC-JP", "\xB0\xA1\xA9\xA1\xB0", 2},
        {"EUC-JP", "\x8F\xB0"},
        {"EUC-JP", "\xA1\xB0\xA1"},
        {"EUC-KR", "\xB0\xA1\xA8\xA1\xC9\xA1\xC8\xAB^\xA1\x41"},
        {"EUC-KR", "\xC9\xA1\xA8\xA1\xFB\xF3\xB0", 2},
        {"GB2312", "\xB0\xA1\xA8\xA4\xAA\xA1\xCD\xF5\xF8\xFE\x80\xA1"},
        {"GB2312", "\xAA\xA1\xA8\xA4\xCD", 2},
        {"ISO-8859-2", "Dvo\xF8\xE1k \x8A\xA9\xA0\xFF"},
        {"ISO-8859-3", "\xA1\xA5\xAE\xBE\xC3\xD0\xE3\xF0\xFC"},
        {"ISO-8859-4", "\xA1\xE4\xA4\xBD"},
        {"ISO-8859-5", "\xBB\xEE\xDA\xF0\xFD\xA0"},
        {"ISO-8859-6", "\xE2\xC8\xA1\xAC\xBF\xFF"},
        {"ISO-8859-7", "\xC4\xE9\xAE\xD2\xFF\xA4\xA1"},
        {"ISO-8859-8", "\xA1\xF9\xDF\xFB\xFD"},
        {"ISO-8859-9", "\xDD\xFE\xE7\xD0"},
        {"ISO-8859-15", "\xA4 \xBC\xBD\xBE\xA6\xA8"},
        {"TIS-620", "\xA1.\xDB\xDF\xFC\xFF\xA0\x80"},
        {"UTF-8", Repeated("\xC3\xBC\xE2\x82\xAC\xE5\xB0", 12000) + "\xC3"},
        {"GB18030", Repeated("\xCD\xF5\x81\x30\x81\x30"
                             "A\xFF",
                             9000) +
                        "\x81\x30"},
        {"EUC-JP", Repeated("\x8F\xB0\xA1\x8F\xA2\xA1", 12000) + "\x8F", 3},
    };
}

TEST(TextDecoder, GivesTheBytesOfAConverterOpenedForEachValue) {
    for (const auto& [decoder, bytes, characterSize] : Cases()) {
        SCOPED_TRACE(std::string{decoder} + " " + bytes.substr(0, 40));
        const std::string expected = PlainDecode(bytes, decoder, characterSize);
        EXPECT_EQ(DecodeToCp1252(bytes, decoder, characterSize), expected);
    }
}

// Each value ends or begins in a character cut short, which nothing may complete from the value
// before it.
TEST(TextDecoder, AReusedDecoderReadsEachValueAfresh) {
    std::map<std::string, TextDecoder> decoders;
    for (int round = 0; round < 2; ++round) {
        for (const auto& [decoder, bytes, characterSize] : Cases()) {
            SCOPED_TRACE(std::string{decoder} + " " + bytes.substr(0, 40));
            TextDecoder& reused = decoders.try_emplace(decoder, decoder).first->second;
            std::string text = "kept ";
            EXPECT_TRUE(reused.AppendDecoded(bytes, text, characterSize));
            EXPECT_EQ(text, "kept " + *DecodeToCp1252(bytes, decoder, characterSize));
        }
    }
    TextDecoder missing{"NO-SUCH-SET"};
    std::string text = "kept";
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.AppendDecoded("abc", text));
    EXPECT_EQ(text, "kept");
}

}  // namespace
}  // namespace odentra
