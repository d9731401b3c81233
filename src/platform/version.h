#pragma once

#include <string_view>

namespace odentra {

inline constexpr std::string_view kProgramName = "Odentra Viewer";

/// Four numbers with dots between them. The About box shows it and written files carry it.
std::string_view ProgramVersion();

}  // namespace odentra
