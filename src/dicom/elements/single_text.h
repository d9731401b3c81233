#pragma once

#include <string>
#include <string_view>

#include "dicom/elements/element.h"

// The elements that hold one text and no list: long text, short text and age string.

namespace odentra {

/// What LT, ST and AS share. A value longer than the VR allows is cut.
class SingleTextElement : public ShortElement {
public:
    /// The text without its pad. The view lasts until the element is set again.
    std::string_view GetValue() const;

    /// LT pads an odd text with a blank and ST with a zero byte. AS turns every character that is
    /// no digit or unit letter into a blank.
    void SetValue(std::string_view text);

protected:
    using ShortElement::ShortElement;

    void StoreText(std::string text);

private:
    void Parse(std::string_view bytes, Endian endian) override;
    std::string Encode() const override;

    std::string text_;
};

template <Vr kVr>
class SingleText : public SingleTextElement {
public:
    SingleText() : SingleTextElement(kVr) {}
    SingleText(AttributeType type, Tag tag, Encoding encoding)
        : SingleTextElement(kVr, type, tag, encoding) {}
    SingleText(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start)
        : SingleText(type, tag, encoding) {
        FindAndRead(file, start);
    }
    explicit SingleText(const CElementUN& unknown) : SingleText() { ConvertFrom(unknown); }

    std::unique_ptr<CElementDICOM> Clone() const override {
        return std::make_unique<SingleText>(*this);
    }
};

using CElementAS = SingleText<Vr::AS>;
using CElementST = SingleText<Vr::ST>;

/// A long text, which can also be left in its file until it is needed.
class CElementLT : public SingleText<Vr::LT> {
public:
    using SingleText::SingleText;

    std::unique_ptr<CElementDICOM> Clone() const override;

    void SetValue(std::string_view text);

    /// Drops the text and notes where its `length` bytes stand in the source file.
    void DeferValue(uint64_t offset, uint32_t length);
    uint64_t GetDeferredOffset() const override { return deferredOffset_; }
    void LoadDeferredValue(File& file) override;

private:
    uint64_t deferredOffset_ = 0;
};

}  // namespace odentra
