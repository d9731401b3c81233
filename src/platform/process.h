#pragma once

// Other programs: running one, and asking for its version.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"

namespace odentra {

/// A program's arguments, without its own name. No shell ever sees them.
using CommandLine = std::vector<std::string>;

enum class RunStatus : int32_t {
    Ok = 0,
    NothingToRun = 1,
    NoWorkingFolder = 2,
    NotStarted = 3,
    /// An exit code other than 0, death by a signal, or no end in time.
    Failed = 4,
};

/// Runs the program at that path, which is never searched for, with our environment and none of
/// our open files. One that outlasts the time-out is left running, also beyond our own end.
RunStatus RunProcessAndWait(const Path& executable, const CommandLine& arguments,
                            const Path& workingFolder, std::chrono::milliseconds timeout);

/// Programs have no version of their own here. It stands, as in "1.2.0.0", in a text file that has
/// the program's name with ".version" added.
std::optional<std::array<uint16_t, 4>> GetFileVersionNumbers(const Path& executable);

}  // namespace odentra
