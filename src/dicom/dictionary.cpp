/*
 * Finds the VR of a tag by binary search in a table, and by rules where the table has no row.
 */
#include "dicom/dictionary.h"

#include <algorithm>
#include <iterator>

namespace odentra {
namespace {

using enum Vr;

struct DictionaryRow {
    uint16_t group;
    uint16_t element;
    Vr vr;

    constexpr Tag GetTag() const { return {group, element}; }
};

constexpr DictionaryRow kDictionary[] = {
#include "dicom/dictionary_rows.inc"
};
// The binary search would miss rows in an unsorted table.
static_assert(std::ranges::is_sorted(kDictionary, {}, &DictionaryRow::GetTag));

bool IsPrivateCreator(Tag tag) {
    constexpr uint16_t kLastCreatorElement = 0x00FF;
    return tag.group % 2 == 1 && tag.element <= kLastCreatorElement;
}

}  // namespace

Vr GetDictionaryVR(Tag tag) {
    const auto* row = std::ranges::lower_bound(kDictionary, tag, {}, &DictionaryRow::GetTag);
    if (row != std::end(kDictionary) && row->GetTag() == tag) return row->vr == OX ? OW : row->vr;
    // Comes before the creator test, which (0009,0000) would pass as well.
    if (tag.element == kGroupLengthElement) return UL;
    return IsPrivateCreator(tag) ? LO : UN;
}

}  // namespace odentra
