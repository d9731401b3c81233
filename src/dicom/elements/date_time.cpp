#include "dicom/elements/date_time.h"

#include <functional>

#include "dicom/elements/value_text.h"

namespace odentra {
namespace {

constexpr size_t kMaxDateLength = 8;
constexpr size_t kMaxTimeLength = 16;
constexpr size_t kMaxOffsetLength = 5;
constexpr std::string_view kSigns = "+-";

}  // namespace

std::unique_ptr<CElementDICOM> CElementDT::Clone() const {
    return std::make_unique<CElementDT>(*this);
}

std::string_view CElementDT::GetDate() const { return GetText().substr(0, dateSize_); }
std::string_view CElementDT::GetTime() const { return GetText().substr(dateSize_, timeSize_); }
std::string_view CElementDT::GetOffset() const { return GetText().substr(dateSize_ + timeSize_); }

void CElementDT::SetValue(std::string_view date, std::string_view time, std::string_view offset) {
    Store(UpToNul(TakeFront(date, kMaxDateLength)),
          UpToNul(TakeFront(time, kMaxTimeLength, kSigns)),
          UpToNul(TakeFront(offset, kMaxOffsetLength)));
}

void CElementDT::SetText(std::string_view text) {
    const std::string_view date = TakeFront(text, kMaxDateLength);
    const std::string_view time = TakeFront(text, std::string_view::npos, kSigns);
    Store(UpToNul(WithoutPadBlank(date)), UpToNul(WithoutPadBlank(time)),
          UpToNul(WithoutPadBlank(text)));
}

void CElementDT::Store(std::string_view date, std::string_view time, std::string_view offset) {
    text_ = PadToEven(std::string{date}.append(time).append(offset));
    // The pad counts towards the last piece that is not empty.
    dateSize_ = time.empty() && offset.empty() ? text_.size() : date.size();
    timeSize_ = offset.empty() ? text_.size() - dateSize_ : time.size();
    AcceptValue(text_.size());
}

void CElementDT::Parse(std::string_view bytes, Endian /*endian*/) { SetText(bytes); }

CElementDTMultiple::CElementDTMultiple(AttributeType type, Tag tag, Encoding encoding)
    : ShortElement{Vr::DT, type, tag, encoding} {}

CElementDTMultiple::CElementDTMultiple(AttributeType type, Tag tag, File& file, Encoding encoding,
                                       uint64_t start)
    : CElementDTMultiple{type, tag, encoding} {
    FindAndRead(file, start);
}

CElementDTMultiple::CElementDTMultiple(const CElementUN& unknown) : CElementDTMultiple{} {
    ConvertFrom(unknown);
}

std::unique_ptr<CElementDICOM> CElementDTMultiple::Clone() const {
    return std::make_unique<CElementDTMultiple>(*this);
}

void CElementDTMultiple::SplitValues(std::string_view text) {
    values_.clear();
    for (const std::string_view value : SplitAtSeparators(WithoutPadBlank(text))) {
        values_.emplace_back(GetType(), GetTag()).SetText(value);
    }
    SetValueLength(text.size());
}

void CElementDTMultiple::Parse(std::string_view bytes, Endian /*endian*/) { SplitValues(bytes); }

std::string CElementDTMultiple::Encode() const {
    return PadToEven(JoinValues(values_, std::mem_fn(&CElementDT::GetText)));
}

}  // namespace odentra
