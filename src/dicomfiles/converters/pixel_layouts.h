#pragma once

// From the ways in which files lay out their samples to the program's own. The caller has checked
// the sizes: each function fills its whole target, and its source holds enough for that.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bytes.h"

namespace odentra {

inline constexpr size_t kRgbSamples = 3;
inline constexpr size_t kArgbSamples = 4;

/// Red, green and blue, each with an entry for every possible index.
using PaletteTables = std::array<Bytes, kRgbSamples>;

/// With `onePerWord`, takes the low byte of each word. The source may be the target itself.
void CopySamples(ByteSpan source, std::span<uint8_t> target, bool onePerWord = false);

void ConvertPlanarToInterleaved(std::span<uint8_t> pixels);
/// Drops the alpha samples. Planar pixels stay planar.
void ConvertARGBToRGB(ByteSpan source, std::span<uint8_t> target, bool planar);

void ApplyPalette8(ByteSpan indices, const PaletteTables& palette, std::span<uint8_t> target);
void ApplyPalette16(ByteSpan indices, const PaletteTables& palette, std::span<uint8_t> target);

/// Reads samples in two's complement within `bits` in the unsigned sense: each is sign-extended
/// from bit bits - 1 and raised by 2^(bits - 1), which takes it into 0 .. 2^bits - 1 whatever its
/// higher bits hold. Bytes at 8 bits, 16-bit words above.
void ToUnsignedSense(std::span<uint8_t> pixels, int bits);
/// Each sample v becomes 2^bits - 1 - v.
void InvertMonochrome1(std::span<uint8_t> pixels, int bits);
/// Limits 16-bit samples to 2^bits - 1.
void ClampToDepth(std::span<uint8_t> pixels, int bits);

}  // namespace odentra
