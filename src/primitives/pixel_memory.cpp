/*
 * Turns dimensions into a byte count and allocates that many, or returns an empty block when the
 * product fails.
 */
#include "primitives/pixel_memory.h"

#include <algorithm>
#include <array>

namespace odentra {

GlobalBlock AllocGlobalArray(int64_t a, int64_t b, int64_t c) {
    const auto bytes = CheckedProduct({a, b, c});
    return bytes ? GlobalBlock::Allocate(*bytes) : GlobalBlock{};
}

GlobalBlock AllocPixelBuffer(int width, int height, int samples, int bits) {
    constexpr std::array kDepths{8, 10, 12, 14, 16, 32};
    if (std::ranges::find(kDepths, bits) == kDepths.end()) return {};
    // Widened first, so that samples times bytes cannot overflow an int.
    return AllocGlobalArray(width, height, int64_t{samples} * BytesPerSample(bits));
}

}  // namespace odentra
