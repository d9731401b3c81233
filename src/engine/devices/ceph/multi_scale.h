#pragma once

// The floating-point pyramid behind the bone and edges filters of the newer cephalometric units.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "primitives/kernels/grey_views.h"

namespace odentra {

struct MultiScaleParameters {
    static constexpr int kMaxLevels = 13;
    using PerLevel = std::array<float, kMaxLevels + 1>;

    /// A Gaussian of 2 x `halfWidth` + 1 taps.
    struct Blur {
        int halfWidth = 0;
        float sigma = 0;
    };

    /// How much of each level's band is added; level 0 is the finest.
    PerLevel weights{0.16F, 1.5F, 1.5F, 1.5F, 1.5F, 1.5F, 1.5F};
    /// Where each band is cut off, in standard deviations from its mean.
    PerLevel clips{2.56F, 2.56F, 2.56F, 2.56F, 2.56F, 2.56F, 2.56F, 2.56F};
    /// How many of the coarsest possible levels are left out.
    int unenhancedLevels = 0;
    /// A level's band is the first of these blurs less the second.
    Blur highPass{3, 1};
    Blur lowPass{6, 2};
    /// Whether the input goes through `BuildLogLut` first.
    bool log = true;
    uint16_t valueMask = 0;
    int levels = 0;

    // For the tone curve that follows the enhancement.
    int16_t upperPercentage = 0;
    int16_t lowerShift = 0;
    int16_t histogramBorder = 0;
    double exponent = 1;

    /// Sets `levels` and `valueMask` for an image whose longer side is `size`.
    void SetLevels(int size, int bits);
};

/// Turns transmission into density: a logarithmic curve on which the darkest pixel becomes 0, and
/// the brightest below the table's last index becomes that index.
void BuildLogLut(std::span<float> table, ConstGrey16 image);

/// The image through its own `BuildLogLut` table of `levelCount` entries, truncated. A pixel at or
/// above the level count becomes the level count itself. `densities` may be the image.
void BuildDensities(ConstGrey16 image, size_t levelCount, Grey16 densities);

/// Evens out the contrast of the detail at every scale; the output, which may be the input, spans
/// the input's range. False for an unusable blur and without memory.
bool MultiScaleEnhance(ConstGrey16 input, Grey16 output, const MultiScaleParameters& parameters);

}  // namespace odentra
