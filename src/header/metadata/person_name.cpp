/*
 * Cuts a person's name to length and splits it into components, leaving those without a piece
 * empty.
 */
#include "header/metadata/person_name.h"

#include "platform/text.h"

namespace odentra {
namespace {

constexpr size_t kMaxNameLength = 65;
constexpr size_t kMaxComponentLength = 64;

}  // namespace

void SPersonName::SetText(std::string_view wholeName) {
    text = wholeName.substr(0, kMaxNameLength);
    Split();
}

void SPersonName::Split() {
    const std::vector<std::string_view> pieces = odentra::Split(text, '^');
    const auto piece = [&pieces](size_t index) {
        if (index >= pieces.size()) return std::string{};
        return std::string{pieces[index].substr(0, kMaxComponentLength)};
    };
    // "A^B" gives family "A", given "B" and three empty components; a sixth piece is ignored.
    components = {piece(0), piece(1), piece(2), piece(3), piece(4)};
}

}  // namespace odentra
