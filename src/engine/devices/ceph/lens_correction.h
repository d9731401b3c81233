#pragma once

// Undoes what the lens of the older cephalometric units does to the picture.

#include <array>

#include "header/metadata/pixel_size.h"
#include "platform/geometry.h"
#include "primitives/kernels/grey_views.h"

namespace odentra {

/// What the unit stores about its lens with each image. Both polynomials, lowest power first, are
/// of the distance from the centre.
struct LensCalibration {
    using Coefficients = std::array<double, 8>;

    /// The share of the light that arrives, by pixels of distance. The first four count.
    Coefficients intensity{};
    /// Where a point appears, by millimetres of distance.
    Coefficients distortion{};
    Point centre;
    CPixelSize pixelSize;

    // False for a polynomial that is all zero, or changes nothing.
    bool HasFallOff() const;
    bool HasDistortion() const;
};

/// Evens out the light of a 12-bit image and spreads it over all levels; black pixels stay black.
/// Leaves the image alone where the polynomial is unusable or the result would be flat.
void CorrectLensIntensity(Grey16 image, const LensCalibration& lens);

/// Resamples the source by cubic convolution, limited to 0..topLevel. Near the source's edge and
/// beyond it the nearest pixel stands in.
void CorrectLensDistortion(ConstGrey16 source, Grey16 destination, const LensCalibration& lens,
                           int topLevel);

}  // namespace odentra
