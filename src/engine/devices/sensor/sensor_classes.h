#pragma once

// Which image classes serve which sensor.

#include <memory>

#include "engine/devices/sensor/sensor_interface.h"
#include "header/codes/sensor_models.h"

namespace odentra {

/// What the images of a sensor are made with.
struct SensorSetup {
    SensorType type = SensorType::Unknown;
    SensorPair pair{};
    /// Serves the newest sensors with the classes of the generation before.
    bool useNsq1Classes = false;
    /// Handed to every `CusNSQ0`.
    bool option = false;
};

/// The type and the pair that a record names.
SensorSetup SensorSetupOf(const SMOXImage& record);

/// The classes of one sensor generation.
struct SensorClasses {
    int bits;
    std::unique_ptr<CImgNSQ> (*createRaw)(SImage& source, const SensorSetup& setup);
    /// The image that shows `raw`, which `createRaw` has made.
    std::unique_ptr<CImgNSQ> (*createDisplay)(const CImgNSQ& raw, const SensorSetup& setup);
    /// The usual sharpening of an image that `createDisplay` has made.
    bool (*enhance)(CImg& display);
};

/// Null for a type that is no sensor's.
const SensorClasses* FindSensorClasses(const SensorSetup& setup);

/// The raw image of the sensor's class, which takes the pixels over. Null, and the source is left
/// alone, unless the sensor is known and the source is grey and of that sensor's depth.
std::unique_ptr<CImgNSQ> CreateSensorImage(SImage& source, const SensorSetup& setup);

}  // namespace odentra
