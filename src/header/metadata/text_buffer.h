#pragma once

#include <span>
#include <string_view>

namespace odentra {

/// Copies as much of the text as fits, and a terminator. False for an empty buffer.
inline bool CopyToTextBuffer(std::string_view text, std::span<char> buffer) {
    if (buffer.empty()) return false;
    buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
    return true;
}

}  // namespace odentra
