#pragma once

#include <string_view>

#include "platform/version.h"

namespace odentra {

/// The version that written files carry. It is compiled in, so it is always to be had.
inline std::string_view GetProgramFileVersion() { return ProgramVersion(); }

}  // namespace odentra
