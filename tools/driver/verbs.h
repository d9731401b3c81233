#pragma once

// The verbs of odentra-driver. Each prints one JSON object to standard output.

#include <span>
#include <string_view>

namespace odentra::driver {

enum class ExitCode { Success = 0, Failure = 1, Usage = 2 };

/// What follows the verb on the command line.
using Arguments = std::span<const std::string_view>;

/// Prints an object that holds only `status`. Any status but 0 is a failure.
ExitCode ReportStatus(int status);

ExitCode RunOpen(Arguments arguments);

ExitCode RunDataset(Arguments arguments);

ExitCode RunRewrite(Arguments arguments);

}  // namespace odentra::driver
