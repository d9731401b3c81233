#pragma once

// The front end of the external CR tool, a program that comes with one scanner's software.

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/devices/cr/tool_command_line.h"
#include "engine/devices/cr/tool_extension.h"
#include "platform/process.h"

namespace odentra {

enum class ToolResult : int32_t {
    Ok = 0,
    NotReady = 1,       ///< no valid extension word, or no candidate
    NoTool = 2,         ///< no candidate exists
    NoCommandLine = 3,  ///< the parameters or the word do not make one
    NothingToRun = 4,
    RunFailed = 5,
};

/// Knows where the tool may be and which options it gets, and runs it.
class NevraProcessingBox {
public:
    /// The caller is blocked for this long at most.
    static constexpr std::chrono::milliseconds kTimeout{8000};

    bool ClearToolPaths();
    /// With `unique`, false for a path that is listed already in any letter case.
    bool AddToolPath(const Path& path, bool unique);
    bool AddToolPathA(std::string_view path, bool unique) { return AddToolPath(path, unique); }

    /// False for a value that is no 16-bit word.
    bool SetExtension(int value);
    bool SetMode(int mode) { return extension_.SetMode(mode); }
    bool SetFlag(bool sharpen) { return extension_.SetFlag(sharpen); }

    ToolResult Process(const NevraToolParameters& parameters) const { return RunTool(parameters); }

    /// Runs the first candidate that has a version, or else the first that exists. One without a
    /// version knows only the plain command line.
    ToolResult RunTool(const NevraToolParameters& parameters,
                       std::chrono::milliseconds timeout = kTimeout) const;

private:
    std::vector<Path> candidates_;
    NevraExtensionDecoderForRQ8 extension_;
};

/// Whether the file opens for reading.
bool FileExistsW(const Path& path);

/// `RunProcessAndWait`, in the temporary folder when no other is given.
RunStatus RunToolProcess(const Path& executable, const CommandLine& arguments,
                         const Path& workingFolder, std::chrono::milliseconds timeout);

}  // namespace odentra
