#include "header/xml/base64.h"

#include <array>

namespace odentra {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int8_t kForeign = -1;
constexpr int8_t kBlank = -2;

constexpr auto kDigitValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(kForeign);
    for (const char space : {' ', '\t', '\r', '\n'}) values[space] = kBlank;
    for (size_t i = 0; i < kAlphabet.size(); ++i) values[kAlphabet[i]] = static_cast<int8_t>(i);
    return values;
}();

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
            text += kAlphabet[(bits >> count) % kAlphabet.size()];
        }
    }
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
        if (digit == kBlank || character == kPadding) continue;
        if (digit == kForeign || ended) return std::nullopt;
        bits = bits << kDigitBits | digit;
        count += kDigitBits;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> count));
        }
    }
    return bytes;
}

}  // namespace odentra
