#include <optional>

#include "engine/application.h"
#include "engine/devices/device_of_record.h"
#include "platform/message.h"

namespace odentra {
namespace {

std::optional<ExposureResults> EvaluateExposure(const SMOXImage& record) {
    if (record.state != ImageState::Full || !record.image.HasPixels()) return std::nullopt;
    // No panoramic class has an evaluation, so there is no need to copy the pixels into one.
    if (record.imageType == ImageType::Panoramic) return ExposureResults{};
    if (record.imageType != ImageType::Sensor && record.imageType != ImageType::Cephalometric) {
        return std::nullopt;
    }

    // Pixels that their device cannot have made are reported once, when they are to be shown.
    const ScopedMessageHook silence{[](const Message&) {}};
    const auto image = CopyToDeviceImage(record);
    return image ? std::optional{image->GetResults()} : std::nullopt;
}

}  // namespace

bool CDllMOX_SDKApp::GetExposureState(SMOXImage& record) {
    record.exposureIndicator1 = 0;
    record.exposureIndicator2 = 0;
    const auto results = EvaluateExposure(record);
    if (!results) return false;
    record.exposureIndicator1 = results->ratio;
    record.exposureIndicator2 = static_cast<int32_t>(results->exposureClass);
    record.exposureIndicator3 = results->thirdValue;
    return true;
}

}  // namespace odentra
