#include "platform/text.h"

#include <iconv.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cerrno>
#include <span>
#include <vector>

namespace odentra {
namespace {

// The code page differs from Latin-1 only in these 32 bytes. The five that it leaves unassigned
// keep their number, so that every byte survives the way there and back.
constexpr unsigned kFirstSpecialByte = 0x80;
constexpr std::array<char32_t, 32> kSpecialCharacters{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr bool IsSpecial(char32_t byte) {
    return byte - kFirstSpecialByte < kSpecialCharacters.size();
}

char32_t CharacterOf(unsigned char byte) {
    return IsSpecial(byte) ? kSpecialCharacters[byte - kFirstSpecialByte] : byte;
}

// The code page's byte for each character up to the last one that it holds, so that decoding
// looks a character up rather than searching for it.
constexpr auto kBytesOfCharacters = [] {
    std::array<char, std::ranges::max(kSpecialCharacters) + 1> bytes{};
    for (char32_t character = 0; character < bytes.size(); ++character) {
        const bool same = character <= 0xFF && !IsSpecial(character);
        bytes[character] = same ? static_cast<char>(character) : '?';
    }
    for (size_t i = 0; i < kSpecialCharacters.size(); ++i) {
        bytes[kSpecialCharacters[i]] = static_cast<char>(kFirstSpecialByte + i);
    }
    return bytes;
}();

char ByteOf(char32_t character) {
    return character < kBytesOfCharacters.size() ? kBytesOfCharacters[character] : '?';
}

// A control character of 80H to 9FH has no place in a text, whatever its set.
char DecodedByteOf(char32_t character) { return IsSpecial(character) ? '?' : ByteOf(character); }

// The decoders give UTF-32 little endian. The buffer grows with the value up to a size that keeps
// the calls into the C library few, and is kept for the values after it.
constexpr size_t kUtf32Size = 4;
constexpr size_t kLeastBuffer = 256;
constexpr size_t kMostBuffer = 64 * 1024;

void AppendUtf32(std::span<const char> utf32, std::string& text) {
    const size_t start = text.size();
    text.resize(start + utf32.size() / kUtf32Size);
    for (size_t i = start; i < text.size(); ++i, utf32 = utf32.subspan(kUtf32Size)) {
        char32_t character = 0;
        for (size_t k = 0; k < kUtf32Size; ++k) {
            character |= static_cast<char32_t>(static_cast<unsigned char>(utf32[k])) << (8 * k);
        }
        text[i] = DecodedByteOf(character);
    }
}

}  // namespace

struct TextDecoder::Converter {
    iconv_t handle;
    std::vector<char> buffer;

    explicit Converter(iconv_t opened) : handle{opened} {}
    ~Converter() { iconv_close(handle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// Forgets a character begun but not finished.
    void Reset() { iconv(handle, nullptr, nullptr, nullptr, nullptr); }

    /// Decodes what it can of `in` into the buffer, advancing `in`, and gives the bytes written;
    /// `stopped` where it stops short of the end of `in` for another reason than a full buffer.
    size_t Convert(std::string_view& in, bool& stopped) {
        // iconv takes its input through a pointer to non-const, but only reads it.
        char* inPosition = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char* outPosition = buffer.data();
        size_t outLeft = buffer.size();
        const bool failed =
            iconv(handle, &inPosition, &inLeft, &outPosition, &outLeft) == static_cast<size_t>(-1);
        stopped = failed && errno != E2BIG;
        in.remove_prefix(in.size() - inLeft);
        return buffer.size() - outLeft;
    }
};

TextDecoder::TextDecoder(const char* name) {
    const iconv_t handle = iconv_open("UTF-32LE", name);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the value by which iconv_open reports a failure.
    if (handle != reinterpret_cast<iconv_t>(-1)) converter_ = std::make_unique<Converter>(handle);
}

TextDecoder::~TextDecoder() = default;
TextDecoder::TextDecoder(TextDecoder&&) noexcept = default;
TextDecoder& TextDecoder::operator=(TextDecoder&&) noexcept = default;

bool TextDecoder::IsOpen() const { return converter_ != nullptr; }

bool TextDecoder::AppendDecoded(std::string_view bytes, std::string& text, size_t characterSize) {
    if (!converter_) return false;
    Converter& converter = *converter_;
    converter.Reset();  // nothing of the value before carries into this one
    const size_t wanted = std::clamp(bytes.size() * kUtf32Size, kLeastBuffer, kMostBuffer);
    if (converter.buffer.size() < wanted) converter.buffer.resize(wanted);
    while (!bytes.empty()) {
        bool stopped = false;
        const size_t written = converter.Convert(bytes, stopped);
        AppendUtf32(std::span{converter.buffer}.first(written), text);
        if (stopped && !bytes.empty()) {
            // A byte that begins no character of the set, or the start of one cut short; with
            // characters of one size, the whole character, so that the next one is not misread.
            text += '?';
            bytes.remove_prefix(std::clamp<size_t>(characterSize, 1, bytes.size()));
            converter.Reset();
        }
    }
    return true;
}

std::optional<std::string> DecodeToCp1252(std::string_view bytes, const char* decoder,
                                          size_t characterSize) {
    TextDecoder decode{decoder};
    std::string decoded;
    if (!decode.AppendDecoded(bytes, decoded, characterSize)) return std::nullopt;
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
