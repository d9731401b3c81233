#pragma once

// From the coefficients of a JPEG block to pixels, in integers that truncate at every step.

#include <array>
#include <cstdint>
#include <span>

namespace odentra::jpeg {

inline constexpr int kBlockSide = 8;
inline constexpr int kBlockSize = kBlockSide * kBlockSide;

/// Coefficients, quantisers or samples, row by row.
using Block = std::array<int32_t, kBlockSize>;

/// The place in a block of each value of a stream.
inline constexpr std::array<uint8_t, kBlockSize> kZigZag{
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

/// Orders a stored quantisation table and folds the transform's normalisation into it.
Block ScaleQuantisers(std::span<const uint8_t, kBlockSize> stored);

/// Turns 16-bit coefficients into samples centred on 0, in place.
void InverseTransform(Block& block, const Block& quantisers);

/// Writes 8 x 8 grey pixels, whose rows lie `stride` bytes apart.
void WriteGreyUnit(const Block& luma, uint8_t* pixels, size_t stride);

/// Writes 16 x 8 blue, green, red pixels from the blocks left Y, right Y, Cb and Cr.
void WriteColourUnit(std::span<const Block, 4> blocks, uint8_t* pixels, size_t stride);

}  // namespace odentra::jpeg
