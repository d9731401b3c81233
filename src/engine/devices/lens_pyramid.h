#pragma once

// The integer pyramid behind the cephalometric lens filters and the enhanced panoramic units. At
// every scale it takes a band of detail, spreads the middle of that band over all levels, and adds
// it to the low-pass image.

#include <cstdint>
#include <span>
#include <vector>

#include "primitives/kernels/tone_tables.h"

namespace odentra {

struct LensPyramid {
    static constexpr size_t kMaxBands = 8;

    struct Band {
        /// The hundredths of the band that are added.
        uint16_t weight = 0;
        /// Where it is cut off, in 128ths of its standard deviation from its mean.
        uint16_t gain = 0;
        /// Of the ramp between the cuts.
        double exponent = 1;
    };

    struct Blur {
        int taps = 0;
        /// In hundredths of a pixel.
        int sigma = 0;
    };

    /// From the finest to the coarsest: 1 to `kMaxBands` of them.
    std::vector<Band> bands;
    /// By how much each level is smaller than the one before: at least 2.
    int factor = 2;
    /// A band is the first of these blurs less the second.
    Blur highPass;
    Blur lowPass;
    /// The pixels at each edge that the histogram leaves out.
    int histogramBorder = 0;
};

/// Writes the enhanced image, stretched onto 0..4095, and its histogram. The source may be the
/// output. Sums have 16 bits, which is enough for 12-bit sources. False for unusable parameters,
/// for a side below factor ^ band count, and without memory.
bool LensPyramidEnhance16(ConstGrey16 source, Grey16 output,
                          std::span<int, kLevelCount12> histogram, const LensPyramid& pyramid);

/// The sum of the enhanced levels from `band` on, not stretched. For usable parameters, and sides
/// that every further reduction divides. The source may be the output.
bool LensPyramidLevel16(ConstGrey16 source, Grey16 output, const LensPyramid& pyramid, size_t band);

}  // namespace odentra
