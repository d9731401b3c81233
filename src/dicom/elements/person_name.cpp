/*
 * Splits person names into five components and joins them again for writing. A CElementPN keeps
 * the components in one string without carets, plus their sizes, and beside them the whole text of
 * a name that they cannot hold. CElementPNMultiple splits a value into such names and encodes them
 * together. Storing components clears the whole text, so KeepWhole has to follow SetValue.
 */
#include "dicom/elements/person_name.h"

#include <algorithm>
#include <functional>

#include "dicom/elements/value_text.h"
#include "platform/text.h"

namespace odentra {
namespace {

constexpr std::string_view kCaret = "^";
constexpr char kGroupSeparator = '=';
constexpr size_t kMaxNameLength = 64;
// Five components have four carets between them.
constexpr size_t kCaretCount = NameTexts{}.size() - 1;

// A component that is too long runs on into the next one.
NameTexts SplitLastName(std::string_view text) {
    NameTexts components;
    for (std::string_view& component : components) {
        component = TakeFront(text, kMaxNameLength, kCaret);
        // A caret is dropped only where the piece ended at one. After a cut at 64 characters the
        // rest goes on in the next component: 70 letters give 64 and 6.
        if (text.starts_with(kCaret)) text.remove_prefix(1);
        component = WithoutPadBlank(component);
    }
    return components;
}

// Whether the five components cannot hold `name`: it passes 64 characters, or its groups, which
// "=" separates, have more carets between them than one group may have.
bool HoldsMoreThanComponents(std::string_view name) {
    // For example, "A^B^C=D^E^F" has four carets and fits, with "C=D" as one component; one more
    // caret makes it too much.
    return name.size() > kMaxNameLength ||
           (name.find(kGroupSeparator) != std::string_view::npos &&
            static_cast<size_t>(std::ranges::count(name, kCaret[0])) > kCaretCount);
}

}  // namespace

std::unique_ptr<CElementDICOM> CElementPN::Clone() const {
    return std::make_unique<CElementPN>(*this);
}

// The components stand in `characters_` without separators, so the sizes alone tell them apart.
// The views returned point into that string and end with the next Store.
NameTexts CElementPN::GetComponents() const {
    NameTexts components;
    std::string_view rest = characters_;
    for (size_t i = 0; i < components.size(); ++i) components[i] = TakeFront(rest, sizes_[i]);
    return components;
}

NameComponents CElementPN::GetName() const {
    const auto [family, given, middle, prefix, suffix] = GetComponents();
    return {std::string{family}, std::string{given}, std::string{middle}, std::string{prefix},
            std::string{suffix}};
}

std::string CElementPN::GetJoinedName() const {
    const NameTexts components = GetComponents();
    std::string name{components[0]};
    size_t total = name.size();
    for (size_t i = 1; i < components.size(); ++i) {
        total += kCaret.size() + components[i].size();
        name += kCaret;
        // The total also counts components left out, so once it passes 64 all later ones are left
        // out too, while their carets stay. Sizes 60, 3 and 1 give 60, then 64, then 66: the third
        // is dropped.
        if (total <= kMaxNameLength) name += components[i];
    }
    return name;
}

std::string CElementPN::GetWrittenName() const {
    std::string name;
    for (const std::string_view component : GetComponents()) name.append(component).append(kCaret);
    // Trimming removes the carets of empty components at the end: "A^B^^^^" becomes "A^B".
    return std::string{TrimRight(name, "^ ").substr(0, kMaxNameLength)};
}

CElementPN CElementPN::GetFirstGroup() const {
    // Of a name in groups that was kept whole, the components hold only the first pieces.
    std::string whole = wholeName_;
    // Groups can also lie within the components: "A^B=C^D" is stored as "A", "B=C" and "D".
    // Joining them with carets restores the text, from which the first group is "A^B".
    if (whole.find(kGroupSeparator) == std::string::npos) {
        whole.clear();
        for (const std::string_view component : GetComponents()) {
            whole.append(component).append(kCaret);
        }
    }
    const auto groups = Split(whole, kGroupSeparator);
    const auto first = std::ranges::find_if(
        groups, [](std::string_view group) { return !Trim(group, "^ ").empty(); });
    // When every group is blank the first one is taken, which gives an empty name. The pieces are
    // views into `whole`, which has to outlive them until SetValue has copied them.
    const auto components = Split(first != groups.end() ? *first : groups.front(), kCaret[0]);
    NameTexts name;
    std::copy_n(components.begin(), std::min(components.size(), name.size()), name.begin());
    CElementPN group{GetType(), GetTag()};
    group.SetValue(name);
    return group;
}

void CElementPN::SetValue(std::string_view wholeName) {
    const auto pieces = Split(UpToNul(wholeName.substr(0, kMaxNameLength + 1)), kCaret[0]);
    NameTexts components;
    std::copy_n(pieces.begin(), std::min(pieces.size(), components.size()), components.begin());
    Store(components);
    AcceptValue(characters_.size());
}

void CElementPN::SetValue(const NameTexts& components) {
    NameTexts cut = components;
    // A later component ends at the first caret within it, so "B^X" is stored as "B". Without a
    // caret, find gives npos and the component stays whole.
    for (size_t i = 1; i < cut.size(); ++i) cut[i] = cut[i].substr(0, cut[i].find(kCaret));
    Store(cut);
    AcceptValue(characters_.size() + kCaretCount);
}

void CElementPN::Parse(std::string_view bytes, Endian /*endian*/) {
    // This order matters: SetValue clears the whole text through Store, and KeepWhole then sets it
    // if needed.
    SetValue(bytes);
    KeepWhole(UpToNul(bytes));
}

std::string CElementPN::Encode() const { return PadToEven(GetStoredName()); }

void CElementPN::KeepWhole(std::string_view text) {
    // Blanks and carets at the end are removed before the test, so padding alone does not make a
    // name too long.
    if (const std::string_view whole = TrimRight(text, "^ "); HoldsMoreThanComponents(whole)) {
        wholeName_ = whole;
    }
}

std::string CElementPN::GetStoredName() const {
    // The whole text takes precedence over the components, so a long or grouped name that was only
    // read is written uncut. After a SetValue the components count again.
    return wholeName_.empty() ? GetWrittenName() : wholeName_;
}

void CElementPN::Store(const NameTexts& components) {
    // Built apart from `characters_`, because the components passed in may be views into it, as
    // those from GetComponents are.
    std::string characters;
    for (size_t i = 0; i < components.size(); ++i) {
        const std::string_view component = UpToNul(components[i].substr(0, kMaxNameLength));
        characters += component;
        // Fits in a byte, since a component has been cut to 64 characters at most.
        sizes_[i] = static_cast<uint8_t>(component.size());
    }
    characters_ = std::move(characters);
    wholeName_.clear();
}

CElementPNMultiple::CElementPNMultiple(AttributeType type, Tag tag, Encoding encoding)
    : ShortElement{Vr::PN, type, tag, encoding} {}

CElementPNMultiple::CElementPNMultiple(AttributeType type, Tag tag, size_t count, Encoding encoding)
    : ShortElement{Vr::PN, type, tag, encoding}, names_(count, CElementPN{type, tag}) {}

CElementPNMultiple::CElementPNMultiple(AttributeType type, Tag tag, File& file, Encoding encoding,
                                       uint64_t start)
    : CElementPNMultiple{type, tag, encoding} {
    FindAndRead(file, start);
}

CElementPNMultiple::CElementPNMultiple(const CElementUN& unknown) : CElementPNMultiple{} {
    ConvertFrom(unknown);
}

std::unique_ptr<CElementDICOM> CElementPNMultiple::Clone() const {
    return std::make_unique<CElementPNMultiple>(*this);
}

// The pointer refers into the list and becomes invalid when Parse replaces the names.
const CElementPN* CElementPNMultiple::GetAt(size_t index) const {
    return index < names_.size() ? &names_[index] : nullptr;
}

void CElementPNMultiple::SetComponents(size_t index, const NameComponents& name) {
    uint64_t length = GetValueLength() + sizeof(kValueSeparator);
    if (index < names_.size()) {
        names_[index].SetValue({name.family, name.given, name.middle, name.prefix, name.suffix});
        length += names_[index].GetValueLength();
    }
    AcceptValue(length);
}

void CElementPNMultiple::Parse(std::string_view bytes, Endian /*endian*/) {
    const auto values = SplitAtSeparators(bytes);
    // Each name takes the type and tag of this element, which must therefore be set before
    // parsing, as ConvertFrom does.
    names_.assign(values.size(), CElementPN{GetType(), GetTag()});
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        names_[i].SetValue(values[i]);
        names_[i].KeepWhole(UpToNul(values[i]));
    }
    // The last value may carry the pad blank of the whole element and is split by SplitLastName,
    // where an overlong component runs on. The names before it go through the SetValue for whole
    // names.
    const std::string_view last = WithoutPadBlank(UpToNul(values.back()));
    names_.back().SetValue(SplitLastName(last));
    names_.back().KeepWhole(last);
    // Replaces any length set so far by that of all the bytes, separators included.
    SetValueLength(bytes.size());
}

std::string CElementPNMultiple::Encode() const {
    // Padding comes once, after joining: padding each name would put blanks before the separators.
    return PadToEven(JoinValues(names_, std::mem_fn(&CElementPN::GetStoredName)));
}

}  // namespace odentra
