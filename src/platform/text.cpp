#include "platform/text.h"

#include <iconv.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cerrno>
#include <span>

namespace odentra {
namespace {

// The code page differs from Latin-1 only in these 32 bytes. The five that it leaves unassigned
// keep their number, so that every byte survives the way there and back.
constexpr unsigned kFirstSpecialByte = 0x80;
constexpr std::array<char32_t, 32> kSpecialCharacters{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsSpecial(char32_t byte) { return byte - kFirstSpecialByte < kSpecialCharacters.size(); }

char32_t CharacterOf(unsigned char byte) {
    return IsSpecial(byte) ? kSpecialCharacters[byte - kFirstSpecialByte] : byte;
}

char ByteOf(char32_t character) {
    if (character <= 0xFF && !IsSpecial(character)) return static_cast<char>(character);
    const auto found = std::ranges::find(kSpecialCharacters, character);
    if (found == kSpecialCharacters.end()) return '?';
    return static_cast<char>(kFirstSpecialByte + (found - kSpecialCharacters.begin()));
}

// A control character of 80H to 9FH has no place in a text, whatever its set.
char DecodedByteOf(char32_t character) { return IsSpecial(character) ? '?' : ByteOf(character); }

// One conversion of the C library into UTF-32 little endian.
class Decoder {
public:
    explicit Decoder(const char* from) : handle_{iconv_open("UTF-32LE", from)} {}
    ~Decoder() {
        if (IsOpen()) iconv_close(handle_);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // NOLINTNEXTLINE(performance-no-int-to-ptr): the value by which iconv_open reports a failure.
    bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    /// Decodes what it can of `in` into `out`, advancing both; false where it stops short of the
    /// end of `in` for another reason than a full `out`.
    bool Convert(std::span<char>& in, std::span<char>& out) {
        char* inPosition = in.data();
        size_t inLeft = in.size();
        char* outPosition = out.data();
        size_t outLeft = out.size();
        const bool stopped =
            iconv(handle_, &inPosition, &inLeft, &outPosition, &outLeft) == static_cast<size_t>(-1);
        const bool full = stopped && errno == E2BIG;
        in = in.last(inLeft);
        out = out.last(outLeft);
        return !stopped || full;
    }

    /// Forgets a character begun but not finished.
    void Reset() { iconv(handle_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t handle_;
};

void AppendUtf32(std::span<const char> utf32, std::string& text) {
    for (size_t i = 0; i + 4 <= utf32.size(); i += 4) {
        char32_t character = 0;
        for (size_t k = 0; k < 4; ++k) {
            character |= static_cast<char32_t>(static_cast<unsigned char>(utf32[i + k])) << (8 * k);
        }
        text += DecodedByteOf(character);
    }
}

}  // namespace

std::optional<std::string> DecodeToCp1252(std::string_view bytes, const char* decoder,
                                          size_t characterSize) {
    Decoder decode{decoder};
    if (!decode.IsOpen()) return std::nullopt;
    std::string input{bytes};  // iconv takes its input through a pointer to non-const
    std::span<char> in{input};
    std::string decoded;
    std::array<char, 256> buffer{};
    while (!in.empty()) {
        std::span<char> out{buffer};
        const bool going = decode.Convert(in, out);
        AppendUtf32(std::span{buffer}.first(buffer.size() - out.size()), decoded);
        if (!going && !in.empty()) {
            // A byte that begins no character of the set, or the start of one cut short; with
            // characters of one size, the whole character, so that the next one is not misread.
            decoded += '?';
            in = in.subspan(std::clamp<size_t>(characterSize, 1, in.size()));
            decode.Reset();
        }
    }
    return decoded;
}

std::string Cp1252ToUtf8(std::string_view text) {
    QString decoded;
    for (const char byte : text) decoded += QChar{static_cast<char16_t>(CharacterOf(byte))};
    return decoded.toStdString();
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string encoded;
    for (const char32_t character :
         QString::fromUtf8(text.data(), std::ssize(text)).toStdU32String()) {
        encoded += ByteOf(character);
    }
    return encoded;
}

bool IsValidUtf8(std::string_view text) {
    return QByteArrayView{text.data(), std::ssize(text)}.isValidUtf8();
}

std::string ToUpper(std::string_view text) {
    std::string result{text};
    for (char& c : result) c = ToUpper(c);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result{text};
    for (char& c : result) c = ToLower(c);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view TrimLeft(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimRight(std::string_view text, std::string_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimLeft(TrimRight(text, characters), characters);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace odentra
