#pragma once

// Numbers as text, the same in every locale, and conversions that are safe for values from files.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace odentra {

/// Like "%.*f".
std::string FormatFixed(double value, int decimals);

/// Like "%.*g".
std::string FormatGeneral(double value, int significantDigits = 6);

/// Like "%0*d".
std::string FormatPadded(int64_t value, int width);

/// The whole text as a decimal integer, or none.
std::optional<int64_t> ParseInteger(std::string_view text);

/// The integer at the start of the text, after white space: 0 without one, limited to `int`.
int ParseLeadingInt(std::string_view text);

/// The decimal number at the start of the text, after white space: 0 without a finite one.
double ParseLeadingDouble(std::string_view text);

/// Truncates toward zero and limits to the range of `T`. Not-a-number gives 0.
template <std::integral T, std::floating_point F>
constexpr T Saturate(F value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<F>(Limits::max())) return Limits::max();
    if (value > static_cast<F>(Limits::min())) return static_cast<T>(value);
    return value < 0 ? Limits::min() : T{0};
}

/// Limits to the range of `T`.
template <std::integral T, std::integral I>
constexpr T Saturate(I value) {
    using Limits = std::numeric_limits<T>;
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return std::cmp_less(value, Limits::min()) ? Limits::min() : static_cast<T>(value);
}

/// Adds one half and truncates toward zero, so -10 gives -9: stored geometry was rounded this way.
template <std::integral T = int>
constexpr T RoundHalfUp(double value) {
    return Saturate<T>(value + 0.5);
}

}  // namespace odentra
