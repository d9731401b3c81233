/*
 * Builds elements for a module from the rows of its table. The public writers choose an element
 * class and a way to fill it, and all end in Make, which creates the element, fills it, checks it
 * and hands it to the module. Failure is kept in the module, not returned, so after the first one
 * the later calls have no effect. Text is checked for length before Make, and the writers differ
 * in what they do when it does not fit.
 */
#include "dicomfiles/modules/building/module_writer.h"

#include <algorithm>
#include <cassert>

#include "dicom/elements.h"

namespace odentra {
namespace {

// Lengths are compared with the byte count of the text. The default of 16 covers the short VRs
// used in the tables, such as CS, DS and SH.
constexpr size_t MaxTextLength(Vr vr) {
    switch (vr) {
        case Vr::DA: return 8;
        case Vr::IS: return 12;
        case Vr::LO:
        case Vr::UI: return 64;
        case Vr::LT: return 10240;
        default: return 16;
    }
}

}  // namespace

bool FitsIn(Vr vr, std::string_view text) { return text.size() <= MaxTextLength(vr); }

const Attribute& ModuleWriter::RowOf(AttributeKey key) const {
    // The whole key is compared, including whether it is private, so a private element never
    // matches a standard row with the same numbers.
    const auto row = std::ranges::find(table_, key, &Attribute::key);
    assert(row != table_.end());
    return *row;
}

template <class Element, class SetValue>
void ModuleWriter::Make(AttributeKey key, Vr vr, SetValue setValue) {
    // A key that the module cannot name, such as a private one without a block, must fail before
    // GetTag uses the block.
    if (!module_.CanName(key)) Fail();
    if (!module_.IsOk()) return;
    auto element =
        MakeElement(vr, RowOf(key).type, key.GetTag(module_.privateBlock_), module_.encoding_);
    // The VR decides which class is created, and the cast confirms that it is the one the caller's
    // setValue expects. A mismatch fails the module instead of filling the wrong type.
    auto* typed = dynamic_cast<Element*>(element.get());
    if (typed) setValue(*typed);
    // Checked after filling, because setting the value can itself make the element invalid. Only a
    // good element is handed over.
    if (!typed || !typed->IsOk()) return Fail();
    module_.Hold(std::move(element));
}

template <class List, class Value>
void ModuleWriter::MakeNumbers(AttributeKey key, std::span<const Value> values) {
    std::vector<typename List::Value> stored;
    // The cast keeps the low bits of an integer too large for the VR: 70000 in a US becomes 4464.
    for (const Value value : values) stored.push_back(static_cast<typename List::Value>(value));
    Make<List>(key, RowOf(key).vr, [&stored](List& list) { list.SetValue(stored); });
}

void ModuleWriter::Text(AttributeKey key, std::string_view text) {
    const Vr vr = RowOf(key).vr;
    if (!FitsIn(vr, text)) return Fail();
    const auto setText = [text](auto& element) { element.SetValue(text); };
    // LT has an element class of its own, so the cast in Make would not find a TextElement.
    if (vr == Vr::LT) return Make<CElementLT>(key, vr, setText);
    Make<TextElement>(key, vr, setText);
}

void ModuleWriter::RequiredText(AttributeKey key, std::string_view text) {
    if (text.empty()) return Fail();
    Text(key, text);
}

void ModuleWriter::OptionalText(AttributeKey key, std::string_view text) {
    // An unsuitable text is skipped before Text sees it, because Text would fail the module.
    if (!text.empty() && FitsIn(RowOf(key).vr, text)) Text(key, text);
}

void ModuleWriter::TextOrEmpty(AttributeKey key, std::string_view text) {
    Text(key, FitsIn(RowOf(key).vr, text) ? text : "");
}

void ModuleWriter::Texts(AttributeKey key, const std::vector<std::string>& texts) {
    Make<TextElement>(key, RowOf(key).vr, [&texts](TextElement& list) { list.SetValue(texts); });
}

void ModuleWriter::Name(AttributeKey key, const NameComponents& name) {
    Make<CElementPNMultiple>(key, Vr::PN, [&name](CElementPNMultiple& names) {
        // The element is replaced by one built from its own type, tag and encoding, so what Make
        // set from the table is retained.
        names = CElementPNMultiple{names.GetType(), names.GetTag(), 1, names.GetEncoding()};
        names.SetComponents(0, name);
    });
}

void ModuleWriter::Integers(AttributeKey key, const std::vector<int64_t>& values) {
    switch (RowOf(key).vr) {
        case Vr::US: return MakeNumbers<CElementUSMultiple, int64_t>(key, values);
        case Vr::SS: return MakeNumbers<CElementSSMultiple, int64_t>(key, values);
        case Vr::UL: return MakeNumbers<CElementULMultiple, int64_t>(key, values);
        case Vr::SL: return MakeNumbers<CElementSLMultiple, int64_t>(key, values);
        default: break;
    }
    // The remaining VRs hold numbers as text: an origin of {0, 0} in a DS row becomes the two
    // values "0" and "0".
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const int64_t value : values) texts.push_back(std::to_string(value));
    Texts(key, texts);
}

void ModuleWriter::Reals(AttributeKey key, std::span<const double> values) {
    if (RowOf(key).vr == Vr::FL) return MakeNumbers<CElementFLMultiple>(key, values);
    MakeNumbers<CElementFDMultiple>(key, values);
}

void ModuleWriter::Sequence(AttributeKey key, std::vector<CElementSequence> items) {
    // Make calls the lambda before it returns, so capturing the parameter by reference and moving
    // from it is sound. After an earlier failure the items are simply dropped.
    Make<CElementSQ>(key, Vr::SQ,
                     [&items](CElementSQ& sequence) { sequence.SetValue(std::move(items)); });
}

void ModuleWriter::Item(AttributeKey key, CElementSequence item) {
    Make<CElementSQ>(key, Vr::SQ,
                     [&item](CElementSQ& sequence) { sequence.AddItem(std::move(item)); });
}

void ModuleWriter::BytesAsOB(AttributeKey key, ByteSpan bytes, bool encapsulated) {
    Make<CElementOB>(key, Vr::OB, [=](CElementOB& element) {
        element.SetValue(bytes);
        element.SetEncapsulated(encapsulated);
    });
}

void ModuleWriter::BytesAsOW(AttributeKey key, ByteSpan bytes) {
    Make<CElementOW>(key, Vr::OW, [bytes](CElementOW& element) { element.SetBytes(bytes); });
}

}  // namespace odentra
