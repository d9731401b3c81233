#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dicom/elements/element.h"

namespace odentra {

/// What the lists of short texts share: AE, CS, DA, DS, IS, LO, SH, TM and UI. Every value is
/// cleaned of the characters that its VR does not allow. A value set here is cut to the VR's
/// length; one read from a file is kept whole, and written back so, as other readers keep it. Texts
/// are bytes.
class TextElement : public ShortElement {
public:
    size_t GetValueCount() const { return values_.size(); }

    /// A value as the program takes it into its records: at most as many characters as the VR
    /// allows, though one read from a file may hold more, and without one trailing blank (a date
    /// keeps it). Nothing for an index out of range. The view lasts until the list is set again.
    std::optional<std::string_view> GetValue(size_t index = 0) const;

    /// As `GetValue`, but whatever its length.
    std::optional<std::string_view> GetWholeValue(size_t index = 0) const;

    /// As `GetValue`, but empty for an index out of range.
    std::string_view GetText(size_t index = 0) const { return GetValue(index).value_or(""); }

    /// Every value as `GetText` gives it.
    std::vector<std::string_view> GetTexts() const;

    /// The decimal number with which the whole value begins; 0 when there is none.
    double GetDouble(size_t index = 0) const;

    /// Sets the first values. The list grows to hold them; later values stay as they are.
    void SetValue(std::span<const std::string> values);
    void SetValue(std::initializer_list<std::string_view> values);
    void SetValue(std::string_view value) { SetAt(0, value); }

    /// Sets one value, growing the list if need be.
    void SetAt(size_t index, std::string_view value);

    /// Replaces the values by those of `text`, a whole value field with its backslashes and pad.
    void SplitValues(std::string_view text);

protected:
    explicit TextElement(Vr vr) : ShortElement(vr) {}
    TextElement(Vr vr, AttributeType type, Tag tag, size_t count, Encoding encoding);

private:
    void Parse(std::string_view bytes, Endian endian) override;
    std::string Encode() const override;

    void Store(size_t index, std::string_view value);
    void AcceptValues();

    std::vector<std::string> values_;
};

/// The list class of one text VR.
template <Vr kVr>
class TextList : public TextElement {
public:
    TextList() : TextElement(kVr) {}
    TextList(AttributeType type, Tag tag, Encoding encoding) : TextList(type, tag, 0, encoding) {}
    TextList(AttributeType type, Tag tag, size_t count, Encoding encoding)
        : TextElement(kVr, type, tag, count, encoding) {}
    TextList(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start)
        : TextList(type, tag, encoding) {
        FindAndRead(file, start);
    }
    explicit TextList(const CElementUN& unknown) : TextList() { ConvertFrom(unknown); }

    std::unique_ptr<CElementDICOM> Clone() const override {
        return std::make_unique<TextList>(*this);
    }
};

using CElementAEMultiple = TextList<Vr::AE>;
using CElementCSMultiple = TextList<Vr::CS>;
using CElementDAMultiple = TextList<Vr::DA>;
using CElementDSMultiple = TextList<Vr::DS>;
using CElementISMultiple = TextList<Vr::IS>;
using CElementLOMultiple = TextList<Vr::LO>;
using CElementSHMultiple = TextList<Vr::SH>;
using CElementTMMultiple = TextList<Vr::TM>;
using CElementUIMultiple = TextList<Vr::UI>;

using CElementAE = SingleValue<CElementAEMultiple>;
using CElementCS = SingleValue<CElementCSMultiple>;
using CElementDA = SingleValue<CElementDAMultiple>;
using CElementDS = SingleValue<CElementDSMultiple>;
using CElementIS = SingleValue<CElementISMultiple>;
using CElementLO = SingleValue<CElementLOMultiple>;
using CElementSH = SingleValue<CElementSHMultiple>;
using CElementTM = SingleValue<CElementTMMultiple>;
using CElementUI = SingleValue<CElementUIMultiple>;

}  // namespace odentra
