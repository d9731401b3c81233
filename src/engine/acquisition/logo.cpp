#include "engine/acquisition/logo.h"

#include "engine/application.h"
#include "engine/devices/device_of_record.h"
#include "platform/text.h"

namespace odentra {
namespace {

// The plates of these scanners go unmarked.
bool WantsStamp(const SMOXImage& record) {
    const std::string model = ToUpper(record.modelName);
    const auto names = [&](std::string_view name) { return model.find(name) != std::string::npos; };
    return !names("KELUDRIN") && !names("ZT 2893") && record.manufacturer != "D\xFCrr";
}

}  // namespace

bool AddLogoToCRImage(const CImg* image, ImageType type, bool /*stamp*/, int /*logoIndex*/) {
    // An exposure must not be lost for want of a logo.
    return image != nullptr && IsCR(type) && type != ImageType::CR;
}

bool CDllMOX_SDKApp::AddLogo(const SMOXImage& record) {
    const auto image = CopyToDeviceImage(record);
    if (IsCR(record.imageType)) {
        return AddLogoToCRImage(image.get(), record.imageType, WantsStamp(record), 0);
    }
    return image && image->QueryDeviceFlag();
}

}  // namespace odentra
