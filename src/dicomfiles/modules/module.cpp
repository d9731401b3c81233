/*
 * Holds a module's elements as its own copies in a map sorted by tag, fills that map from a parsed
 * data set by attribute tables, and answers typed questions about it. Keys become tags through the
 * private block, so a derived constructor sets the block before it reads or writes private
 * elements. The first failure is kept in the status and turns each later Read or Require into a
 * no-op. The typed getters go through Find, so an absent element, or one of another class, gives
 * an empty result and not a failure.
 */
#include "dicomfiles/modules/module.h"

#include "dicom/data_set.h"
#include "dicom/elements.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

// Calls `use` with the element if it is of one of the classes.
template <class... Elements, class Use>
void VisitAs(const CElementDICOM* element, Use use) {
    // A cast to the wrong class gives null, and an element without a value is skipped too. `use`
    // may thus never run, so callers set their result to its "nothing" value beforehand.
    const auto visit = [&use](const auto* typed) {
        if (typed && typed->HasValue()) use(*typed);
    };
    (visit(dynamic_cast<const Elements*>(element)), ...);
}

}  // namespace

DicomModule::DicomModule(bool implicitVr) : encoding_{implicitVr} {}

DicomModule::~DicomModule() = default;

void DicomModule::AppendTo(CInfosDicomList& dataSet) const {
    for (const auto& [tag, element] : elements_) dataSet.InsertSorted(*element);
}

uint64_t DicomModule::GetEncodedSize() const {
    uint64_t size = 0;
    for (const auto& [tag, element] : elements_) size += element->GetWrittenSize();
    return size;
}

const CElementDICOM* DicomModule::Find(AttributeKey key) const {
    if (!CanName(key)) return nullptr;
    const auto found = elements_.find(key.GetTag(privateBlock_));
    return found != elements_.end() ? found->second.get() : nullptr;
}

bool DicomModule::HasValue(AttributeKey key) const {
    const CElementDICOM* element = Find(key);
    return element && element->HasValue();
}

size_t DicomModule::GetValueCount(AttributeKey key) const {
    size_t count = 0;
    VisitAs<TextElement, CElementUSMultiple, CElementSSMultiple, CElementULMultiple,
            CElementSLMultiple, CElementFLMultiple, CElementFDMultiple>(
        Find(key), [&count](const auto& list) { count = list.GetValueCount(); });
    return count;
}

std::string_view DicomModule::GetText(AttributeKey key, size_t index) const {
    // A list answers for any index itself; a single text has a value at index 0 only.
    if (const auto* list = Get<TextElement>(key)) return list->GetText(index);
    const auto* single = Get<SingleTextElement>(key);
    return single && index == 0 ? single->GetValue() : std::string_view{};
}

std::optional<int64_t> DicomModule::GetInteger(AttributeKey key, size_t index) const {
    // An absent or empty element has the count 0, so this one test covers them as well as an index
    // past the end.
    if (index >= GetValueCount(key)) return std::nullopt;
    if (const auto* texts = Get<CElementISMultiple>(key)) {
        return ParseLeadingInt(texts->GetWholeValue(index).value_or(""));
    }
    std::optional<int64_t> value;
    VisitAs<CElementUSMultiple, CElementSSMultiple, CElementULMultiple, CElementSLMultiple>(
        Find(key), [&](const auto& list) { value = list.GetValue(index); });
    return value;
}

std::optional<double> DicomModule::GetDouble(AttributeKey key, size_t index) const {
    // A US element can pass this test, but matches no class below and so gives nothing.
    if (index >= GetValueCount(key)) return std::nullopt;
    if (const auto* texts = Get<CElementDSMultiple>(key)) return texts->GetDouble(index);
    std::optional<double> value;
    VisitAs<CElementFLMultiple, CElementFDMultiple>(
        Find(key), [&](const auto& list) { value = list.GetValue(index); });
    return value;
}

// An absent element gives an empty text and so counts as false, like any text other than the one
// for true.
bool DicomModule::GetFlag(AttributeKey key) const { return GetText(key) == FlagText(true); }

const CElementPN* DicomModule::GetName(AttributeKey key) const {
    const auto* names = Get<CElementPNMultiple>(key);
    return names ? names->GetAt() : nullptr;
}

const CElementSQ* DicomModule::GetSequence(AttributeKey key) const { return Get<CElementSQ>(key); }

void DicomModule::Fail(ModuleStatus status) {
    // After Absent, a later Empty leaves the status at Absent, so callers see the first cause.
    if (IsOk()) status_ = status;
}

void DicomModule::Read(std::span<const Attribute> table, CInfosDicomList& dataSet, bool mark) {
    if (!IsOk()) return;
    for (const Attribute& attribute : table) {
        auto element = CopyFrom(dataSet, attribute, mark);
        // With IfPresent an empty element is held too: Has is then true and HasValue false.
        // VoiModule needs this to tell an empty window width, which fails, from a missing one,
        // which it works out.
        if (element && (attribute.keep == Keep::IfPresent || element->HasValue())) {
            Hold(std::move(element));
        }
    }
}

bool DicomModule::Require(const Attribute& attribute, CInfosDicomList& dataSet, bool mark) {
    if (!IsOk()) return false;
    auto element = CopyFrom(dataSet, attribute, mark);
    // Null also stands for an element of an unsuitable VR and for a private key while no block is
    // set.
    if (!element) {
        Fail(ModuleStatus::Absent);
    } else if (!element->HasValue()) {
        Fail(ModuleStatus::Empty);
    } else {
        Hold(std::move(element));
    }
    return IsOk();
}

void DicomModule::Hold(std::unique_ptr<CElementDICOM> element) {
    const Tag tag = element->GetTag();
    // Destroys an earlier element of this tag, so pointers that Find gave for it must not be used
    // afterwards.
    elements_[tag] = std::move(element);
}

std::unique_ptr<CElementDICOM> DicomModule::CopyFrom(CInfosDicomList& dataSet,
                                                     const Attribute& attribute, bool mark) const {
    if (!CanName(attribute.key)) return nullptr;
    // An attribute that is not AsGiven is looked up without a mark, even when the caller asks for
    // marks.
    const CDicomListNode* node = dataSet.Find(attribute.key.GetTag(privateBlock_),
                                              mark && attribute.marking == Marking::AsGiven);
    return node ? CopyAs(*node->element, attribute.vr) : nullptr;
}

// In block 0 stand the creators of all blocks, not private elements.
bool DicomModule::CanName(AttributeKey key) const {
    return !key.IsPrivate() || privateBlock_ != kNoPrivateBlock;
}

}  // namespace odentra
