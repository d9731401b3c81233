/*
 * Ties each sensor type to the functions that make its raw image, make the image that shows it,
 * and sharpen that one. `SensorSetupOf` takes type and pair from a record, `FindSensorClasses`
 * turns the setup into a table entry, and `CreateSensorImage` checks a source against that entry
 * before it builds the raw image. The three functions of an entry belong together, since they cast
 * to the classes that the same entry creates.
 */
#include "engine/devices/sensor/sensor_classes.h"

#include <type_traits>

#include "engine/devices/sensor/byte_sensors.h"
#include "engine/devices/sensor/word_sensors.h"
#include "records/image_record.h"

namespace odentra {
namespace {

// Picks the constructor by class at compile time. The base-class test also covers the variants
// derived from `CucNSQ9`, which need the pair for their curves.
template <typename Raw>
std::unique_ptr<CImgNSQ> CreateRaw(SImage& source, const SensorSetup& setup) {
    if constexpr (std::is_same_v<Raw, CusNSQ0>) {
        return MakeImage<Raw>(source, setup.pair, setup.type, setup.option);
    } else if constexpr (std::is_base_of_v<CucNSQ9, Raw>) {
        return MakeImage<Raw>(source, setup.pair);
    } else {
        auto raw = MakeImage<Raw>(source);
        if constexpr (std::is_same_v<Raw, CusNSQ1>) {
            if (raw) raw->SetSensorType(setup.type);
        }
        return raw;
    }
}

// The display gets no pair, even in the `CucNSQ9` family: `ApplySensorSetting` runs on the raw
// image and uses the tables there.
template <typename Display>
std::unique_ptr<CImgNSQ> CreateBlank(const CImgNSQ& raw, const SensorSetup& /*setup*/) {
    return MakeImage<Display>(raw.GetHeight(), raw.GetWidth());
}

// The cast is unchecked. It holds because `kNsq0` pairs this function with `CreateRaw<CusNSQ0>`; a
// raw image of another family must not come here.
std::unique_ptr<CImgNSQ> CreateNsq0Copy(const CImgNSQ& raw, const SensorSetup& setup) {
    return MakeImage<CusNSQ0>(static_cast<const CusNSQus&>(raw), setup.pair, setup.type,
                              setup.option);
}

// An entry whose raw and display classes are the same takes 8-bit sources; the one that differs,
// `CusNSQ1` shown as `CucNSQ1`, takes 12-bit ones.
template <typename Raw, typename Display, auto kEnhancement>
constexpr SensorClasses kShownInBytes{
    std::is_same_v<Raw, Display> ? 8 : 12, CreateRaw<Raw>, CreateBlank<Display>,
    [](CImg& display) { return (static_cast<Display&>(display).*kEnhancement)(); }};

// These are sharpened ahead of their curve, by `FilterInto`.
constexpr SensorClasses kNsq0{12, CreateRaw<CusNSQ0>, CreateNsq0Copy, [](CImg&) { return true; }};

}  // namespace

SensorSetup SensorSetupOf(const SMOXImage& record) {
    CInfosNsq sensor;
    sensor.LoadFromStructure(record);
    // The two switches stay false here, so a caller that wants them must set them before the
    // lookup.
    return {GetSensorTypeFromModel(record.modelName, record.deviceSubType), sensor.GetSensorPair()};
}

const SensorClasses* FindSensorClasses(const SensorSetup& setup) {
    using enum SensorType;
    // The entries are constants that live as long as the program, so callers can keep the pointers
    // and never free them.
    const auto* nsq1 = &kShownInBytes<CusNSQ1, CucNSQ1, &CucNSQ1::EnhancePyramidDetail>;
    switch (setup.type) {
        case Nsq2: return &kShownInBytes<CucNSQ2, CucNSQ2, &CucNSQ2::EnhanceLocalContrast>;
        case Nsq8: return &kShownInBytes<CucNSQ8, CucNSQ8, &CucNSQ::EnhanceSquareLaw>;
        case Nsq9HS: return &kShownInBytes<CucNSQ9_HS, CucNSQ9_HS, &CucNSQ::EnhanceSquareLaw>;
        case Nsq9HR: return &kShownInBytes<CucNSQ9_HR, CucNSQ9_HR, &CucNSQ9_HR::EnhanceDetail>;
        case Nsq1:
        case Nsq1Access:
        case Nsq1Variant:
        case Nsq1AccessVariant: return nsq1;
        case Nsq5827:
        case Nsq4683:
        case Nsq5827Variant:
        case Nsq4683Variant:
        case Nsq0Oem:
        case Nsq4271:
        case Nsq4271Variant: return setup.useNsq1Classes ? nsq1 : &kNsq0;
        default: return nullptr;
    }
}

std::unique_ptr<CImgNSQ> CreateSensorImage(SImage& source, const SensorSetup& setup) {
    const SensorClasses* classes = FindSensorClasses(setup);
    // All checks come before `createRaw`, which takes the pixels. An 8-bit source for an `Nsq1`
    // sensor, for example, is refused here.
    if (!classes || source.samples != kGreySamples || source.bits != classes->bits) return nullptr;
    return classes->createRaw(source, setup);
}

}  // namespace odentra
