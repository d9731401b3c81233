#pragma once

#include <optional>
#include <string_view>

#include "engine/devices/sensor/sensor_classes.h"
#include "engine/proc/intra_oral_processor.h"

namespace odentra {

/// The processor of an intra-oral sensor's image. The sensor's type chooses the image classes.
class CImgNSQProc final : public CImgIOProcBase {
public:
    CImgNSQProc(SMOXImage& record, int setting, FilterKind mode, std::string_view modelName,
                SensorPair window, int deviceSubType);

    void Release() override;
    bool CreateImages(SImage& image) override;
    /// Serves the sensor with a `CusNSQ1` and a `CucNSQ1`, whatever its type.
    bool CreateNSQ1Images(SImage& image);

    /// The sensor's pair, or the raw window of a `CusNSQ1`. Without one, every setting acts as the
    /// plain stretch.
    std::optional<SensorPair> GetSensorWindow() const;

    // The two options take effect in `CreateImages`.
    void SetUseNSQ1Classes(bool use) { setup_.useNsq1Classes = use; }
    bool UsesNSQ1Classes() const { return setup_.useNsq1Classes; }
    void SetSensorOption(bool option) { setup_.option = option; }
    bool GetSensorOption() const { return setup_.option; }

private:
    bool ResetProcessedImage() override;
    bool ApplySensorFilter() override;
    bool ApplyEnhancement() override;

    bool CreateImagesFor(const SensorSetup& setup, SImage& image);
    bool ApplySetting(int setting);

    SensorSetup setup_;
    /// Those of the present images.
    const SensorClasses* classes_ = nullptr;
};

}  // namespace odentra
