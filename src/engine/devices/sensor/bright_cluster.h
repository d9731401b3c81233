#pragma once

#include <cstdint>
#include <optional>

#include "primitives/containers/histogram.h"

namespace odentra {

/// The valley below a peak in the brightest 15 % of the levels in use, when at most 30 % of the
/// pixels lie above it. Those are metal rather than tissue, and would waste the display's levels.
std::optional<uint32_t> FindBrightCluster(const CTHistogram<uint16_t>& histogram);

}  // namespace odentra
