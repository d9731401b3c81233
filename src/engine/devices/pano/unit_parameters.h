#pragma once

// The settings of the enhanced panoramic units. Each unit has keys and some defaults of its own.

#include <array>
#include <optional>

#include "engine/devices/lens_pyramid.h"
#include "engine/devices/pano/auto_curve.h"
#include "engine/unit_codes.h"

namespace odentra {

/// The share of all pixels that lies below each end of a window.
struct Percentiles {
    double low = 0;
    double high = 1;
};

struct PanoUnitParameters {
    static constexpr size_t kPassCount = 2;

    /// The enhancements that modes 1 and 2 show; none for one that is switched off.
    std::array<std::optional<LensPyramid>, kPassCount> passes;
    /// What the curve of an enhanced image is not fitted to.
    Borders borders;
    /// How an enhanced image is stretched, and whether that too leaves the borders out.
    Percentiles stretch;
    bool adjustWithBorder = false;
};

PanoUnitParameters ReadPanoUnitParameters(EnhancedPanoUnit unit);

/// How the unit's image is stretched before all else.
Percentiles ReadRawPercentiles(EnhancedPanoUnit unit);

}  // namespace odentra
