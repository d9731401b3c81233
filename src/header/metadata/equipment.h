#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "header/metadata/date_time.h"

namespace odentra {

struct SMOXImage;

/// The maker that equipment, detectors and units have unless another is known.
inline constexpr std::string_view kDefaultManufacturer = "Belvix";

/// What names a device: common to the acquiring equipment and its detector.
struct DeviceIdentity {
    std::string manufacturer{kDefaultManufacturer};
    std::string modelName;
    std::string deviceSerialNumber;

    void SetManufacturer(std::string_view text) { manufacturer = text; }
    void SetModelName(std::string_view text) { modelName = text; }
    void SetDeviceSerialNumber(std::string_view text) { deviceSerialNumber = text; }
};

/// The device and the software that acquired an image.
struct CEquipment : DeviceIdentity {
    CInfosDateTime calibration;
    std::string softwareName;
    std::string softwareVersion;
    std::string creatorName;
    std::string creatorVersion;
    std::string institutionName;
    std::string departmentName;
    std::string stationName;
    std::string privateText1;
    std::string privateText2;
    int pixelPaddingValue = 0;  ///< The record's `equipmentValue`.
    int processingCode = 0;     ///< The record's `deviceSubType`: it chooses the device classes.
    std::string moduleVersions;

    void Reset() { *this = {}; }

    void SetSoftwareName(std::string_view text) { softwareName = text; }
    void SetSoftwareVersion(std::string_view text) { softwareVersion = text; }
    void SetCreatorName(std::string_view text) { creatorName = text; }
    void SetCreatorVersion(std::string_view text) { creatorVersion = text; }
    void SetInstitutionName(std::string_view text) { institutionName = text; }
    void SetDepartmentName(std::string_view text) { departmentName = text; }
    void SetStationName(std::string_view text) { stationName = text; }
    void SetPrivateText1(std::string_view text) { privateText1 = text; }
    void SetPrivateText2(std::string_view text) { privateText2 = text; }
    /// Keeps the first 324 characters.
    void SetModuleVersions(std::string_view text);
};

enum class DetectorType : int32_t { None = 0, Direct = 1, Scintillator = 2, Storage = 3, Film = 4 };

/// The detector of an X-ray image.
struct CDetector : DeviceIdentity {
    DetectorType type{};

    void Reset() { *this = {}; }
};

void LoadEquipmentFromStructure(const SMOXImage& record, CEquipment& equipment);
void SaveEquipmentToStructure(const CEquipment& equipment, SMOXImage& record);

/// The module versions text of an acquisition driver library, from the first five entries of its
/// version list. Nothing when the library cannot be loaded or has no such list.
std::optional<std::string> GetAcquisitionModuleVersions(std::string_view libraryName);

}  // namespace odentra
