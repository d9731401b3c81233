/*
 * Collects the teeth of a DICOM file from three places, tried in a fixed order: the primary
 * anatomic structures, the modifiers of the first anatomic region, and a private sequence. The
 * first place that is present ends the search, even if none of its codes is recognised. Codes
 * become tooth numbers through the tooth table and are appended to the caller's list. A read error
 * stops the search at once.
 */
#include "dicom/tooth_sequences.h"

#include "dicom/dicom_file.h"
#include "dicom/elements.h"
#include "dicom/tooth_codes.h"
#include "header/codes/teeth.h"

namespace odentra {
namespace {

constexpr uint8_t kPrivateStructureSequence = 0x43;

bool IsDamaged(const CElementDICOM& element) {
    return element.GetStatus() == DicomStatus::ReadError;
}

std::optional<CElementSHMultiple> FindCodeValue(const CElementSequence& item) {
    return item.FindAs<CElementSHMultiple>(tags::kCodeValue);
}

DicomStatus ReadModifierTeeth(CDicomTypeFile& file, const CElementSequence& region,
                              const CElementSQ& modifiers, CAnatTeethList& teeth) {
    const auto regionCode = FindCodeValue(region);
    const auto laterality =
        file.ReadElement<CElementCSMultiple>(tags::kImageLaterality, AttributeType::Type1);
    // The region's code is indispensable here, since a tooth type without a jaw is ambiguous; a
    // modifier without a code is merely skipped later.
    if (!regionCode || IsDamaged(laterality)) return DicomStatus::ReadError;
    AddTeethOfModifiers(modifiers, regionCode->GetText(), laterality.GetText(), teeth);
    return DicomStatus::Ok;
}

DicomStatus ReadPrivateTeeth(CDicomTypeFile& file, CAnatTeethList& teeth) {
    const uint16_t block = file.FindPrivateBlock();
    // Having no private block is normal and leaves the list as it was.
    if (block == kNoPrivateBlock) return DicomStatus::Ok;
    const auto structures =
        file.ReadElement<CElementSQ>(PrivateTag(block, kPrivateStructureSequence));
    if (IsDamaged(structures)) return DicomStatus::ReadError;
    AddTeethOfStructures(structures, teeth);
    return DicomStatus::Ok;
}

}  // namespace

void AddTeethOfStructures(const CElementSQ& structures, CAnatTeethList& teeth) {
    for (const CElementSequence& item : structures.GetItems()) {
        const auto code = FindCodeValue(item);
        if (!code) continue;
        // The lookup covers both dentitions, so "T-54650" adds the deciduous tooth 55.
        if (const auto tooth = FindToothRow(code->GetText(), ToothLookup::Snomed)) {
            teeth.AddNumber(CAnatToothNumber{GetToothNumber(*tooth)});
        }
    }
}

void AddTeethOfModifiers(const CElementSQ& modifiers, std::string_view regionCode,
                         std::string_view laterality, CAnatTeethList& teeth) {
    // front() needs a non-empty text. The null character equals no side, so an empty laterality
    // adds no teeth.
    const char side = laterality.empty() ? '\0' : laterality.front();
    for (const CElementSequence& item : modifiers.GetItems()) {
        const auto code = FindCodeValue(item);
        if (!code) continue;
        // One modifier can add several teeth: "T-5100A" in the maxilla with side 'B' adds 16 and
        // 26.
        for (const int row : FindToothRowsByCodes(code->GetText(), regionCode, side)) {
            teeth.AddNumber(CAnatToothNumber{GetToothNumber(row, ToothLookup::TwoDigitPermanent)});
        }
    }
}

DicomStatus CDicomTypeFile::ReadToothNumbers(CAnatTeethList& teeth) {
    const auto structures = ReadElement<CElementSQ>(tags::kPrimaryAnatomicStructureSequence);
    if (IsDamaged(structures)) return DicomStatus::ReadError;
    if (structures.GetItemCount() != 0) {
        AddTeethOfStructures(structures, teeth);
        return DicomStatus::Ok;
    }

    const auto regions = ReadElement<CElementSQ>(tags::kAnatomicRegionSequence);
    if (IsDamaged(regions)) return DicomStatus::ReadError;
    // A file without a region, or whose first region has no modifiers, goes on to the private
    // sequence.
    if (const CElementSequence* region = regions.GetItem(0)) {
        if (const auto modifiers =
                region->FindAs<CElementSQ>(tags::kAnatomicRegionModifierSequence)) {
            return ReadModifierTeeth(*this, *region, *modifiers, teeth);
        }
    }
    return ReadPrivateTeeth(*this, teeth);
}

}  // namespace odentra
