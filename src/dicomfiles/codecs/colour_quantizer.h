#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/bytes.h"

namespace odentra {

inline constexpr int kQuantizerColours = 256;
inline constexpr int kQuantizerSampling = 15;

struct QuantizedImage {
    std::vector<uint8_t> indices;                                       ///< one for each pixel
    std::array<std::array<uint8_t, 3>, kQuantizerColours> colourMap{};  ///< red, green, blue
};

/// Reduces interleaved RGB pixels to at most 256 colours with the NeuQuant self-organising network,
/// which learns from one pixel in `sampling`.
QuantizedImage QuantizeToPalette(ByteSpan pixels, int colours = kQuantizerColours,
                                 int sampling = kQuantizerSampling);

}  // namespace odentra
