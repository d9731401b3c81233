#pragma once

#include <cstdint>
#include <span>

#include "primitives/containers/lut.h"

namespace odentra {

/// The least and the greatest pixel. Without pixels, the type's greatest value and 0.
LevelWindow FindLevelRange(std::span<const uint8_t> pixels);
LevelWindow FindLevelRange(std::span<const uint16_t> pixels);
LevelWindow FindLevelRange(std::span<const uint32_t> pixels);

}  // namespace odentra
