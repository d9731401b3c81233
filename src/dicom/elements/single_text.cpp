/*
 * Stores, cuts and pads the single text of LT, ST and AS elements. Set and parsed texts both end
 * in StoreText, which keeps the value length in step with the text. A long text can instead stay
 * in its file: DeferValue notes the place, and LoadDeferredValue fetches it later.
 */
#include "dicom/elements/single_text.h"

#include <algorithm>

#include "dicom/elements/value_text.h"
#include "platform/file.h"
#include "platform/text.h"

namespace odentra {
namespace {

size_t GetMaxLength(Vr vr) {
    switch (vr) {
        case Vr::LT: return 10240;
        case Vr::ST: return 1024;
        default: return 4;
    }
}

bool IsForeignToAge(char c) { return !IsDigit(c) && c != 'D' && c != 'W' && c != 'M' && c != 'Y'; }

}  // namespace

std::string_view SingleTextElement::GetValue() const { return WithoutPadBlank(UpToNul(text_)); }

void SingleTextElement::SetValue(std::string_view text) {
    std::string value{UpToNul(text.substr(0, GetMaxLength(GetVr())))};
    if (GetVr() == Vr::AS) {
        // Unit letters count in upper case only: "045y" is stored as "045 " and read back as
        // "045".
        std::ranges::replace_if(value, IsForeignToAge, ' ');
    } else {
        value = PadToEven(std::move(value), GetVr() == Vr::ST ? '\0' : ' ');
    }
    StoreText(std::move(value));
}

void SingleTextElement::StoreText(std::string text) {
    text_ = std::move(text);
    AcceptValue(text_.size());
}

void SingleTextElement::Parse(std::string_view bytes, Endian /*endian*/) {
    const std::string_view text = bytes.substr(0, GetMaxLength(GetVr()));
    StoreText(std::string{GetVr() == Vr::AS ? Trim(text) : text});
}

std::string SingleTextElement::Encode() const { return PadToEven(text_); }

std::unique_ptr<CElementDICOM> CElementLT::Clone() const {
    return std::make_unique<CElementLT>(*this);
}

void CElementLT::SetValue(std::string_view text) {
    // Without this, a later LoadDeferredValue would replace the new text by the one in the file.
    deferredOffset_ = 0;
    SingleTextElement::SetValue(text);
}

void CElementLT::DeferValue(uint64_t offset, uint32_t length) {
    StoreText({});
    // Follows StoreText, which has just set the length to that of an empty text. LoadDeferredValue
    // reads as many bytes as are noted here.
    SetValueLength(std::min<size_t>(length, GetMaxLength(Vr::LT)));
    deferredOffset_ = offset;
}

void CElementLT::LoadDeferredValue(File& file) {
    // Offset 0 means that nothing is deferred. After a failed read the offset stays, so the load
    // can be tried again.
    if (deferredOffset_ == 0) return;
    const auto bytes = file.ReadAt(deferredOffset_, GetValueLength());
    if (!bytes) {
        SetStatus(DicomStatus::ReadError);
        return;
    }
    StoreText(std::string{AsText(*bytes)});
    deferredOffset_ = 0;
}

}  // namespace odentra
