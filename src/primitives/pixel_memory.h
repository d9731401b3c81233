#pragma once

// Blocks of global memory by size and by image geometry. Each allocation is zeroed, and null when a
// size is negative or too large.

#include <cstdint>

#include "platform/global_block.h"

namespace odentra {

inline GlobalBlock AllocGlobalBlock(size_t bytes) { return GlobalBlock::Allocate(bytes); }

/// A block of a x b x c bytes.
GlobalBlock AllocGlobalArray(int64_t a, int64_t b, int64_t c);

/// Null also for a depth other than 8, 10, 12, 14, 16 and 32 bits.
GlobalBlock AllocPixelBuffer(int width, int height, int samples, int bits);

inline void FreePixelBuffer(GlobalBlock& pixels) { pixels.Reset(); }

/// Frees a block that crossed an entry point as a bare pointer. Null is allowed.
inline void FreeGlobalBlock(void* data) { GlobalBlock::Adopt(data).Reset(); }

template <typename T>
void FreeGlobalBlockAndNull(T*& data) {
    FreeGlobalBlock(data);
    data = nullptr;
}

/// The room of one sample: 1, 2 or 4 bytes, and 0 above 32 bits.
constexpr int BytesPerSample(int bits) {
    if (bits <= 8) return 1;
    if (bits <= 16) return 2;
    return bits <= 32 ? 4 : 0;
}

}  // namespace odentra
