#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dicom/elements/sequence.h"
#include "dicomfiles/modules/module.h"
#include "header/metadata/person_name.h"

namespace odentra {

constexpr std::string_view FlagText(bool flag) { return flag ? "01" : "00"; }

/// Whether `text` is short enough for one value of `vr`.
bool FitsIn(Vr vr, std::string_view text);

/// Gives a module its elements, each with the VR and type of its row in a table. Once the module
/// has failed nothing more is made, so a constructor can write all its attributes without asking.
class ModuleWriter {
public:
    ModuleWriter(DicomModule& module, std::span<const Attribute> table)
        : module_{module}, table_{table} {}

    bool IsImplicitVr() const { return module_.encoding_.implicitVr; }
    void Fail(ModuleStatus status = ModuleStatus::BadValue) { module_.Fail(status); }

    /// The header as the class that the module needs; null, and a failure, when it is of another.
    template <class Header>
    const Header* Expect(const CHeader& header) {
        const auto* typed = dynamic_cast<const Header*>(&header);
        if (!typed) Fail();
        return typed;
    }

    /// Fails when the text is too long.
    void Text(AttributeKey key, std::string_view text);
    /// Fails when the text is too long or empty.
    void RequiredText(AttributeKey key, std::string_view text);
    /// Leaves the element out when the text is too long or empty.
    void OptionalText(AttributeKey key, std::string_view text);
    /// Leaves the element empty when the text is too long.
    void TextOrEmpty(AttributeKey key, std::string_view text);
    /// Cuts each text that is too long.
    void Texts(AttributeKey key, const std::vector<std::string>& texts);

    void Flag(AttributeKey key, bool flag) { Text(key, FlagText(flag)); }
    void Name(AttributeKey key, const NameComponents& name);

    /// In decimal for a text VR; otherwise in binary, of which the bits that fit are kept.
    void Integers(AttributeKey key, const std::vector<int64_t>& values);
    void Integer(AttributeKey key, int64_t value) { Integers(key, {value}); }
    /// For FL and FD.
    void Reals(AttributeKey key, std::span<const double> values);

    void Sequence(AttributeKey key, std::vector<CElementSequence> items = {});
    /// A sequence of one item.
    void Item(AttributeKey key, CElementSequence item);

    /// Two bytes go into each word of an OW.
    void BytesAsOB(AttributeKey key, ByteSpan bytes, bool encapsulated = false);
    void BytesAsOW(AttributeKey key, ByteSpan bytes);

private:
    /// The key must be in the table.
    const Attribute& RowOf(AttributeKey key) const;

    /// Makes an element of `vr`, lets `setValue` fill it as an `Element` and hands it over.
    template <class Element, class SetValue>
    void Make(AttributeKey key, Vr vr, SetValue setValue);

    template <class List, class Value>
    void MakeNumbers(AttributeKey key, std::span<const Value> values);

    DicomModule& module_;
    std::span<const Attribute> table_;
};

}  // namespace odentra
