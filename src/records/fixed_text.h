#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace odentra {

/// A text field of a record: code page 1252 bytes, cut on assignment at the first NUL and to
/// `kMaxLength` bytes.
template <size_t kMaxLength>
class FixedText {
public:
    FixedText() = default;
    FixedText(std::string_view text)
        : text_{text.substr(0, std::min(text.find('\0'), kMaxLength))} {}
    FixedText(const char* text) : FixedText{std::string_view{text}} {}
    FixedText(const std::string& text) : FixedText{std::string_view{text}} {}

    operator std::string_view() const { return text_; }
    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }

    friend bool operator==(const FixedText& a, const FixedText& b) = default;

private:
    std::string text_;
};

using ShortText = FixedText<16>;
using LongText = FixedText<64>;
/// Year, month and day as eight digits.
using DateText = FixedText<8>;
/// Hours, minutes and seconds as six digits; a fraction may follow.
using TimeText = FixedText<16>;

}  // namespace odentra
