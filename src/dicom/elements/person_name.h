#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dicom/elements/element.h"
#include "header/metadata/person_name.h"

namespace odentra {

/// Family name, given name, middle name, prefix and suffix.
using NameTexts = std::array<std::string_view, 5>;

/// One person name, in components of at most 64 characters. A value length of 0 means no name. A
/// name read from a file that is longer than 64 characters, or whose groups, which "=" separates,
/// have more components between them than five, is also kept whole and written back so: DICOM
/// holds each group to 64 characters and five components, not the whole name.
class CElementPN : public ShortElement {
public:
    CElementPN() : ShortElement(Vr::PN) {}
    CElementPN(AttributeType type, Tag tag) : ShortElement(Vr::PN, type, tag, Encoding{}) {}

    std::unique_ptr<CElementDICOM> Clone() const override;

    /// The views last until the name is set again.
    NameTexts GetComponents() const;
    NameComponents GetName() const;

    /// The components joined by all four carets, without those that pass 64 characters in all.
    std::string GetJoinedName() const;

    /// The name as the records take it: without trailing carets and blanks, at most 64
    /// characters.
    std::string GetWrittenName() const;

    /// The first of the groups that "=" separates which is not empty, as a name of its own: the
    /// alphabetic group where there is one. Records take this name; the element keeps every group.
    CElementPN GetFirstGroup() const;

    /// Splits a whole name at its carets.
    void SetValue(std::string_view wholeName);

    /// Every component but the family name ends at its first caret.
    void SetValue(const NameTexts& components);

private:
    friend class CElementPNMultiple;

    void Parse(std::string_view bytes, Endian endian) override;
    std::string Encode() const override;

    void Store(const NameTexts& components);

    /// Notes the text from which the name was read, if its components cannot give it back.
    void KeepWhole(std::string_view text);

    /// The name as a data set writes it, without trailing carets and blanks.
    std::string GetStoredName() const;

    std::string characters_;  // The components, one after the other.
    std::array<uint8_t, 5> sizes_{};
    std::string wholeName_;  // Empty unless the name was read longer than 64 characters.
};

/// The names of one element.
class CElementPNMultiple : public ShortElement {
public:
    CElementPNMultiple() : ShortElement(Vr::PN) {}
    CElementPNMultiple(AttributeType type, Tag tag, Encoding encoding);
    CElementPNMultiple(AttributeType type, Tag tag, size_t count, Encoding encoding);
    CElementPNMultiple(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start);
    explicit CElementPNMultiple(const CElementUN& unknown);

    std::unique_ptr<CElementDICOM> Clone() const override;

    size_t GetValueCount() const { return names_.size(); }

    /// Null for an index out of range.
    const CElementPN* GetAt(size_t index = 0) const;

    /// Sets one of the names that the constructor made; another index changes none. Until `Write`
    /// the value length is only an estimate.
    void SetComponents(size_t index, const NameComponents& name);

private:
    void Parse(std::string_view bytes, Endian endian) override;
    std::string Encode() const override;

    std::vector<CElementPN> names_;
};

}  // namespace odentra
