/*
 * Cuts, splits and pads value texts; the cut pieces are views into the caller's characters, so
 * those must outlive them.
 */
#include "dicom/elements/value_text.h"

#include "platform/text.h"

namespace odentra {

std::string_view TakeFront(std::string_view& text, size_t count, std::string_view stops) {
    std::string_view front = text.substr(0, count);
    // The stop itself stays in the text: "AB^C" with count 3 gives "AB" and leaves "^C".
    front = front.substr(0, front.find_first_of(stops));
    text.remove_prefix(front.size());
    return front;
}

std::vector<std::string_view> SplitAtSeparators(std::string_view text) {
    return Split(text, kValueSeparator);
}

std::string PadToEven(std::string text, char pad) {
    if (text.size() % 2 != 0) text.push_back(pad);
    return text;
}

}  // namespace odentra
