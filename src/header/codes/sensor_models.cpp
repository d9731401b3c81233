#include "header/codes/sensor_models.h"

namespace odentra {
namespace {

// The device subtypes that choose a model's variant.
constexpr int kVariantSubType = 2;
constexpr int kNsq4271VariantSubType = 15;

struct SensorModel {
    std::string_view name;
    SensorType type;
    SensorType variant;
};

using enum SensorType;

// A type's first row gives its name; later rows are further names that files carry.
constexpr SensorModel kSensorModels[] = {
    {"NSQ 2", Nsq2, Nsq2},
    {"NSQ 8", Nsq8, Nsq8},
    {"NSQ 9 HS", Nsq9HS, Nsq9HS},
    {"NSQ 9 HR", Nsq9HR, Nsq9HR},
    {"NSQ 1", Nsq1, Nsq1Variant},
    {"Quenz NSQ 7392", Nsq1, Nsq1Variant},
    {"NSQ 1 ACCESS", Nsq1Access, Nsq1AccessVariant},
    {"Quenz NSQ 3746", Nsq1Access, Nsq1AccessVariant},
    {"Quenz NSQ 5827", Nsq5827, Nsq5827Variant},
    {"Quenz NSQ 4683", Nsq4683, Nsq4683Variant},
    {"NSQ 0 OEM 1", Nsq0Oem, Nsq0Oem},
    {"Quenz NSQ 4271", Nsq4271, Nsq4271},
    {"Quenz NSQ 3459", Nsq4271, Nsq4271},
    {"NSQ 4271", Nsq4271, Nsq4271},
};

}  // namespace

SensorType GetSensorTypeFromModel(std::string_view modelName, int deviceSubType) {
    SensorType type = Unknown;
    for (const SensorModel& model : kSensorModels) {
        if (model.name != modelName) continue;
        type = deviceSubType == kVariantSubType ? model.variant : model.type;
    }
    // This variant is known by its subtype alone, unless the name is that of another model.
    const bool otherModel = type != Unknown && type != Nsq4271;
    return deviceSubType == kNsq4271VariantSubType && !otherModel ? Nsq4271Variant : type;
}

std::string_view GetSensorModelName(SensorType type) {
    if (type == Nsq4271Variant) type = Nsq4271;
    for (const SensorModel& model : kSensorModels) {
        if (model.type == type || model.variant == type) return model.name;
    }
    return {};
}

CRScannerKind GetCRScannerKind(std::string_view modelName) {
    if (modelName == "ZT 2893") return CRScannerKind::ZT2893;
    return modelName == "ZT 2851" ? CRScannerKind::ZT2851 : CRScannerKind::Unknown;
}

}  // namespace odentra
