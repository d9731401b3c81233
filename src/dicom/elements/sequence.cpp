/*
 * Reads, holds and writes the items of a DICOM sequence, each a data set of its own. On reading,
 * ReadValue walks the items and each parses its contents through ReadAt, one nesting level deeper
 * than the sequence. On writing, WriteValue puts out item after item with defined lengths,
 * whatever the source had. Item tags are written as held, so for big endian SwapValue must have
 * swapped them beforehand.
 */
#include "dicom/elements/sequence.h"

#include "dicom/dicom_file.h"
#include "dicom/element_header.h"

namespace odentra {

// The status starts as ReadError, so a missing header or an item that runs past the end of the
// file needs no handling of its own. A delimiter is a good result without elements.
CElementSequence::CElementSequence(CDicomTypeFile& file, uint64_t position, LoadMode mode)
    : CInfosDicomList{file.GetEncoding()}, status_{DicomStatus::ReadError} {
    const auto item = ReadElementHeader(file, position, file.GetEncoding());
    if (!item) return;
    itemTag_ = item->tag;
    if (itemTag_ == tags::kItemDelimitationItem || itemTag_ == tags::kSequenceDelimitationItem) {
        status_ = DicomStatus::Ok;
        return;
    }
    // An item of undefined length ends at its delimiter, so only the end of the file bounds it
    // here.
    const uint64_t limit = item->HasUndefinedLength() ? file.Length() : item->GetDefinedEnd();
    if (itemTag_ == tags::kItem && limit <= file.Length()) {
        ReadAt(file, *item, {file.GetEncoding(), limit, 1, mode, file.GetCharacterSet()});
    }
}

std::optional<uint64_t> CElementSequence::ReadAt(File& file, const ElementHeader& item,
                                                 const ParseScope& scope) {
    const auto end = ParseElements(file, item.valuePosition, scope.limit, scope);
    status_ = end ? DicomStatus::Ok : DicomStatus::ReadError;
    // Sorting also follows a failed parse, so the elements read up to the failure still stand in
    // tag order.
    Sort();
    return end;
}

bool CElementSequence::WriteItem(File& file) {
    auto length = static_cast<uint32_t>(GetItemLength());
    // The header below is always written as little endian, so a big endian length is swapped
    // first: 0x00000010 becomes 0x10000000 and reaches the file as 00 00 00 10.
    if (!GetEncoding().littleEndian) SwapBytes32(length);
    return WriteItemHeader(file, itemTag_, length, Endian::Little) && WriteElements(file);
}

void CElementSequence::SwapBytes() {
    SwapBytes16(itemTag_.group);
    SwapBytes16(itemTag_.element);
}

CElementSQ::CElementSQ(AttributeType type, Tag tag, Encoding encoding)
    : CElementDICOM{Vr::SQ, type, tag, encoding} {}

CElementSQ::CElementSQ(AttributeType type, Tag tag, File& file, Encoding encoding, uint64_t start,
                       LoadMode mode)
    : CElementSQ{type, tag, encoding} {
    FindAndRead(file, start, mode);
}

std::unique_ptr<CElementDICOM> CElementSQ::Clone() const {
    return std::make_unique<CElementSQ>(*this);
}

const CElementSequence* CElementSQ::GetItem(size_t index) const {
    return index < items_.size() ? &items_[index] : nullptr;
}

void CElementSQ::SetValue(std::vector<CElementSequence> items) {
    items_.clear();
    // AddItem adds to the length it finds, so the count must restart at 0.
    AcceptValue(0);
    for (CElementSequence& item : items) AddItem(std::move(item));
}

void CElementSQ::AddItem(CElementSequence item) {
    item.SetByteOrder(GetEncoding().littleEndian);
    AcceptValue(GetValueLength() + kItemHeaderSize + item.GetItemLength());
    items_.push_back(std::move(item));
}

void CElementSQ::SetByteOrder(bool littleEndian) {
    CElementDICOM::SetByteOrder(littleEndian);
    for (CElementSequence& item : items_) item.SetByteOrder(littleEndian);
}

void CElementSQ::ForgetStoredText() {
    for (CElementSequence& item : items_) {
        if (!item.FindElement(tags::kSpecificCharacterSet)) item.ForgetStoredTexts();
    }
}

void CElementSQ::SwapValue() {
    for (CElementSequence& item : items_) item.SwapBytes();
}

std::optional<uint64_t> CElementSQ::ReadValue(File& file, const ElementHeader& header,
                                              const ParseScope& scope) {
    if (scope.depth >= kMaxSequenceDepth) return std::nullopt;
    // Items gather here first, so a failed read leaves items_ as it was.
    std::vector<CElementSequence> items;
    const auto end =
        ForEachItem(file, header, scope.limit, [&](const ElementHeader& item, uint64_t limit) {
            const ParseScope inside{header.encoding, limit, scope.depth + 1, scope.mode,
                                    scope.characterSet};
            return items.emplace_back().ReadAt(file, item, inside);
        });
    if (!end) return std::nullopt;

    uint64_t length = 0;
    for (const CElementSequence& item : items) length += kItemHeaderSize + item.GetTotalLength();
    // An undefined length is replaced by the sum without delimiters: items of 20 and 30 bytes give
    // 8 + 20 + 8 + 30 = 66.
    SetValueLength(header.HasUndefinedLength() ? length : header.length);
    items_ = std::move(items);
    return end;
}

// A sequence stored as UN stays opaque.
void CElementSQ::ReadUnknownValue(const CElementUN& /*unknown*/,
                                  const CharacterSet& /*characterSet*/) {
    SetStatus(DicomStatus::NotFound);
}

uint64_t CElementSQ::GetWrittenValueSize() const {
    uint64_t size = 0;
    for (const CElementSequence& item : items_) size += kItemHeaderSize + item.GetItemLength();
    return size;
}

bool CElementSQ::WriteValue(File& file) {
    bool written = true;
    // WriteItem stands before the flag so that one failed item does not keep the later ones from
    // being written.
    for (CElementSequence& item : items_) written = item.WriteItem(file) && written;
    return written;
}

}  // namespace odentra
