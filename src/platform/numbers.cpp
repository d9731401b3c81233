#include "platform/numbers.h"

#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace odentra {
namespace {

std::string Format(double value, std::chars_format format, int precision) {
    constexpr size_t kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 3;
    std::string text(kLongestWholePart + precision, '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    text.resize(result.ptr - text.data());
    return text;
}

// std::from_chars takes neither white space nor a plus sign.
std::string_view SkipToNumber(std::string_view text) {
    text = TrimLeft(text, kWhiteSpace);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    return Format(value, std::chars_format::fixed, decimals);
}

std::string FormatGeneral(double value, int significantDigits) {
    return Format(value, std::chars_format::general, significantDigits);
}

std::string FormatPadded(int64_t value, int width) {
    std::string text = std::to_string(value);
    if (std::ssize(text) < width) text.insert(value < 0 ? 1 : 0, width - text.size(), '0');
    return text;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

int ParseLeadingInt(std::string_view text) {
    text = SkipToNumber(text);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc::result_out_of_range) return value;
    return text.starts_with('-') ? std::numeric_limits<int>::min()
                                 : std::numeric_limits<int>::max();
}

double ParseLeadingDouble(std::string_view text) {
    text = SkipToNumber(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

}  // namespace odentra
