#include "primitives/images/level_range.h"

#include <algorithm>
#include <limits>

#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

// Inlined, so that each clone of a caller vectorises it for its own processor.
template <typename T>
[[gnu::always_inline]] inline LevelWindow RangeOf(std::span<const T> pixels) {
    T least = std::numeric_limits<T>::max();
    T greatest = 0;
    for (const T pixel : pixels) {
        least = std::min(least, pixel);
        greatest = std::max(greatest, pixel);
    }
    return {least, greatest};
}

}  // namespace

ODENTRA_HOT_LOOP LevelWindow FindLevelRange(std::span<const uint8_t> pixels) {
    return RangeOf(pixels);
}
ODENTRA_HOT_LOOP LevelWindow FindLevelRange(std::span<const uint16_t> pixels) {
    return RangeOf(pixels);
}
ODENTRA_HOT_LOOP LevelWindow FindLevelRange(std::span<const uint32_t> pixels) {
    return RangeOf(pixels);
}

}  // namespace odentra
