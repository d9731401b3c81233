/*
 * Copies the equipment data between its own structure and the image record, and builds the module
 * versions text from an acquisition driver library. The load and save functions mirror each other
 * field by field, so a new field belongs in both. The library path is separate: it returns a text
 * and changes no equipment.
 */
#include "header/metadata/equipment.h"

#include <cstring>

#include "header/metadata/date_fields.h"
#include "platform/shared_library.h"
#include "records/image_record.h"

namespace odentra {
namespace {

constexpr size_t kMaxModuleVersionsLength = 324;
constexpr int kMaxModules = 5;
constexpr size_t kMaxModuleTextLength = 12;

// A node of a driver library's version list. The library owns it.
struct ModuleVersion {
    // The library's nodes are read in place through this layout, so the order and types of the
    // fields must match theirs.
    const char* texts[3];
    const ModuleVersion* next;
};

// A null text still gets its '#', which keeps the later texts in position. Example: "CAM", null
// and "2.1" give "CAM##2.1#", followed by the fixed ending.
std::string DescribeModule(const ModuleVersion& module) {
    std::string description;
    for (const char* text : module.texts) {
        // `strnlen` stops after 12 characters, so a longer text is cut and a text that fills all
        // 12 needs no terminator.
        if (text) description.append(text, strnlen(text, kMaxModuleTextLength));
        description += '#';
    }
    // The backslash separates DICOM values.
    return description + "Acquisition Software Module\\";
}

}  // namespace

void CEquipment::SetModuleVersions(std::string_view text) {
    moduleVersions = text.substr(0, kMaxModuleVersionsLength);
}

void LoadEquipmentFromStructure(const SMOXImage& record, CEquipment& equipment) {
    equipment.manufacturer = record.manufacturer;
    equipment.modelName = record.modelName;
    equipment.deviceSerialNumber = record.deviceSerialNumber;
    // `Parse` skips an empty text, so those calibration fields keep what `equipment` already held.
    equipment.calibration.Parse(record.calibrationDate, record.calibrationTime);
    equipment.softwareName = record.softwareName;
    equipment.softwareVersion = record.softwareVersion;
    equipment.creatorName = record.creatorName;
    equipment.creatorVersion = record.creatorVersion;
    equipment.institutionName = record.institutionName;
    equipment.departmentName = record.departmentName;
    equipment.stationName = record.stationName;
    equipment.privateText1 = record.privateText1;
    equipment.privateText2 = record.privateText2;
    equipment.pixelPaddingValue = record.equipmentValue;
    equipment.processingCode = record.deviceSubType;
    equipment.moduleVersions = record.moduleVersions;
}

void SaveEquipmentToStructure(const CEquipment& equipment, SMOXImage& record) {
    record.manufacturer = equipment.manufacturer;
    record.modelName = equipment.modelName;
    record.deviceSerialNumber = equipment.deviceSerialNumber;
    // Without a valid calibration date both record fields become empty, the time included.
    SaveDateTime(equipment.calibration, record.calibrationDate, record.calibrationTime);
    record.softwareName = equipment.softwareName;
    record.softwareVersion = equipment.softwareVersion;
    record.creatorName = equipment.creatorName;
    record.creatorVersion = equipment.creatorVersion;
    record.institutionName = equipment.institutionName;
    record.departmentName = equipment.departmentName;
    record.stationName = equipment.stationName;
    record.privateText1 = equipment.privateText1;
    record.privateText2 = equipment.privateText2;
    record.equipmentValue = equipment.pixelPaddingValue;
    record.deviceSubType = equipment.processingCode;
    record.moduleVersions = equipment.moduleVersions;
}

std::optional<std::string> GetAcquisitionModuleVersions(std::string_view libraryName) {
    const SharedLibrary library = SharedLibrary::Load(libraryName);
    if (!library) return std::nullopt;
    // Untyped: each library has a node type of its own, and shares only the layout with ours.
    const auto getVersions = library.Find<const void*()>("pQZGetVersion");
    if (!getVersions) return std::nullopt;

    std::string versions;
    const auto* module = static_cast<const ModuleVersion*>(getVersions());
    // The count also ends the walk on a list that never reaches a null node. An empty list gives
    // an empty text, not `nullopt`.
    for (int count = 0; module && count < kMaxModules; ++count, module = module->next) {
        versions += DescribeModule(*module);
    }
    // The nodes may be released here because their texts have already been copied into `versions`.
    if (const auto freeVersions = library.Find<void()>("QZFreeVersion")) freeVersions();
    // Five entries can reach 5 * 67 = 335 characters, so the last one may lose its end.
    return versions.substr(0, kMaxModuleVersionsLength);
}

}  // namespace odentra
