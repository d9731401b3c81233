/*
 * Turns header and procedure records into filled sequence items. Each constructor hands the
 * encoding to the base class first, and the helpers copy it from the item into each element they
 * add, so these never differ in VR form from their item. Regions take the longest path: the image
 * type decides whether teeth, region kind or unit program is asked, and the concept found becomes
 * three code elements. Where there is nothing to tell, some items stay without elements instead of
 * reporting an error.
 */
#include "dicom/item_builders.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dicom/elements.h"
#include "dicom/sop_classes.h"
#include "dicom/tooth_codes.h"
#include "header/codes/unit_programs.h"
#include "header/headers.h"

namespace odentra {
namespace {

using enum AttributeType;

constexpr std::string_view kSnomedScheme = "SNM3";

// The caller names the element class; the value's type is deduced. The element takes its encoding
// from the item, so the item's base class must already have the right VR form.
template <class Element, class Value>
void Add(CElementSequence& item, AttributeType type, Tag tag, const Value& value) {
    Element element{type, tag, item.GetEncoding()};
    element.SetValue(value);
    item.InsertSorted(element);
}

void AddCode(CElementSequence& item, AttributeType type, std::string_view scheme,
             CodedConcept coded) {
    Add<CElementSHMultiple>(item, type, tags::kCodeValue, coded.code);
    Add<CElementSHMultiple>(item, type, tags::kCodingSchemeDesignator, scheme);
    Add<CElementLOMultiple>(item, type, tags::kCodeMeaning, coded.meaning);
}

// The fields are views into the parsed text, so an entry must not outlive that text.
struct EquipmentEntry {
    std::string_view model;
    std::string_view firstVersion;
    std::string_view secondVersion;
    std::string_view description;
};

// Takes "model#version#version#description\" from the front of `text`.
std::optional<EquipmentEntry> TakeEquipmentEntry(std::string_view& text) {
    // The i-th character ends the i-th field: "M#1#2#Unit\" gives M, 1, 2 and Unit. Only a
    // backslash ends the description, so that field may contain #.
    constexpr std::string_view kSeparators = "###\\";
    std::array<std::string_view, kSeparators.size()> fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t end = text.find(kSeparators[i]);
        // Fields already taken stay removed from `text`, so the rest can't be parsed again after a
        // failure; the caller stops there.
        if (end == std::string_view::npos) return std::nullopt;
        fields[i] = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    return EquipmentEntry{fields[0], fields[1], fields[2], fields[3]};
}

CodedConcept ConceptOfJaw(char jaw) {
    if (jaw == kUpperJaw) return kMaxillaConcept;
    return jaw == kLowerJaw ? kMandibleConcept : kJawRegionConcept;
}

// Unknown numbers count only after a known one.
char FindCommonJaw(const CAnatTeethList& teeth) {
    // Unknown then upper gives upper, because the start value is simply overwritten; upper then
    // unknown gives both jaws. An empty list gives both jaws too.
    char previous = kBothJaws;
    for (const CAnatToothNumber& tooth : teeth) {
        const char jaw = GetToothJaw(tooth.GetNumber());
        if (previous != kBothJaws && jaw != previous) return kBothJaws;
        previous = jaw;
    }
    return previous;
}

// Maxilla and mandible together are looked up as `Jaw`, other kinds as they are. A kind without an
// entry gives no concept.
std::optional<CodedConcept> ConceptOfKind(RegionKind kind) {
    const auto region =
        GetAnatomicRegionByKind(kind == RegionKind::MaxillaAndMandible ? RegionKind::Jaw : kind);
    if (!region) return std::nullopt;
    return CodedConcept{region->code, region->meaning};
}

int GetUnitProgram(const CHeader& header) {
    if (const auto* pano = dynamic_cast<const CHeaderPano*>(&header)) {
        return pano->pano.programNumber;
    }
    if (const auto* ceph = dynamic_cast<const CHeaderCeph*>(&header)) {
        return ceph->GetInfosCeph().unitProgramCode;
    }
    return 0;
}

std::optional<CodedConcept> FindRegion(const CHeader& header) {
    const CAnatTeethList& teeth = header.teeth;
    const RegionKind kind = header.region.kind;
    switch (header.imageType) {
        case ImageType::Sensor:
        case ImageType::IntraOral:
        case ImageType::CRIntraOral:
            // The region kind is not consulted for these types: without teeth there is no region.
            if (teeth.empty()) return std::nullopt;
            return ConceptOfJaw(FindCommonJaw(teeth));
        case ImageType::Camera:
        case ImageType::VisibleLight:
            if (teeth.empty()) return ConceptOfKind(kind);
            // Only the first tooth counts here, unlike the intra-oral types, where teeth of both
            // jaws give the jaw region.
            return ConceptOfJaw(GetToothJaw(teeth[0].GetNumber()));
        case ImageType::Panoramic:
        case ImageType::Cephalometric:
            // A stated kind wins over the unit program, even when its lookup finds nothing.
            if (kind != RegionKind::None) return ConceptOfKind(kind);
            return CodedConcept{GetUnitProgramRegionCode(GetUnitProgram(header)),
                                GetUnitProgramRegionMeaning(GetUnitProgram(header))};
        case ImageType::ExtraOral:
        case ImageType::CR:
        case ImageType::CRPanoramic:
        case ImageType::CRCephalometric: return ConceptOfKind(kind);
        default: return std::nullopt;
    }
}

// One entry of each run stays: readers repeat the first and the last entry.
std::span<const uint16_t> WithoutEndRuns(std::span<const uint16_t> table, size_t white) {
    while (table.size() > 1 && table[0] == 0 && table[1] == 0) table = table.subspan(1);
    // With white 255, {0, 0, 0, 90, 255, 255} shrinks to {0, 90, 255}. The size test keeps the
    // neighbour in range and leaves one entry of a table that is all black or all white.
    while (table.size() > 1 && table.back() == white && table[table.size() - 2] == white) {
        table = table.first(table.size() - 1);
    }
    return table;
}

}  // namespace

CSQPurposeOfReferenceCode::CSQPurposeOfReferenceCode(bool implicitVr)
    : CElementSequence{Encoding{implicitVr}} {
    AddCode(*this, Type1C, "DCM", {"109101", "Acquisition Equipment"});
}

CElementSQContributingEquipment::CElementSQContributingEquipment(const CHeader& header,
                                                                 bool implicitVr)
    : CElementSequence{Encoding{implicitVr}} {
    // An entry whose closing backslash lies beyond this length is not taken.
    constexpr size_t kMaxTextLength = 511;
    if (header.imageType != ImageType::Cephalometric) return;

    // Added before any entry is parsed, so a cephalometric image has it even when no entry is
    // complete.
    CElementSQ purpose{Type1, tags::kPurposeOfReferenceCodeSequence, GetEncoding()};
    purpose.AddItem(CSQPurposeOfReferenceCode{implicitVr});
    InsertSorted(purpose);

    // Files carry one item, so each entry replaces the one before it.
    auto text = std::string_view{header.equipment.moduleVersions}.substr(0, kMaxTextLength);
    while (const auto entry = TakeEquipmentEntry(text)) {
        const std::string versions =
            std::string{entry->firstVersion}.append("#").append(entry->secondVersion);
        Add<CElementLOMultiple>(*this, Type1, tags::kManufacturer, header.equipment.manufacturer);
        Add<CElementLOMultiple>(*this, Type3, tags::kManufacturerModelName, entry->model);
        Add<CElementLOMultiple>(*this, Type3, tags::kSoftwareVersions, versions);
        Add<CElementST>(*this, Type3, tags::kContributionDescription, entry->description);
    }
}

CElementSQAnatomicRegion::CElementSQAnatomicRegion(const CHeader& header, bool implicitVr)
    : CElementSequence{Encoding{implicitVr}} {
    // Without a region nothing is added, which is what `IsPresent` detects by the element count.
    if (const auto region = FindRegion(header)) AddCode(*this, Type1, kSnomedScheme, *region);
}

CElementSQDent::CElementSQDent(const CAnatToothNumber& tooth, bool implicitVr)
    : CElementSequence{Encoding{implicitVr}} {
    const auto match = FindToothRow(tooth.GetNumber(), ToothLookup::TwoDigit);
    // An unknown tooth still gets all three elements, with the scheme filled in.
    AddCode(*this, Type1, kSnomedScheme, match ? GetToothCode(*match) : CodedConcept{});
}

CElementSQRequestAttributes::CElementSQRequestAttributes(const CMPPS& procedure, bool implicitVr)
    : CElementSequence{Encoding{implicitVr}} {
    Add<CElementLOMultiple>(*this, Type3, tags::kScheduledProcedureStepDescription,
                            procedure.scheduledStepDescription);
    Add<CElementSHMultiple>(*this, Type1C, tags::kScheduledProcedureStepId,
                            procedure.scheduledStepID);
    Add<CElementSHMultiple>(*this, Type1C, tags::kRequestedProcedureId,
                            procedure.requestedProcedureID);
}

CElementSQVOILUT::CElementSQVOILUT(std::span<const uint16_t> table, int bits, bool implicitVr)
    : CElementSequence{Encoding{implicitVr}} {
    constexpr uint16_t kEntryBits = 16;
    // Multiplying a byte by this repeats it in both halves: 0xAB becomes 0xABAB and 255 becomes
    // 65535, so white reaches the top of the 16-bit range.
    constexpr uint16_t kByteInBothHalves = 0x0101;
    // At two bytes each, 32767 entries take 65534 bytes, which still fits the 16-bit length of an
    // explicit VR US element; 32768 would not.
    constexpr size_t kMaxUsEntries = 32767;

    // The clamp keeps the shift defined whatever `bits` is, and gives 1 to 65536 levels.
    const size_t levels = size_t{1} << std::clamp<int>(bits, 0, kEntryBits);
    // Trimming has to come before the scaling below, because white is compared as an unscaled
    // level, 255 for 8 bits.
    const auto kept = WithoutEndRuns(table.first(std::min(table.size(), levels)), levels - 1);
    if (kept.empty()) return;

    // A count of 65536 becomes 0, as the standard has it.
    const std::array descriptor{static_cast<uint16_t>(kept.size()),
                                static_cast<uint16_t>(kept.data() - table.data()), kEntryBits};
    // Entry count, index of the first kept entry, bits per entry. A table of 256 entries that
    // starts with 10 zeros and ends with 5 whites loses 9 and 4 of them, which gives 243, 9, 16.
    Add<CElementUSMultiple>(*this, Type1C, tags::kLutDescriptor, descriptor);

    std::vector<uint16_t> data{kept.begin(), kept.end()};
    if (bits == 8) {
        for (uint16_t& entry : data) entry *= kByteInBothHalves;
    }
    if (data.size() > kMaxUsEntries) {
        Add<CElementOW>(*this, Type1C, tags::kLutData, data);
    } else {
        Add<CElementUSMultiple>(*this, Type1C, tags::kLutData, data);
    }
}

CElementSQSourceImage::CElementSQSourceImage(std::string_view uid, ImageType type,
                                             bool forPresentation, bool implicitVr, bool endoscopic)
    : CElementSequence{Encoding{implicitVr}} {
    const std::string_view sopClass = GetSopClassOfImageType(type, forPresentation, endoscopic);
    // Both references are added all the same, the class being empty, so the status is what tells
    // of the failure.
    if (sopClass.empty()) SetStatus(DicomStatus::Unsupported);
    Add<CElementUIMultiple>(*this, Type1C, tags::kReferencedSopClassUid, sopClass);
    Add<CElementUIMultiple>(*this, Type1C, tags::kReferencedSopInstanceUid, uid);
}

}  // namespace odentra
