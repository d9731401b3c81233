/*
 * Finds, reads, checks and writes one data element, leaving the value itself to virtual methods of
 * the derived classes. Reading goes from FindAndRead to ReadAt, which checks the length against
 * the scope and calls ReadValue; Write measures the value first, then puts out header and value.
 * ShortElement supplies the value step for texts and numbers through Parse and Encode, and keeps
 * the original bytes of a text that decoding changed. The status links the steps: a failed read or
 * write changes it, and only an element that is Ok is written.
 */
#include "dicom/elements/element.h"

#include <new>

#include "dicom/element_header.h"
#include "dicom/elements/binary.h"
#include "dicom/elements/value_text.h"
#include "platform/file.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

// Implicit VR has a 32-bit length field for every VR; explicit VR has a 16-bit one except for the
// long VRs.
bool HasShortLength(Vr vr, Encoding encoding) { return !encoding.implicitVr && !HasLongLength(vr); }

// The largest even number that the length field holds.
uint64_t GetMaxLength(Vr vr, Encoding encoding) {
    return HasShortLength(vr, encoding) ? 0xFFFE : kUndefinedLength - 1;
}

bool FitsScope(const ElementHeader& header, const ParseScope& scope) {
    // An undefined length has no end to compare with the limit, so it passes by VR alone and
    // ReadValue has to find the end. With any other VR it becomes a ReadError in ReadAt.
    if (header.HasUndefinedLength()) {
        return header.vr == Vr::SQ || header.vr == Vr::UN || header.vr == Vr::OB;
    }
    return header.GetDefinedEnd() <= scope.limit;
}

}  // namespace

void SwapBytes16(uint16_t& word) { word = __builtin_bswap16(word); }
void SwapBytes32(uint32_t& word) { word = __builtin_bswap32(word); }

CElementDICOM::CElementDICOM(Vr vr) : vr_{vr} {}

CElementDICOM::CElementDICOM(Vr vr, AttributeType type, Tag tag, Encoding encoding)
    : type_{type}, tag_{tag}, vr_{vr}, encoding_{encoding} {
    // Types 2, 2C and 3 may go out empty, so they can be written without a SetValue; types 1 and
    // 1C stay ValueNotSet, and Write skips them.
    if (!IsValueRequired()) status_ = DicomStatus::Ok;
}

bool CElementDICOM::IsValueRequired() const {
    return type_ == AttributeType::Type1 || type_ == AttributeType::Type1C;
}

uint64_t CElementDICOM::GetLength() const { return GetHeaderSize(vr_, encoding_) + valueLength_; }

uint64_t CElementDICOM::GetWrittenSize() const {
    return IsOk() ? GetHeaderSize(vr_, encoding_) + GetWrittenValueSize() : 0;
}

void CElementDICOM::Write(File& file) {
    if (!IsOk()) return;
    const uint64_t size = GetWrittenValueSize();
    // Checked before any output, so a value that is too long leaves the file untouched. Without
    // this, a 16-bit field would take 65536 as 0.
    if (size > GetMaxLength(vr_, encoding_)) {
        status_ = DicomStatus::WriteError;
        return;
    }
    const uint32_t length = IsDelimited() ? kUndefinedLength : static_cast<uint32_t>(size);
    const bool headerWritten = WriteHeader(file, length);
    if (!WriteValue(file) || !headerWritten) status_ = DicomStatus::WriteError;
}

bool CElementDICOM::WriteHeader(File& file, uint32_t length) const {
    ByteWriter out{encoding_.GetEndian()};
    // The tag bypasses the encoding's byte order because SwapBytes turns it beforehand. The length
    // is put in that order here, so SwapBytes leaves it alone.
    out.Append(ByteWriter{}.Write(tag_.group).Write(tag_.element).Written());  // as held
    if (!encoding_.implicitVr) out.Append(GetVrLetters(vr_));
    if (HasShortLength(vr_, encoding_)) {
        out.Write(static_cast<uint16_t>(length));
    } else {
        if (!encoding_.implicitVr) out.Write(uint16_t{0});  // reserved
        out.Write(length);
    }
    return file.Write(out.Written());
}

// A second call restores the element. Until then GetTag gives the reversed tag, so swap back
// before using the element again.
void CElementDICOM::SwapBytes() {
    SwapBytes16(tag_.group);
    SwapBytes16(tag_.element);
    SwapValue();
}

std::optional<uint64_t> CElementDICOM::FindElement(File& file, uint64_t start) {
    const auto found = FindElementHeader(file, tag_, vr_, encoding_, start);
    if (found.IsOk()) return found.value.position;
    // An element that is merely not found leaves the status as it was.
    if (found.status == DicomStatus::ReadError) status_ = found.status;
    return std::nullopt;
}

uint64_t CElementDICOM::ReadLength(Vr vr, File& file, Encoding encoding) {
    ElementHeader header{.vr = vr, .encoding = encoding};
    if (ReadLengthField(file, header)) {
        const uint64_t headerSize = GetHeaderSize(vr, encoding);
        // A sequence is entered, not skipped: in explicit VR one with content gives 12 + 8 = 20
        // bytes, an empty one 12.
        if (vr == Vr::SQ) return headerSize + (header.length != 0 ? kItemHeaderSize : 0);
        const auto end = FindValueEnd(file, header, file.Length());
        // The seek puts the file back just after the length field, wherever the search for the end
        // left it.
        if (end && file.Seek(header.valuePosition)) return headerSize + *end - header.valuePosition;
    }
    status_ = DicomStatus::ReadError;
    return 0;
}

void CElementDICOM::FindAndRead(File& file, uint64_t start, LoadMode mode,
                                const CharacterSet& characterSet) {
    const auto found = FindElementHeader(file, tag_, vr_, encoding_, start);
    status_ = found.status;
    if (found.IsOk()) {
        ReadAt(file, found.value, {encoding_, file.Length(), 0, mode, characterSet});
    }
}

void CElementDICOM::ReadFrom(File& file, uint64_t start, const CharacterSet& characterSet) {
    FindAndRead(file, start, LoadMode::Everything, characterSet);
}

std::optional<uint64_t> CElementDICOM::ReadAt(File& file, const ElementHeader& header,
                                              const ParseScope& scope) {
    encoding_ = header.encoding;
    if (header.length == 0) {
        status_ = GetStatusWhenEmpty();
        return header.valuePosition;
    }
    // Set before ReadValue, so a status that ReadValue sets itself is kept when it succeeds.
    status_ = DicomStatus::Ok;
    try {
        if (FitsScope(header, scope)) {
            if (const auto end = ReadValue(file, header, scope)) return end;
        }
    } catch (const std::bad_alloc&) {
        // A value too large for the memory is reported like any other that cannot be read.
    }
    status_ = DicomStatus::ReadError;
    valueLength_ = 0;
    return std::nullopt;
}

void CElementDICOM::ConvertFrom(const CElementUN& unknown, const CharacterSet& characterSet) {
    // The header is taken over before the bytes are parsed because Parse can use it, as
    // CElementPNMultiple does for the names it makes. The VR stays that of this class.
    type_ = unknown.GetType();
    tag_ = unknown.GetTag();
    encoding_ = unknown.GetEncoding();
    status_ = DicomStatus::Ok;
    ReadUnknownValue(unknown, characterSet);
}

void CElementDICOM::SetValueLength(uint64_t length) { valueLength_ = Saturate<uint32_t>(length); }

void CElementDICOM::AcceptValue(uint64_t length) {
    status_ = DicomStatus::Ok;
    SetValueLength(length);
}

DicomStatus CElementDICOM::GetStatusWhenEmpty() const {
    return IsValueRequired() ? DicomStatus::EmptyValue : DicomStatus::Ok;
}

void ShortElement::ReadText(std::string_view bytes, Endian endian,
                            const CharacterSet& characterSet) {
    stored_.reset();
    if (!characterSet.Decodes(GetVr())) {
        Parse(bytes, endian);
        return;
    }
    const std::string decoded = characterSet.Decode(bytes, GetVr());
    Parse(decoded, endian);
    // Encode runs after Parse, so `read` is the value in its written form, which GetWrittenValue
    // can compare with a later Encode.
    if (decoded != bytes) stored_ = {std::string{bytes}, Encode()};
}

std::string ShortElement::GetWrittenValue() const {
    std::string value = Encode();
    // The comparison finds a changed value without any flag in the setters; a value set back to
    // the one read gets its original bytes again.
    if (stored_ && value == stored_->read) return PadToEven(stored_->bytes);
    return value;
}

std::optional<uint64_t> ShortElement::ReadValue(File& file, const ElementHeader& header,
                                                const ParseScope& scope) {
    const auto bytes = file.ReadAt(header.valuePosition, header.length);
    if (!bytes) return std::nullopt;
    ReadText(AsText(*bytes), header.encoding.GetEndian(), scope.characterSet);
    return header.GetDefinedEnd();
}

// A UN value is little endian whatever the file's byte order; the writer puts the typed value into
// the file's order.
void ShortElement::ReadUnknownValue(const CElementUN& unknown, const CharacterSet& characterSet) {
    ReadText(AsText(unknown.GetBytes()), Endian::Little, characterSet);
}

bool ShortElement::WriteValue(File& file) {
    // Write took the length field from a separate call of GetWrittenValue, so both calls must give
    // the same bytes.
    const std::string bytes = GetWrittenValue();
    SetValueLength(bytes.size());
    return file.Write(AsBytes(bytes));
}

}  // namespace odentra
