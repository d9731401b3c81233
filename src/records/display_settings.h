#pragma once

// The small groups of values that say how an image is shown. Records, headers and processors all
// hold them.

#include <array>
#include <cstdint>
#include <vector>

namespace odentra {

/// A grey LUT: three parameters, or a stored table that takes their place.
struct SLutBlock {
    int32_t brightness = 0;
    int32_t contrast = 0;
    int32_t gamma = 0;
    bool negative = false;
    /// The number of entries, also while there is no table.
    int32_t lutTableSize = 0;
    /// Empty while the LUT is parametric.
    std::vector<uint16_t> lutTable;
    bool lutParametric = false;
    /// Parametric with a gamma of 0.
    bool lutLinear = false;

    bool operator==(const SLutBlock&) const = default;
};

/// The colour settings of a camera picture or a scanned image.
struct SColorAdjustment {
    using Values = std::array<int32_t, 5>;
    using Flags = std::array<uint8_t, 2>;

    SColorAdjustment() = default;
    SColorAdjustment(const Values& newValues, const Flags& newFlags)
        : values{newValues}, flags{newFlags} {}
    SColorAdjustment(const SColorAdjustment&) = default;

    /// Assigning counts as a change.
    SColorAdjustment& operator=(const SColorAdjustment& other) {
        Set(other.values, other.flags);
        return *this;
    }

    void Set(const Values& newValues, const Flags& newFlags) {
        values = newValues;
        flags = newFlags;
        changed = true;
    }

    /// Copies the settings and leaves `changed` as it is.
    void CopyFrom(const SColorAdjustment& other) {
        values = other.values;
        flags = other.flags;
    }

    bool operator==(const SColorAdjustment& other) const {
        return values == other.values && flags == other.flags;
    }

    Values values{};
    Flags flags{};
    bool changed = true;
};

inline void CopyColorAdjustment(SColorAdjustment& target, const SColorAdjustment& source) {
    target.CopyFrom(source);
}

/// The two processing settings of a plate image.
struct SProcessingSettings {
    int32_t first = 0;
    int32_t second = 0;

    void Clear() { *this = {}; }
    bool operator==(const SProcessingSettings&) const = default;
};

struct SOrientation {
    bool mirrored = false;
    /// The file has a flip attribute.
    bool flipped = false;
    /// The angle that acquisition asked for.
    int32_t orientationAngle = 0;
    /// The sum of all turns made: 0, 90, 180 or 270.
    int32_t rotationAngle = 0;

    bool operator==(const SOrientation&) const = default;
};

}  // namespace odentra
