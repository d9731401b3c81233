#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How the text elements cut, split and pad their values.

namespace odentra {

inline constexpr char kValueSeparator = '\\';

/// The text up to its first zero byte.
constexpr std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

/// The text without one trailing blank.
constexpr std::string_view WithoutPadBlank(std::string_view text) {
    if (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

/// Removes at most `count` characters from the front of `text`, and none from the first of `stops`
/// on. Gives those removed.
std::string_view TakeFront(std::string_view& text, size_t count, std::string_view stops = {});

/// The values in `text`, at least one. Only a backslash ends a value, so a value that is longer
/// than its VR allows stays whole, as other readers keep it.
std::vector<std::string_view> SplitAtSeparators(std::string_view text);

/// What the program takes of a value read whole: its first `maxLength` characters, as many as a
/// value that it sets may hold.
constexpr std::string_view TakenPart(std::string_view value, size_t maxLength) {
    return value.substr(0, maxLength);
}

/// The texts that `getText` gives for `values`, with backslashes between them.
template <class Values, class GetText>
std::string JoinValues(const Values& values, GetText getText) {
    std::string joined;
    for (const auto& value : values) joined.append(getText(value)).push_back(kValueSeparator);
    if (!joined.empty()) joined.pop_back();
    return joined;
}

std::string PadToEven(std::string text, char pad = ' ');

}  // namespace odentra
