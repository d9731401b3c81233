#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/geometry.h"

namespace odentra {

/// A rectangle of pixels within rows that start at `base`, `stride` bytes apart.
template <typename Byte>
struct PixelArea {
    Byte* base;
    ptrdiff_t stride;
    Rect area;
};

struct ResampleFlags {
    bool reverseRows = false;
    bool mirror = false;
};

/// Stretches one area onto another without smoothing. False, with nothing written, for an empty
/// area or a depth other than 8, 16 and 24 bits per pixel.
bool ResampleNearest(PixelArea<uint8_t> target, PixelArea<const uint8_t> source, int bitsPerPixel,
                     ResampleFlags flags = {});

/// Writes source byte i to `targetEnd[-i]`.
void ReverseCopyBytes(std::span<const uint8_t> source, uint8_t* targetEnd);

}  // namespace odentra
