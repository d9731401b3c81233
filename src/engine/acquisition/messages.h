#pragma once

// The protocol between the device drivers, the engine and the program that acquires images.
//
// Whatever a message points to passes to its receiver. Records are freed with `MOX_FreeSMOXImage`;
// everything else is a released `GlobalBlock`.

#include <cstdint>

namespace odentra {

/// From a driver to the engine.
enum class DriverMessage : uint32_t {
    CameraButton = 0x43C,
    CameraEvent1 = 0x43D,
    CameraEvent2 = 0x43E,
    CameraEvent3 = 0x43F,
    SensorImage = 0x52D,  ///< description, image
    UnitValues = 0x659,   ///< three ints, which stay the driver's
    UnitEvent = 0x65A,
    PanoramicResult = 0x65B,      ///< description and image, or null and a status
    CephalometricResult = 0x65C,  ///< the same
    PlateImage = 0x721,           ///< description, image; both null at the end
    PlateEvent = 0x722,
    PlateTemplate = 0x724,
};

/// From the engine to its parent.
enum class ParentMessage : uint32_t {
    CameraEvent3 = 0x43F,
    BindingFailed = 0x900,  ///< a `Binding`
    SensorRecord = 0x902,   ///< the record or null
    CameraButton = 0x905,
    UnitResult = 0x906,  ///< the record or null, and a status
    UnitValues = 0x907,  ///< three ints
    UnitEvent = 0x908,
    PlateRecord = 0x911,  ///< the record or null
    PlatesDone = 0x912,
    PlateEvent = 0x913,
    PlateTemplate = 0x914,
    CameraEvent1 = 0x915,
    CameraEvent2 = 0x916,
};

/// A raw image as a driver hands it over: this and its pixels are two blocks.
struct SDriverImage {
    int32_t width;
    int32_t height;
    int32_t samples;
    int32_t bits;
    void* pixels;
};

}  // namespace odentra
