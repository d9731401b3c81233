#pragma once

// Finds the upright ruler that is exposed beside the head, in the upper half of the image.

#include <optional>

#include "primitives/kernels/grey_views.h"

namespace odentra {

/// The columns from `start` up to, not including, `end`.
struct RulerBand {
    int start = 0;
    int end = 0;

    bool operator==(const RulerBand&) const = default;
};

/// The bright band, 10 to 100 pixels wide, in the left two thirds of the image when the two flags
/// are equal, else in the right two thirds.
std::optional<RulerBand> FindRulerBand(ConstGrey16 image, bool rulerFlag, bool mirrored);

/// The distance in pixels between the marks of a band that lies inside the image. None unless at
/// least three marks are evenly spaced, at a distance that a ruler can have.
std::optional<double> MeasureRulerSpacing(ConstGrey16 image, RulerBand band);

}  // namespace odentra
