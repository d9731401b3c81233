/*
 * Writes bytes as base64 and reads base64 or hexadecimal text back into bytes. Both decoders look
 * each character up in a 256-entry table, built at compile time, that gives its digit value or
 * marks it as blank or foreign. They shift the digits into an accumulator and emit a byte whenever
 * eight new bits are complete.
 */
#include "header/xml/binary_text.h"

#include <array>
#include <initializer_list>

namespace odentra {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int8_t kForeign = -1;
constexpr int8_t kBlank = -2;

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
constexpr int kHexDigitBits = 4;

constexpr std::array<int8_t, 256> DigitValues(std::initializer_list<std::string_view> alphabets) {
    std::array<int8_t, 256> values{};
    // Everything starts as foreign, then blanks and digits overwrite their entries. With two
    // alphabets, a digit's place in either gives the same value, so both a and A stand for 10.
    values.fill(kForeign);
    for (const char space : {' ', '\t', '\r', '\n'}) values[static_cast<uint8_t>(space)] = kBlank;
    for (const std::string_view alphabet : alphabets) {
        for (size_t i = 0; i < alphabet.size(); ++i) {
            values[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
        }
    }
    return values;
}

constexpr auto kDigitValues = DigitValues({kAlphabet});
constexpr auto kHexDigitValues = DigitValues({kHexDigits, kUpperHexDigits});

}  // namespace

std::string EncodeBase64(ByteSpan bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t bits = 0;
    int count = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= kDigitBits;) {
            count -= kDigitBits;
            // The alphabet has 64 characters, so the remainder keeps the low six bits and drops
            // those already written.
            text += kAlphabet[(bits >> count) % kAlphabet.size()];
        }
    }
    // Left-over bits are filled up with zeros on the right. The single byte 0x4D gives 19, T, then
    // its last two bits 01 become 010000, Q, and padding makes it TQ==.
    if (count > 0) text += kAlphabet[(bits << (kDigitBits - count)) % kAlphabet.size()];
    while (text.size() % 4 != 0) text += kPadding;
    return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    bool ended = false;
    for (const char character : text) {
        const int8_t digit = kDigitValues[static_cast<uint8_t>(character)];
        ended = ended || character == kPadding;
        // Padding is foreign in the table, so it must be passed over before the test below. After
        // it, only blanks and more padding are accepted.
        if (digit == kBlank || character == kPadding) continue;
        if (digit == kForeign || ended) return std::nullopt;
        bits = bits << kDigitBits | digit;
        count += kDigitBits;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> count));
        }
    }
    // Fewer than eight remaining bits are dropped and the amount of padding is not checked, so TQ
    // and TQ== both give 0x4D.
    return bytes;
}

std::optional<Bytes> DecodeHex(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    uint32_t bits = 0;
    bool half = false;
    for (const char character : text) {
        const int8_t digit = kHexDigitValues[static_cast<uint8_t>(character)];
        if (digit == kBlank) continue;
        if (digit == kForeign) return std::nullopt;
        bits = bits << kHexDigitBits | static_cast<uint32_t>(digit);
        half = !half;
        // The cast keeps just the last two digits, so earlier ones need no clearing.
        if (!half) bytes.push_back(static_cast<uint8_t>(bits));
    }
    if (half) return std::nullopt;
    return bytes;
}

}  // namespace odentra
