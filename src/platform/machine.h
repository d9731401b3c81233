#pragma once

#include <cstdint>

namespace odentra {

/// A number that stays the same on this machine and most likely differs on any other; 0 when the
/// machine has no identity.
uint32_t MachineNumber();

}  // namespace odentra
