#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dicom/elements/element.h"

namespace odentra {

/// One date-time value. A value of odd length has a blank after its last piece.
class CElementDT : public ShortElement {
public:
    CElementDT() : ShortElement(Vr::DT) {}
    CElementDT(AttributeType type, Tag tag) : ShortElement(Vr::DT, type, tag, Encoding{}) {}

    std::unique_ptr<CElementDICOM> Clone() const override;

    std::string_view GetDate() const;
    std::string_view GetTime() const;
    std::string_view GetOffset() const;  ///< From universal time, with its sign.

    /// The three pieces in one text.
    std::string_view GetText() const { return text_; }

    /// Keeps at most 8, 16 and 5 characters; the time ends before a sign.
    void SetValue(std::string_view date, std::string_view time, std::string_view offset);

    /// Divides one value of a file into its pieces and keeps it whole: the time runs up to a sign
    /// and the offset takes the rest, however long they are.
    void SetText(std::string_view text);

private:
    void Parse(std::string_view bytes, Endian endian) override;
    std::string Encode() const override { return text_; }

    void Store(std::string_view date, std::string_view time, std::string_view offset);

    std::string text_;
    size_t dateSize_ = 0;
    size_t timeSize_ = 0;
};

/// The date-time values of one element. They are only carried from one file to the next.
class CElementDTMultiple : public ShortElement {
public:
    CElementDTMultiple() : ShortElement(Vr::DT) {}
    CElementDTMultiple(AttributeType type, Tag tag, Encoding encoding);
    CElementDTMultiple(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start);
    explicit CElementDTMultiple(const CElementUN& unknown);

    std::unique_ptr<CElementDICOM> Clone() const override;

    const std::vector<CElementDT>& GetValues() const { return values_; }

    /// Replaces the values by those of `text`, a whole value field with its backslashes and pad.
    void SplitValues(std::string_view text);

private:
    void Parse(std::string_view bytes, Endian endian) override;
    std::string Encode() const override;

    std::vector<CElementDT> values_;
};

}  // namespace odentra
