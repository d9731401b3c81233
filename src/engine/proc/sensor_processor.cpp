/*
 * Builds and filters the raw and displayed images of an intra-oral sensor, with image classes
 * looked up from the sensor's type. `setup_` carries the type, the window pair and the options
 * from the constructor and setters into `CreateImages`, and `classes_` keeps the chosen set for
 * the later enhancement. The private overrides reset the displayed image, apply the numbered
 * setting and add the filter; they need the images to exist.
 */
#include "engine/proc/sensor_processor.h"

#include <utility>

#include "engine/devices/sensor/byte_sensors.h"
#include "engine/devices/sensor/word_sensors.h"

namespace odentra {
namespace {

SensorPair WindowOf(const CusNSQ1& image) { return {image.Minimum(), image.Maximum()}; }

}  // namespace

CImgNSQProc::CImgNSQProc(SMOXImage& record, int setting, FilterKind mode,
                         std::string_view modelName, SensorPair window, int deviceSubType)
    : CImgIOProcBase{record, setting, mode},
      setup_{.type = GetSensorTypeFromModel(modelName, deviceSubType),
             .pair = window,
             .option = true} {}

void CImgNSQProc::Release() {
    FreeImages();
    // The type is worked out in the constructor alone, so it does not come back after this.
    setup_.type = SensorType::Unknown;
}

bool CImgNSQProc::CreateImages(SImage& image) {
    if (!CreateImagesFor(setup_, image)) return false;
    // The first 12-bit generation needs no pair from its files.
    const bool nsq1 =
        FindSensorClasses({.type = setup_.type}) == FindSensorClasses({.type = SensorType::Nsq1});
    if (nsq1) setup_.pair = WindowOf(*ImageAs<CusNSQ1>(raw_));
    return true;
}

bool CImgNSQProc::CreateNSQ1Images(SImage& image) {
    if (!CreateImagesFor({.type = SensorType::Nsq1}, image)) return false;
    // `setup_` stays as it was; the image built as `Nsq1` is told the sensor's own type here.
    ImageAs<CusNSQ1>(raw_)->SetSensorType(setup_.type);
    return true;
}

bool CImgNSQProc::CreateImagesFor(const SensorSetup& setup, SImage& image) {
    FreeImages();
    auto raw = CreateSensorImage(image, setup);
    if (!raw) return false;
    classes_ = FindSensorClasses(setup);
    // Both images stay local until the display exists, so a failure here leaves the processor with
    // no images instead of half a pair.
    auto display = classes_->createDisplay(*raw, setup);
    if (!display) return false;
    display->GetInfosNsq().LoadFromStructure(record_);
    raw_ = std::move(raw);
    processed_ = std::move(display);
    return true;
}

std::optional<SensorPair> CImgNSQProc::GetSensorWindow() const {
    return setup_.pair.IsSet() ? std::optional{setup_.pair} : std::nullopt;
}

bool CImgNSQProc::ResetProcessedImage() {
    // The older classes' settings read the raw image, and write the whole processed one.
    auto* raw = ImageAs<CusNSQ0>(raw_);
    if (!raw) return true;
    CusNSQ0& processed = *ImageAs<CusNSQ0>(processed_);
    return mode_ == FilterKind::Enhance ? raw->FilterInto(processed) : raw->CopyPixelsTo(processed);
}

bool CImgNSQProc::ApplySensorFilter() {
    ImageAs<CImgNSQ>(processed_)->GetInfosNsq().SetSensorMode(setting_);
    // Without a pair the stretch replaces the requested setting. The record receives the setting
    // that was applied, while the image's infos were given the requested one.
    const int setting = GetSensorWindow() ? setting_ : kStretchSetting;
    if (!ApplySetting(setting)) return false;
    record_.sensorMode = setting;
    return true;
}

bool CImgNSQProc::ApplySetting(int setting) {
    // Reads and writes the same image, so settings would pile up without the fresh pixels from
    // `ResetProcessedImage`.
    if (auto* deep = ImageAs<CusNSQ0>(processed_)) return deep->ApplySensorSetting(*deep, setting);
    CucNSQ& bytes = *ImageAs<CucNSQ>(processed_);
    if (const auto* raw = ImageAs<CucNSQ>(raw_)) return raw->ApplySensorSetting(bytes, setting);

    CusNSQ1& raw = *ImageAs<CusNSQ1>(raw_);
    if (!raw.ApplySensorFilter(bytes, setting)) return false;
    setup_.pair = WindowOf(raw);
    return true;
}

bool CImgNSQProc::ApplyEnhancement() {
    switch (mode_) {
        case FilterKind::None:
        case FilterKind::Neutral:
        case FilterKind::AutoWindow: return true;
        case FilterKind::Emboss: return processed_->Emboss();
        // `Enhance` ends here. In the older classes it has a second part, as `ResetProcessedImage`
        // then filters the raw image instead of copying it.
        default: return classes_->enhance(*processed_);
    }
}

}  // namespace odentra
