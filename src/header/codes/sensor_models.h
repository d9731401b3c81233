#pragma once

// The model names of intra-oral sensors and CR scanners. Names are compared exactly.

#include <cstdint>
#include <string_view>

namespace odentra {

enum class SensorType : int32_t {
    Unknown = 0,
    Nsq2 = 1,
    Nsq8 = 2,
    Nsq9HS = 3,
    Nsq9HR = 4,
    Nsq1 = 5,
    Nsq1Access = 6,
    Nsq5827 = 7,
    Nsq4683 = 8,
    Nsq1Variant = 9,
    Nsq1AccessVariant = 10,
    Nsq5827Variant = 11,
    Nsq4683Variant = 12,
    Nsq0Oem = 13,
    Nsq4271 = 14,
    Nsq4271Variant = 15,
};

enum class CRScannerKind : int32_t { Unknown = 0, ZT2851 = 1, ZT2893 = 2 };

/// The device subtype chooses between a model and its variant.
SensorType GetSensorTypeFromModel(std::string_view modelName, int deviceSubType);

/// Empty for an unknown type.
std::string_view GetSensorModelName(SensorType type);
inline std::string_view GetSensorModelNameStub(SensorType type) { return GetSensorModelName(type); }

CRScannerKind GetCRScannerKind(std::string_view modelName);

}  // namespace odentra
