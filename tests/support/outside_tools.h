#pragma once

#include <string>

namespace odentra::test {

/// Runs a shell command in the test's folder and returns what it printed. The test fails when the
/// command does.
std::string RunTool(const std::string& command);

}  // namespace odentra::test
