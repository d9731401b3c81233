#include "dicom/elements/binary.h"

#include <algorithm>
#include <array>
#include <utility>

#include "dicom/dictionary.h"
#include "dicom/element_header.h"
#include "dicom/elements/element_factory.h"
#include "platform/file.h"

namespace odentra {
namespace {

uint64_t RoundUpToEven(uint64_t size) { return size + size % 2; }

// The first item is the offset table, which one frame has no use for.
std::optional<uint64_t> ForEachFragment(File& file, const ElementHeader& header, uint64_t limit,
                                        const std::function<bool(const ElementHeader&)>& handle) {
    return ForEachItem(file, header, limit, [&](const ElementHeader& item, uint64_t end) {
        const bool isOffsetTable = item.position == header.valuePosition;
        return isOffsetTable || handle(item) ? std::optional{end} : std::nullopt;
    });
}

}  // namespace

std::span<const uint8_t> BinaryElement::GetBytes() const {
    if (!block_) return {};
    return block_->As().first(GetValueLength());
}

void BinaryElement::SetValue(GlobalBlock block) {
    const bool wholeWords = GetVr() != Vr::OW || block.size() % 2 == 0;
    if (!wholeWords) return CopyValue(block.As());
    deferredOffset_ = 0;
    AcceptValue(block.size());
    block_ = std::make_shared<GlobalBlock>(std::move(block));
}

uint64_t BinaryElement::SkipValue(File& file, uint64_t position) {
    SetStatus(DicomStatus::ReadError);
    const auto header = ReadElementHeader(file, position, GetEncoding());
    if (!header) return 0;
    return SkipAt(file, *header, {GetEncoding(), file.Length()}).value_or(position) - position;
}

std::optional<uint64_t> BinaryElement::SkipAt(File& file, const ElementHeader& header,
                                              const ParseScope& scope) {
    delimited_ = GetVr() == Vr::OB && header.HasUndefinedLength();
    const auto end = FindValueEnd(file, header, scope.limit, scope.depth);
    const bool skipped = end && file.Seek(*end);
    SetStatus(skipped ? DicomStatus::Ok : DicomStatus::ReadError);
    return skipped ? end : std::nullopt;
}

void BinaryElement::DeferValue(uint64_t offset, uint32_t length) {
    block_.reset();
    deferredOffset_ = offset;
    AcceptValue(length);
}

void BinaryElement::LoadDeferredValue(File& file) {
    if (deferredOffset_ == 0) return;
    if (ReadBytes(file, deferredOffset_, GetValueLength())) {
        deferredOffset_ = 0;
    } else {
        SetStatus(DicomStatus::ReadError);
    }
}

void BinaryElement::CopyValue(std::span<const uint8_t> bytes) {
    const auto source = block_;  // The bytes may be our own.
    deferredOffset_ = 0;
    SetStatus(DicomStatus::Ok);
    if (Allocate(bytes.size())) std::ranges::copy(bytes, block_->data());
}

bool BinaryElement::Allocate(uint64_t length) {
    const uint64_t padded = RoundUpToEven(length);
    GlobalBlock block = padded < kUndefinedLength ? GlobalBlock::Allocate(padded) : GlobalBlock{};
    if (!block) {
        Discard();
        return false;
    }
    block_ = std::make_shared<GlobalBlock>(std::move(block));
    SetValueLength(GetVr() == Vr::OW ? padded : length);
    return true;
}

void BinaryElement::Discard() {
    block_.reset();
    SetValueLength(0);
    SetStatus(DicomStatus::ReadError);
}

bool BinaryElement::ReadBytes(File& file, uint64_t position, uint64_t length) {
    if (!file.Seek(position) || file.Remaining() < length || !Allocate(length)) return false;
    if (!Fill(file, position, 0, length)) return false;
    if (!GetEncoding().littleEndian) SwapValue();
    return true;
}

bool BinaryElement::Fill(File& file, uint64_t position, uint64_t offset, uint64_t length) {
    const bool fits = offset + length <= block_->size();
    if (fits && file.Seek(position) && file.ReadExactly(block_->As().subspan(offset, length))) {
        return true;
    }
    Discard();
    return false;
}

void BinaryElement::SwapWords() {
    if (!block_) return;
    if (block_.use_count() > 1) {
        GlobalBlock own = block_->Clone();
        if (!own) return SetStatus(DicomStatus::WriteError);
        block_ = std::make_shared<GlobalBlock>(std::move(own));
    }
    for (uint16_t& word : block_->As<uint16_t>()) word = __builtin_bswap16(word);
}

uint64_t BinaryElement::GetPaddedSize() const { return block_ ? RoundUpToEven(block_->size()) : 0; }

bool BinaryElement::WritePadded(File& file) const {
    constexpr std::array<uint8_t, 1> kPad{};
    return !block_ || (file.Write(block_->As()) && (block_->size() % 2 == 0 || file.Write(kPad)));
}

std::optional<uint64_t> BinaryElement::ReadValue(File& file, const ElementHeader& header,
                                                 const ParseScope& /*scope*/) {
    if (!ReadBytes(file, header.valuePosition, header.length)) return std::nullopt;
    // Bytes keep the pad that follows an odd length, to write it back.
    const bool keepsPad = header.length % 2 != 0 && GetVr() != Vr::OW;
    if (keepsPad && !Fill(file, header.GetDefinedEnd(), header.length, 1)) return std::nullopt;
    return header.GetDefinedEnd();
}

void BinaryElement::ReadUnknownValue(const CElementUN& unknown,
                                     const CharacterSet& /*characterSet*/) {
    const BinaryElement& source = unknown;
    block_ = source.block_;
    SetValueLength(source.GetBytes().size());
    // The words of a UN value are little endian in every transfer syntax, as the host holds them;
    // only an odd length needs a buffer of whole words.
    if (GetVr() == Vr::OW && GetValueLength() % 2 != 0) CopyValue(source.GetBytes());
}

CElementOB::CElementOB(AttributeType type, Tag tag, Encoding encoding)
    : BinaryElement{Vr::OB, type, tag, encoding} {}

CElementOB::CElementOB(AttributeType type, Tag tag, size_t byteCount, Encoding encoding)
    : CElementOB{type, tag, encoding} {
    Allocate(byteCount);
}

CElementOB::CElementOB(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start)
    : CElementOB{type, tag, encoding} {
    FindAndRead(file, start);
}

CElementOB::CElementOB(const CElementUN& unknown) : CElementOB{} { ConvertFrom(unknown); }

std::unique_ptr<CElementDICOM> CElementOB::Clone() const {
    return std::make_unique<CElementOB>(*this);
}

std::optional<uint64_t> CElementOB::ReadValue(File& file, const ElementHeader& header,
                                              const ParseScope& scope) {
    if (!header.HasUndefinedLength()) return BinaryElement::ReadValue(file, header, scope);
    SetEncapsulated(true);

    // Measuring first lets every fragment be read straight into its place.
    uint64_t total = 0;
    const auto end = ForEachFragment(file, header, scope.limit, [&](const ElementHeader& fragment) {
        total += fragment.length;
        return true;
    });
    if (!end || !Allocate(total)) return std::nullopt;
    encapsulationBytes_ = *end - header.valuePosition - total;

    uint64_t offset = 0;
    return ForEachFragment(file, header, scope.limit, [&](const ElementHeader& fragment) {
        return Fill(file, fragment.valuePosition, std::exchange(offset, offset + fragment.length),
                    fragment.length);
    });
}

uint64_t CElementOB::GetWrittenValueSize() const {
    constexpr uint64_t kEncapsulationSize = 3 * kItemHeaderSize;
    return GetPaddedSize() + (IsEncapsulated() ? kEncapsulationSize : 0);
}

bool CElementOB::WriteValue(File& file) {
    if (!IsEncapsulated()) return WritePadded(file);
    const Endian endian = GetEncoding().GetEndian();
    return WriteItemHeader(file, tags::kItem, 0, endian) &&
           WriteItemHeader(file, tags::kItem, static_cast<uint32_t>(GetPaddedSize()), endian) &&
           WritePadded(file) && WriteItemHeader(file, tags::kSequenceDelimitationItem, 0, endian);
}

CElementOW::CElementOW(AttributeType type, Tag tag, Encoding encoding)
    : BinaryElement{Vr::OW, type, tag, encoding} {}

CElementOW::CElementOW(AttributeType type, Tag tag, size_t wordCount, Encoding encoding)
    : CElementOW{type, tag, encoding} {
    Allocate(wordCount * sizeof(uint16_t));
}

CElementOW::CElementOW(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start)
    : CElementOW{type, tag, encoding} {
    FindAndRead(file, start);
}

CElementOW::CElementOW(const CElementUN& unknown) : CElementOW{} { ConvertFrom(unknown); }

std::unique_ptr<CElementDICOM> CElementOW::Clone() const {
    return std::make_unique<CElementOW>(*this);
}

std::span<const uint16_t> CElementOW::GetWords() const {
    const std::span<const uint8_t> bytes = GetBytes();
    return {reinterpret_cast<const uint16_t*>(bytes.data()), bytes.size() / sizeof(uint16_t)};
}

void CElementOW::SetValue(std::span<const uint16_t> words) {
    CopyValue({reinterpret_cast<const uint8_t*>(words.data()), words.size_bytes()});
}

CElementUN::CElementUN(AttributeType /*type*/, Tag tag, Encoding encoding)
    : BinaryElement{Vr::UN, AttributeType::Type1, tag, encoding} {}

CElementUN::CElementUN(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start)
    : CElementUN{type, tag, encoding} {
    FindAndRead(file, start);
}

std::unique_ptr<CElementDICOM> CElementUN::Clone() const {
    return std::make_unique<CElementUN>(*this);
}

std::unique_ptr<CElementDICOM> CElementUN::ConvertToKnownVR(
    const CharacterSet& characterSet) const {
    const Vr vr = GetDictionaryVR(GetTag());
    return vr == Vr::UN || IsDelimited() ? nullptr : CopyAs(*this, vr, characterSet);
}

std::optional<uint64_t> CElementUN::ReadValue(File& file, const ElementHeader& header,
                                              const ParseScope& scope) {
    if (!header.HasUndefinedLength()) return BinaryElement::ReadValue(file, header, scope);
    SetDelimited(true);
    const auto end = FindValueEnd(file, header, scope.limit, scope.depth);
    if (!end) return std::nullopt;
    const uint64_t length = *end - kItemHeaderSize - header.valuePosition;
    if (length == 0) SetStatus(DicomStatus::EmptyValue);
    return ReadBytes(file, header.valuePosition, length) ? end : std::nullopt;
}

// A pad byte before the delimiter would be taken for the start of a tag.
uint64_t CElementUN::GetWrittenValueSize() const {
    return IsDelimited() ? GetBytes().size() + kItemHeaderSize : GetPaddedSize();
}

bool CElementUN::WriteValue(File& file) {
    if (!IsDelimited()) return WritePadded(file);
    return file.Write(GetBytes()) &&
           WriteItemHeader(file, tags::kSequenceDelimitationItem, 0, Endian::Little);
}

}  // namespace odentra
