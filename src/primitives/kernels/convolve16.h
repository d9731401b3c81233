#pragma once

// Integer convolution of 16-bit images, and the Gaussian filters made of it.
//
// Beyond its ends a line continues as its mirror image, the end sample repeated. Sums have 32
// bits, so weights should add up to about 65535 at most; quotients are rounded down.

#include <cstddef>
#include <optional>
#include <span>

#include "primitives/kernels/grey_views.h"

namespace odentra {

/// Borrowed weights, centred on weight number size / 2, and the divisor of their weighted sum.
struct IntegerKernel {
    std::span<const uint16_t> weights;
    uint32_t divisor = 1;
};

/// How far the destination advances, in samples. Steps of (line count, 1 - line count x line
/// length) write the lines as columns.
struct OutputSteps {
    std::ptrdiff_t perSample = 1;
    std::ptrdiff_t afterLine = 0;
};

struct WrittenRange {
    int minimum = 0;
    int maximum = 0;
};

/// Fills `weights` with a Gaussian of sigma `scale` / 100. Returns their sum, about 65535.
uint32_t GaussianKernel16(std::span<uint16_t> weights, int scale);

/// Convolves every row of the source.
bool ConvolveRowsMirrored16(ConstGrey16 source, uint16_t* destination, IntegerKernel kernel,
                            OutputSteps steps = {});

/// Writes convolution + offset - reference, limited to 0..65535; `reference` advances like the
/// destination. The reported minimum starts at 2 x offset and the maximum at 0.
std::optional<WrittenRange> ConvolveRowsMirroredOffset16(ConstGrey16 source, uint16_t* destination,
                                                         IntegerKernel kernel, OutputSteps steps,
                                                         const uint16_t* reference,
                                                         uint16_t offset);

/// Blurs rows, then columns, with sigma `scale` / 100. The kernel reaches as far as a Gaussian of
/// height `peakLevel` stays above half a level; with no reach the image is copied. The source
/// may be the destination.
bool GaussianBlur16(ConstGrey16 source, Grey16 destination, int peakLevel, int scale);

/// The images and kernels of `SeparableFilterNormalize16`. The source may be the output.
struct BandPass16 {
    ConstGrey16 source;
    IntegerKernel narrow;
    Grey16 smoothed;  ///< receives the wide blur
    IntegerKernel wide;
    Grey16 output;
    Grey16 scratch;
};

/// output = narrow blur + 4095 - wide blur, stretched onto 0..4095 unless it is flat. Returns
/// 128 x the output's mean level.
std::optional<int> SeparableFilterNormalize16(const BandPass16& filter);

}  // namespace odentra
