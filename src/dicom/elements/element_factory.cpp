/*
 * Maps a VR to the class that holds its elements, and turns elements of unknown VR into typed
 * ones. CopyAs gets an empty element from MakeElement and lets it parse the raw bytes of the
 * unknown one. GetDeclaredSet takes the values of a text element, converting an unknown one first.
 */
#include "dicom/elements/element_factory.h"

#include <array>

#include "dicom/elements.h"

namespace odentra {
namespace {

struct ElementClass {
    Vr vr;
    std::unique_ptr<CElementDICOM> (*make)(AttributeType, Tag, Encoding);
};

template <class Element>
std::unique_ptr<CElementDICOM> Make(AttributeType type, Tag tag, Encoding encoding) {
    return std::make_unique<Element>(type, tag, encoding);
}

// A new class needs a row here before MakeElement can give it, and a constructor that takes type,
// tag and encoding for Make to call.
constexpr auto kElementClasses = std::to_array<ElementClass>({
    {Vr::AE, Make<CElementAEMultiple>}, {Vr::AS, Make<CElementAS>},
    {Vr::AT, Make<CElementATMultiple>}, {Vr::CS, Make<CElementCSMultiple>},
    {Vr::DA, Make<CElementDAMultiple>}, {Vr::DS, Make<CElementDSMultiple>},
    {Vr::DT, Make<CElementDTMultiple>}, {Vr::FD, Make<CElementFDMultiple>},
    {Vr::FL, Make<CElementFLMultiple>}, {Vr::IS, Make<CElementISMultiple>},
    {Vr::LO, Make<CElementLOMultiple>}, {Vr::LT, Make<CElementLT>},
    {Vr::OB, Make<CElementOB>},         {Vr::OW, Make<CElementOW>},
    {Vr::PN, Make<CElementPNMultiple>}, {Vr::SH, Make<CElementSHMultiple>},
    {Vr::SL, Make<CElementSLMultiple>}, {Vr::SQ, Make<CElementSQ>},
    {Vr::SS, Make<CElementSSMultiple>}, {Vr::ST, Make<CElementST>},
    {Vr::TM, Make<CElementTMMultiple>}, {Vr::UI, Make<CElementUIMultiple>},
    {Vr::UL, Make<CElementULMultiple>}, {Vr::UN, Make<CElementUN>},
    {Vr::US, Make<CElementUSMultiple>},
});

}  // namespace

std::unique_ptr<CElementDICOM> MakeElement(Vr vr, AttributeType type, Tag tag, Encoding encoding) {
    for (const ElementClass& row : kElementClasses) {
        if (row.vr == vr) return row.make(type, tag, encoding);
    }
    return nullptr;
}

std::unique_ptr<CElementDICOM> CopyAs(const CElementDICOM& element, Vr vr,
                                      const CharacterSet& characterSet) {
    // Comes first, so an unknown element asked for as UN is cloned, not parsed.
    if (element.GetVr() == vr) return element.Clone();
    const auto* unknown = dynamic_cast<const CElementUN*>(&element);
    if (!unknown || vr == Vr::SQ) return nullptr;
    auto copy = MakeElement(vr, element.GetType(), element.GetTag(), element.GetEncoding());
    // The copy is null when the table has no row for `vr`.
    if (copy) copy->ConvertFrom(*unknown, characterSet);
    return copy;
}

std::optional<CharacterSet> GetDeclaredSet(const CElementDICOM& declaration) {
    // Owns the converted element that `element` then points to, so it must live until the texts
    // have been taken.
    std::unique_ptr<CElementDICOM> known;
    const CElementDICOM* element = &declaration;
    if (const auto* unknown = dynamic_cast<const CElementUN*>(element)) {
        known = unknown->ConvertToKnownVR();
        element = known.get();
    }
    // A null result of the conversion is covered too: casting a null pointer gives null, and the
    // function returns nothing.
    if (const auto* terms = dynamic_cast<const TextElement*>(element)) {
        return CharacterSet{terms->GetTexts()};
    }
    return std::nullopt;
}

}  // namespace odentra
