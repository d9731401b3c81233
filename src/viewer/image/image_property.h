#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "records/fixed_text.h"

namespace odentra {

/// All that the user interface can ask about an image, or change in it.
enum class PropertyId : int32_t {
    Contrast = 0,
    Brightness = 1,
    Gamma = 2,
    Negative = 3,
    ColourMap = 4,
    AnnotationsShown = 5,
    LogoShown = 6,
    Mirrored = 7,
    FileName = 8,
    AcquisitionDate = 9,
    Comment = 10,
    ToothNumbers = 11,
    Width = 12,
    Height = 13,
    FilterOn = 14,
    CephBoneFilter = 15,
    CephEdgesFilter = 16,
    /// For a cephalometric image: no filter.
    ProcessingMode0 = 17,
    /// For a cephalometric image: the usual filter.
    ProcessingMode1 = 18,
    ProcessingMode2 = 19,
    Rotate = 20,
    Flip = 21,
    TubeVoltage = 22,   ///< in 0.01 kV
    TubeCurrent = 23,   ///< in 0.01 mA
    ExposureTime = 24,  ///< in ms
    PatientFamilyName = 25,
    PatientGivenName = 26,
    CRProcessing = 27,
};

inline constexpr int kPropertyCount = 28;

enum class Access { Set, Get };

/// A flag reads as 0 or 1. Setting it to any other number toggles it.
inline constexpr int32_t kOff = 0;
inline constexpr int32_t kOn = 1;
inline constexpr int32_t kToggle = 3;

using ToothFields = std::span<const FixedText<2>>;

/// Texts and teeth point into the record, and cannot be set.
using PropertyValue = std::variant<int32_t, std::string_view, ToothFields>;

/// The state of a flag after it has been set to `value`.
constexpr bool ConvertBoolProperty(int32_t value, bool current) {
    return value == kOff || value == kOn ? value == kOn : !current;
}

}  // namespace odentra
