#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "dicom/elements/binary.h"
#include "dicom/elements/element.h"

// From a VR to its element class, and checked access to elements of whatever class a file gave.

namespace odentra {

/// An empty element for writing, of the class that a data set holds for `vr`; null when there is
/// none.
std::unique_ptr<CElementDICOM> MakeElement(Vr vr, AttributeType type, Tag tag, Encoding encoding);

/// A copy of `element` in the class of `vr`. An element of unknown VR is parsed as that class, its
/// text read in `characterSet`, unless it is a sequence; an element of any other VR gives null.
std::unique_ptr<CElementDICOM> CopyAs(const CElementDICOM& element, Vr vr,
                                      const CharacterSet& characterSet = {});

/// The set that (0008,0005) read as `declaration` names: its values in any text VR, and in an
/// element of unknown VR those of the VR that the dictionary gives it. Nothing for another VR.
std::optional<CharacterSet> GetDeclaredSet(const CElementDICOM& declaration);

/// `CopyAs` for a class known when compiling. A null element gives nothing.
template <class Element>
std::optional<Element> ElementAs(const CElementDICOM* element) {
    if (const auto* same = dynamic_cast<const Element*>(element)) return *same;
    if constexpr (std::is_constructible_v<Element, const CElementUN&>) {
        if (const auto* unknown = dynamic_cast<const CElementUN*>(element)) {
            return Element(*unknown);
        }
    }
    return std::nullopt;
}

}  // namespace odentra
