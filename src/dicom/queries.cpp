// The queries of `CDicomTypeFile` for plain attributes.

#include <algorithm>
#include <array>
#include <map>

#include "dicom/dicom_file.h"
#include "dicom/element_header.h"
#include "dicom/elements.h"
#include "dicom/scan_sources.h"
#include "header/headers.h"

namespace odentra {
namespace {

using enum AttributeType;

// Low bytes of tags in our private block: with block 0x11 the flip is (0009,1101) and the subtype
// (0009,1145).
constexpr uint8_t kPrivateFlip = 0x01;
constexpr uint8_t kPrivateSubtype = 0x45;

// An attribute that may be absent fails only when the file is damaged.
DicomStatus OptionalStatus(const CElementDICOM& element) {
    // `NotFound` and `EmptyValue` turn into `Ok`, so a caller sees an absent attribute as a
    // success without a value.
    return element.GetStatus() == DicomStatus::ReadError ? DicomStatus::ReadError : DicomStatus::Ok;
}

DicomResult<std::string> OptionalText(const TextElement& element) {
    return {OptionalStatus(element), std::string{element.GetText()}};
}

// The creators that might be ours, each where a search for its tag would find it.
std::map<uint16_t, uint64_t> LocateCreators(CDicomTypeFile& file) {
    // Kept apart so that a creator inside a sequence item can't displace a top-level one with the
    // same block number.
    std::map<uint16_t, uint64_t> topLevel;
    std::map<uint16_t, uint64_t> nested;
    ScanElements(file, kFirstElementOffset, file.GetEncoding(),
                 [&](const ElementHeader& header, int depth) {
                     const Tag tag = header.tag;
                     if (header.vr == Vr::LO && tag >= Tag{kPrivateGroup, kFirstPrivateBlock} &&
                         tag <= Tag{kPrivateGroup, kLastPrivateBlock}) {
                         (depth == 0 ? topLevel : nested).try_emplace(tag.element, header.position);
                     }
                     return true;
                 });
    // `merge` moves only the blocks that `topLevel` lacks: if 0x11 occurs at both depths, the
    // top-level position stays. The map runs in ascending block order.
    topLevel.merge(nested);
    return topLevel;
}

}  // namespace

// Scans the file anew on each call and takes the lowest block whose creator text matches exactly.
// Block 0 can stand for failure because no block below 0x11 is collected.
uint16_t CDicomTypeFile::FindPrivateBlock() {
    for (const auto& [block, position] : LocateCreators(*this)) {
        const CElementLOMultiple creator{Type3, {kPrivateGroup, block}, *this, encoding_, position};
        if (creator.GetText() == kPrivateCreator) return block;
    }
    return kNoPrivateBlock;
}

// Reports no status. An attribute without a value leaves that field of `patient` as it was, so a
// caller that wants only the file's data has to pass a blank record.
void CDicomTypeFile::ReadPatient(CPatient& patient) {
    const auto names = ReadElement<CElementPNMultiple>(tags::kPatientName);
    if (const CElementPN* name = names.GetAt(0); name && name->HasValue()) {
        patient.SetName(name->GetFirstGroup().GetName());
    }
    if (const auto date = ReadElement<CElementDAMultiple>(tags::kPatientBirthDate);
        date.HasValue()) {
        // Cleared first so that no part of the old date survives a text that parses only in part.
        patient.birthDate.Clear();
        patient.birthDate.ParseDate(date.GetText(), DateOrder::YearMonthDay);
    }
    if (const auto id = ReadElement<CElementLOMultiple>(tags::kPatientId); id.HasValue()) {
        patient.SetPatientID(id.GetText());
    }
    if (const auto sex = ReadElement<CElementCSMultiple>(tags::kPatientSex); sex.HasValue()) {
        patient.SetSex(sex.GetText());
    }
}

DicomResult<bool> CDicomTypeFile::ReadIsColor() {
    const auto samples = ReadElement<CElementUSMultiple>(tags::kSamplesPerPixel, Type1);
    if (!samples.IsOk()) return {samples.GetStatus()};
    // Several samples per pixel mean colour, and the photometric interpretation is then not read.
    // With one sample, PALETTE COLOR gives true and MONOCHROME2 false.
    if (samples.GetValue() != 1) return {DicomStatus::Ok, true};
    const auto kind = ReadElement<CElementCSMultiple>(tags::kPhotometricInterpretation, Type1);
    return {kind.GetStatus(), kind.GetText() == "RGB" || kind.GetText() == "PALETTE COLOR"};
}

DicomResult<int> CDicomTypeFile::ReadBitsStored() {
    constexpr std::array kDepths{8, 10, 12, 14, 16};
    const auto bits = ReadElement<CElementUSMultiple>(tags::kBitsStored, Type1);
    if (!bits.IsOk()) return {bits.GetStatus()};
    // A depth outside the list, such as 9, is refused and not rounded to a neighbour.
    if (std::ranges::count(kDepths, bits.GetValue()) == 0) return {DicomStatus::Unsupported};
    return {DicomStatus::Ok, bits.GetValue()};
}

// Both dimensions are required; the first that fails gives its status, and no half-filled size is
// returned.
DicomResult<DicomImageSize> CDicomTypeFile::ReadImageSize() {
    const auto rows = ReadElement<CElementUSMultiple>(tags::kRows, Type1);
    if (!rows.IsOk()) return {rows.GetStatus()};
    const auto columns = ReadElement<CElementUSMultiple>(tags::kColumns, Type1);
    if (!columns.IsOk()) return {columns.GetStatus()};
    return {DicomStatus::Ok, {rows.GetValue(), columns.GetValue()}};
}

DicomResult<std::string> CDicomTypeFile::ReadSOPInstanceUID() {
    const auto uid = ReadElement<CElementUIMultiple>(tags::kSopInstanceUid, Type1);
    return {uid.GetStatus(), std::string{uid.GetText()}};
}

DicomResult<int> CDicomTypeFile::ReadPrivateSubtype() {
    const uint16_t block = FindPrivateBlock();
    // No block counts as success with subtype 0, which a caller can't tell from a stored 0.
    if (block == kNoPrivateBlock) return {};
    const auto subtype = ReadElement<CElementUSMultiple>(PrivateTag(block, kPrivateSubtype));
    return {OptionalStatus(subtype), subtype.GetValue()};
}

DicomResult<bool> CDicomTypeFile::ReadFlip() {
    const auto flip = ReadElement<CElementCSMultiple>(tags::kFieldOfViewHorizontalFlip);
    // The standard attribute decides whenever it is in the file, even if it is empty; only
    // `NotFound` leads on to the private mark.
    if (flip.GetStatus() != DicomStatus::NotFound) {
        return {flip.GetStatus(), flip.GetText() == "YES"};
    }
    const uint16_t block = FindPrivateBlock();
    if (block == kNoPrivateBlock) return {};
    const auto mark = ReadElement<CElementCSMultiple>(PrivateTag(block, kPrivateFlip));
    return {OptionalStatus(mark), mark.GetText() == "01"};
}

DicomResult<ScanSource> CDicomTypeFile::ReadAcquisitionSource() {
    const auto device = ReadElement<CElementLOMultiple>(tags::kSecondaryCaptureDeviceId);
    return {OptionalStatus(device), GetScanSourceOfText(device.GetText())};
}

DicomResult<std::string> CDicomTypeFile::ReadModelName() {
    return OptionalText(ReadElement<CElementLOMultiple>(tags::kManufacturerModelName));
}

DicomResult<std::string> CDicomTypeFile::ReadReferencedSOPInstanceUID() {
    return OptionalText(ReadElement<CElementUIMultiple>(tags::kReferencedSopInstanceUid));
}

// Read as required, yet a missing or empty class still ends as `Ok`, because `OptionalStatus` lets
// only read errors through. `ReadSOPInstanceUID` passes each status on.
DicomResult<std::string> CDicomTypeFile::ReadSOPClassUID() {
    return OptionalText(ReadElement<CElementUIMultiple>(tags::kSopClassUid, Type1));
}

DicomResult<std::string> CDicomTypeFile::ReadPlateType() {
    return OptionalText(ReadElement<CElementSHMultiple>(tags::kPlateType));
}

// The index counts from 0, so 3 is the fourth value. No status is returned, so a caller can't tell
// a failed read from a missing value.
std::string CDicomTypeFile::ReadImageTypeValue4() {
    return std::string{ReadElement<CElementCSMultiple>(tags::kImageType, Type1).GetText(3)};
}

}  // namespace odentra
