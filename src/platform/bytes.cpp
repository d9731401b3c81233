/*
 * Appends raw bytes and fixed-width text to a growing buffer.
 */
#include "platform/bytes.h"

namespace odentra {

ByteWriter& ByteWriter::Append(ByteSpan bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::WriteText(std::string_view text, size_t width) {
    const size_t end = bytes_.size() + width;
    Append(text.substr(0, width));
    // With width 4, "ab" gains two NULs and "abcde" stays "abcd".
    bytes_.resize(end);
    return *this;
}

}  // namespace odentra
