/*
 * Carries an image header between the objects of `CHeader`, the flat `SMOXImage` record and the
 * bytes of the annotation blob. The base class handles size, path, type and pixel size; `CHeader`
 * calls it first and then lets each part load, save, copy or reset itself. The version and the
 * compatibility flag are held twice, in the header and in its drawings, where they steer the blob,
 * so they should be changed through `SetVersion` and `SetVersionCompatible`, which write both.
 */
#include "header/header.h"

#include "platform/file.h"

namespace odentra {
namespace {

// What a version text without a separator counts as, for the annotation blob.
constexpr std::string_view kEarliestVersion = "1.0.0.0";

// The empty component adds the separator: "/img" and "a.nsq" give "/img/a.nsq". With an empty
// directory the file name stands alone.
Path FullPathOf(const SMOXImage& record) {
    // Joined as text: a file name that starts with a slash must not replace the folder.
    return (Path{record.patientDirectory} / "").concat(record.fileName);
}

// The numbers become enum values without a range check, so code that switches on them must expect
// values that have no name.
void LoadRegion(const SMOXImage& record, CAnatRegion& region) {
    region = {.kind = RegionKind{record.regionKind},
              .secondValue = record.regionValue2,
              .siteKind = SiteKind{record.regionSiteKind},
              .laterality = Laterality{record.regionLaterality},
              .regionCode = record.regionCode.str()};
}

void SaveRegion(const CAnatRegion& region, SMOXImage& record) {
    record.regionKind = static_cast<int32_t>(region.kind);
    record.regionValue2 = region.secondValue;
    record.regionSiteKind = static_cast<int32_t>(region.siteKind);
    record.regionLaterality = static_cast<int32_t>(region.laterality);
    record.regionCode = region.regionCode;
}

// A header takes the filter that was applied, and gives back one that is to be applied.
void LoadFilter(const SMOXImage& record, CInfosFilter& filter) {
    filter.SetFilter(record.appliedFilterKind, record.filterParameter);
    filter.filtered = record.filterForPresentation;
}

void SaveFilter(const CInfosFilter& filter, SMOXImage& record) {
    // Written to `filterKind`, whereas loading reads `appliedFilterKind`, which saving leaves as
    // it is. Kind 0 stands for no filter, so the enabled flag follows from it.
    record.filterKind = filter.kind;
    record.filterEnabled = filter.kind != 0;
    record.filterForPresentation = filter.filtered;
    record.filterParameter = filter.parameter;
}

}  // namespace

CHeaderBase& CHeaderBase::operator=(const CHeaderBase& other) {
    // Without this test `Reset` would wipe the very values that are about to be copied.
    if (this == &other) return *this;
    Reset();
    width = other.width;
    height = other.height;
    bitsPerSample = other.bitsPerSample;
    samplesPerPixel = other.samplesPerPixel;
    fullPath = other.fullPath;
    imageType = other.imageType;
    state = other.state;
    pixelSize = other.pixelSize;
    secondPixelSize = other.secondPixelSize;
    return *this;
}

void CHeaderBase::Reset() {
    width = height = 0;
    bitsPerSample = samplesPerPixel = 0;
    fullPath.clear();
    imageType = ImageType::Generic;
    state = ImageState::None;
    pixelSize = secondPixelSize = {};
}

void CHeaderBase::LoadFromStructure(const SMOXImage& record) {
    // The size must fit 16 bits, as only the low 16 are kept: 65,536 would become 0.
    width = static_cast<uint16_t>(record.image.width);
    height = static_cast<uint16_t>(record.image.height);
    bitsPerSample = record.image.bits;
    samplesPerPixel = record.image.samples;
    fullPath = FullPathOf(record);
    imageType = record.imageType;
    state = record.state;
    // `secondPixelSize` has no part in loading or saving, so it keeps the value it had.
    pixelSize = {record.pixelSizeX, record.pixelSizeY};
}

void CHeaderBase::SaveToStructure(SMOXImage& record) const {
    record.image.width = width;
    record.image.height = height;
    record.image.bits = bitsPerSample;
    record.image.samples = samplesPerPixel;
    // Only the last component goes back; `patientDirectory` is not touched, so the caller has to
    // see to it when the folder changes.
    record.fileName = fullPath.filename().native();
    record.imageType = imageType;
    record.state = state;
    record.pixelSizeX = pixelSize.x;
    record.pixelSizeY = pixelSize.y;
}

CHeader::CHeader(const CHeader& other) : CHeaderBase{other} { CopyRecords(other); }

CHeader& CHeader::operator=(const CHeader& other) {
    if (this == &other) return *this;
    CHeaderBase::operator=(other);
    CopyRecords(other);
    return *this;
}

void CHeader::CopyRecords(const CHeader& other) {
    patient = other.patient;
    imageGroup = other.imageGroup;
    equipment = other.equipment;
    imageInfo = other.imageInfo;
    procedure = other.procedure;
    region = other.region;
    teeth = other.teeth;
    orientation = other.orientation;
    filter = other.filter;
    modified = other.modified;
    storedPixelSum = other.storedPixelSum;
    // Brings the drawings' own version text along, which is why `version_` can be copied below
    // without `SetVersion`.
    drawings = other.drawings;
    corners = other.corners;
    inversionMode = other.inversionMode;
    version_ = other.version_;
    // Assigning the drawings does not copy their compatibility flag, so it is set here together
    // with the header's.
    SetVersionCompatible(other.versionCompatible_);
}

void CHeader::Reset() {
    CHeaderBase::Reset();
    patient.Reset();
    imageGroup.Reset();
    equipment.Reset();
    imageInfo.Reset();
    procedure.Reset();
    region.Reset();
    teeth.clear();
    orientation.Reset();
    filter.Reset();
    modified = false;
    storedPixelSum = 0;
    drawings.Reset();
    corners.Reset();
    inversionMode = kNoInversion;
    version_.clear();
    // Agrees with the drawings, whose flag `drawings.Reset` has just set to true.
    versionCompatible_ = true;
}

void CHeader::LoadFromStructure(const SMOXImage& record) {
    CHeaderBase::LoadFromStructure(record);
    LoadImageGroupFromStructure(record, imageGroup);
    LoadEquipmentFromStructure(record, equipment);
    LoadMPPSFromStructure(record, procedure);
    LoadPatientFromStructure(record, patient);
    LoadImageInfoFromStructure(record, imageInfo);
    LoadRegion(record, region);
    orientation.LoadFromStructure(record.orientation);
    LoadFilter(record, filter);
    LoadTeethFromStructure(record, teeth);
    // The drawings take the image size from the annotation list, not the `width` and `height`
    // loaded above.
    drawings.SetDrawings(record.annotations);
    corners.LoadFromStructure(record.corners);
    VerifyPixelSum(record);
    inversionMode = record.headerVariant;
}

void CHeader::SaveToStructure(SMOXImage& record) const {
    CHeaderBase::SaveToStructure(record);
    SaveImageGroupToStructure(imageGroup, record);
    SaveEquipmentToStructure(equipment, record);
    SaveMPPSToStructure(procedure, record);
    patient.SaveToStructure(record);
    imageInfo.SaveToStructure(record);
    SaveRegion(region, record);
    orientation.SaveToStructure(record.orientation);
    SaveFilter(filter, record);
    SaveTeethToStructure(teeth, record);
    // If the drawings have no record list, the annotations already in the record stay.
    drawings.GetDrawings(record.annotations);
    record.corners = corners.Coordinates();
    StorePixelSum(record);
    record.headerVariant = inversionMode;
}

// Only measures and remembers the size. The bytes are not written until `GetAnnotationBlob`, so
// until then `BlobSize` can differ from the length of `Blob`.
size_t CHeader::ComputeAnnotationBlobSize() {
    drawings.SetBlobSize(drawings.ComputeBlobSize());
    return drawings.BlobSize();
}

// Writes the blob anew on each call and returns a view into the drawings, which lasts until their
// blob is replaced. An empty result means either that memory failed or that there was nothing to
// write.
std::span<const uint8_t> CHeader::GetAnnotationBlob() {
    if (!drawings.Serialize()) return {};
    return drawings.Blob();
}

bool CHeader::SetAnnotationBlob(std::span<const uint8_t> blob, int imageWidth, int imageHeight,
                                bool versionCompatible) {
    // Set before parsing, because the older blobs hold coordinates relative to the image size;
    // `Clear` below keeps it.
    drawings.width = imageWidth;
    drawings.height = imageHeight;
    drawings.versionCompatible = versionCompatible;
    // No blob is no error: the records already there stay, and only the size and the flag have
    // changed.
    if (blob.empty()) return true;
    const std::vector<uint8_t> bytes(blob.begin(), blob.end());  // It may be the store's own.
    // `Parse` adds to the list, so without this the old records would remain beside the new ones.
    // If parsing fails, the old ones are gone and those read before the damage stay.
    drawings.Clear();
    drawings.SetBlob(bytes);
    return drawings.Parse();
}

void CHeader::SetVersion(std::string_view version) {
    const bool hasSeparator = version.find_first_of(".,") != std::string_view::npos;
    drawings.version = hasSeparator ? version : kEarliestVersion;
    version_ = version;
}

void CHeader::SetVersionCompatible(bool compatible) {
    versionCompatible_ = drawings.versionCompatible = compatible;
}

}  // namespace odentra
