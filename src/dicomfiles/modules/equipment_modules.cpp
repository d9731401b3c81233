/*
 * Reads and writes where an image was made: device, software, institution and station, and for
 * scanned images the capture device. The same `CEquipment` of the header feeds different modules
 * by image type. For a radiograph or a picture it describes the device in the general module; for
 * a scanned image it goes into the secondary capture module, and the general one names no
 * manufacturer. The private variant adds two texts after the base is complete.
 */
#include "dicomfiles/modules/equipment_modules.h"

#include <array>
#include <string>

#include "dicom/scan_sources.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/building/shared_attributes.h"
#include "header/headers.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;
using enum Marking;

// Serves reading and writing alike. The padding value is listed as unsigned here, and reading
// tries the signed form separately.
constexpr auto kGeneral = std::to_array<Attribute>({
    {tags::kManufacturer, Vr::LO, Type1, IfNotEmpty},
    {tags::kManufacturerModelName, Vr::LO, Type2, IfNotEmpty},
    {tags::kSoftwareVersions, Vr::LO, Type1, IfNotEmpty},
    {tags::kInstitutionName, Vr::LO, Type1, IfNotEmpty},
    {tags::kInstitutionalDepartmentName, Vr::LO, Type3, IfPresent},
    {tags::kStationName, Vr::SH, Type3, IfPresent},
    {tags::kDeviceSerialNumber, Vr::LO, Type1, IfNotEmpty},
    {tags::kDateOfLastCalibration, Vr::DA, Type3, IfPresent},
    {tags::kTimeOfLastCalibration, Vr::TM, Type3, IfPresent},
    {tags::kSpatialResolution, Vr::DS, Type1, IfNotEmpty},
    {tags::kPixelPaddingValue, Vr::US, Type3, IfPresent},
});

// Signed images state their padding value as SS.
constexpr std::array kSignedPadding{Attribute{tags::kPixelPaddingValue, Vr::SS, Type3, IfPresent}};

// The same tag as in `kGeneral`, but as Type 2: there the manufacturer needs a value, here it may
// be empty.
constexpr auto kUnknownDevice = std::to_array<Attribute>({
    {tags::kManufacturer, Vr::LO, Type2, IfNotEmpty},
});

constexpr auto kPrivateTexts = std::to_array<Attribute>({
    {PrivateElement::EquipmentText1, Vr::LO, Type3, IfNotEmpty},
    {PrivateElement::EquipmentText2, Vr::SH, Type3, IfNotEmpty},
});

constexpr auto kSecondaryCapture = std::to_array<Attribute>({
    {tags::kConversionType, Vr::CS, Type1, IfNotEmpty, Unmarked},
    {tags::kSecondaryCaptureDeviceManufacturer, Vr::LO, Type2, IfPresent, Unmarked},
    {tags::kSecondaryCaptureDeviceManufacturerModelName, Vr::LO, Type2, IfPresent, Unmarked},
    {tags::kSecondaryCaptureDeviceSoftwareVersions, Vr::LO, Type2, IfPresent, Unmarked},
    {tags::kSecondaryCaptureDeviceId, Vr::LO, Type2, IfPresent, Unmarked},
});

// Fixed texts for three types. The others get an empty text, which is why the caller writes the
// result as optional.
std::string_view GetSpatialResolution(ImageType type) {
    switch (type) {
        case ImageType::Sensor: return "20";
        case ImageType::Panoramic: return "5";
        case ImageType::Cephalometric: return "3.45";
        default: return {};
    }
}

// Without a version the name stands alone, so that no trailing space is left: the name "Viewer"
// with an empty version gives "Viewer".
std::string DescribeSoftware(const CEquipment& equipment) {
    if (equipment.softwareVersion.empty()) return equipment.softwareName;
    return equipment.softwareName + ' ' + NormaliseVersion(equipment.softwareVersion);
}

// Not used for scanned images, whose device data belongs to `CSCEquipmentModule`. The calibration
// date and time are optional, as a device may have none.
void WriteDevice(ModuleWriter& out, const CEquipment& equipment) {
    out.Text(tags::kManufacturer, equipment.manufacturer);
    out.Text(tags::kManufacturerModelName, equipment.modelName);
    out.Text(tags::kSoftwareVersions, DescribeSoftware(equipment));
    out.Text(tags::kDeviceSerialNumber, equipment.deviceSerialNumber);
    out.OptionalText(tags::kDateOfLastCalibration, equipment.calibration.FormatDate());
    out.OptionalText(tags::kTimeOfLastCalibration, equipment.calibration.FormatTime());
}

}  // namespace

CGeneralEquipmentModule::CGeneralEquipmentModule(CInfosDicomList& dataSet, bool mark) {
    Read(kGeneral, dataSet, mark);
    // Both tables hold the same tag and differ only in its VR, so the signed form is tried only
    // when the unsigned one gave nothing.
    if (!Has(tags::kPixelPaddingValue)) Read(kSignedPadding, dataSet, mark);
}

CGeneralEquipmentModule::CGeneralEquipmentModule(const CHeader& header, bool implicitVr)
    : DicomModule{implicitVr} {
    const CEquipment& equipment = header.equipment;
    ModuleWriter out{*this, kGeneral};
    if (IsScanned(header.imageType)) {
        // A temporary writer bound to the other table, just for this element, since `kGeneral`
        // would require a value. Model, software, serial number and calibration are not written to
        // this module for scanned images.
        ModuleWriter{*this, kUnknownDevice}.Text(tags::kManufacturer, "");
    } else {
        WriteDevice(out, equipment);
    }
    out.Text(tags::kInstitutionName, equipment.institutionName);
    out.OptionalText(tags::kInstitutionalDepartmentName, equipment.departmentName);
    out.OptionalText(tags::kStationName, equipment.stationName);
    out.OptionalText(tags::kSpatialResolution, GetSpatialResolution(header.imageType));
    // The padding value is written only when the header has at least one corner present; otherwise
    // the element is left out.
    if (header.corners.PresenceBits() != 0) {
        out.Integer(tags::kPixelPaddingValue, equipment.pixelPaddingValue);
    }
}

CGeneralEquipmentModuleBelvix::CGeneralEquipmentModuleBelvix(CInfosDicomList& dataSet,
                                                             uint16_t privateBlock, bool mark)
    : CGeneralEquipmentModule{dataSet, mark} {
    // Needed before the private texts can be found; the base reads public tags only.
    SetPrivateBlock(privateBlock);
    Read(kPrivateTexts, dataSet, mark);
}

CGeneralEquipmentModuleBelvix::CGeneralEquipmentModuleBelvix(const CHeader& header,
                                                             uint16_t privateBlock, bool implicitVr)
    : CGeneralEquipmentModule{header, implicitVr} {
    // Set before the writer below places its first private element.
    SetPrivateBlock(privateBlock);
    ModuleWriter out{*this, kPrivateTexts};
    out.OptionalText(PrivateElement::EquipmentText1, header.equipment.privateText1);
    out.OptionalText(PrivateElement::EquipmentText2, header.equipment.privateText2);
}

CSCEquipmentModule::CSCEquipmentModule(CInfosDicomList& dataSet, bool mark) {
    Read(kSecondaryCapture, dataSet, mark);
}

CSCEquipmentModule::CSCEquipmentModule(const CHeader& header, bool implicitVr)
    : DicomModule{implicitVr} {
    ModuleWriter out{*this, kSecondaryCapture};
    // The scan source exists only in this header class, so any other header ends the module here.
    const auto* scanned = out.Expect<CHeaderSC>(header);
    if (!scanned) return;

    const CEquipment& equipment = header.equipment;
    // Every source but TWAIN is written as "WSD", DICOM's term for a workstation, and TWAIN as
    // "SI", a scanned image.
    out.Text(tags::kConversionType, scanned->scanSource == ScanSource::Twain ? "SI" : "WSD");
    out.Text(tags::kSecondaryCaptureDeviceManufacturer, equipment.manufacturer);
    out.Text(tags::kSecondaryCaptureDeviceManufacturerModelName, equipment.modelName);
    // The bare version, unlike the general module, which puts the software's name before it.
    out.Text(tags::kSecondaryCaptureDeviceSoftwareVersions, equipment.softwareVersion);
    // The ID holds the text of the scan source and not the serial number of the device.
    out.Text(tags::kSecondaryCaptureDeviceId, GetScanSourceText(scanned->scanSource));
}

}  // namespace odentra
