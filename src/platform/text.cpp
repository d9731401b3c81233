#include "platform/text.h"

#include <QString>
#include <algorithm>
#include <array>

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

}  // namespace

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
