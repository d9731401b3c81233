/*
 * Chooses an executable from a list of candidates, builds the command line that it understands and
 * waits for it to end. The extension word must be set before `RunTool`, since it supplies the
 * mode, the version and the level for the arguments. Each step that fails ends the run with a
 * result of its own, so a caller can tell a missing tool from a bad command line or a failed
 * process.
 */
#include "engine/devices/cr/processing_box.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/text.h"

namespace odentra {
namespace {

constexpr std::string_view kVersionText = "VER1";
constexpr std::string_view kExtraArgument = "1";

bool IsVersionedTool(const Path& path) {
    return FileExistsW(path) && GetFileVersionNumbers(path).has_value();
}

std::optional<CommandLine> ArgumentsFor(const NevraToolParameters& parameters,
                                        NevraExtensionDecoderForRQ8 extension, bool versionedTool) {
    const int mode = extension.GetMode();
    const auto version = extension.GetVersion();
    // Both sides must know the longer form: an executable without version numbers gets the plain
    // one whatever the word says, and so does a versioned one when the word asks for it.
    if (!versionedTool || version == NevraExtensionDecoderForRQ8::Version::Plain) {
        return BuildToolCommandLine(parameters, mode, kExtraArgument);
    }

    const auto level = extension.GetLevel(mode);
    // Only the longer form needs a level, so a mode without one fails here but not above.
    if (!level) return std::nullopt;
    return BuildToolCommandLineV1(parameters, mode, *level, version, kVersionText, kExtraArgument);
}

}  // namespace

bool NevraProcessingBox::ClearToolPaths() {
    candidates_.clear();
    return true;
}

bool NevraProcessingBox::AddToolPath(const Path& path, bool unique) {
    const auto isSame = [&](const Path& listed) {
        return EqualsIgnoringCase(listed.native(), path.native());
    };
    if (unique && std::ranges::any_of(candidates_, isSame)) return false;
    candidates_.push_back(path);
    return true;
}

bool NevraProcessingBox::SetExtension(int value) {
    const NevraExtensionDecoderForRQ8 extension{value};
    // An invalid word leaves the former one in force. A valid one replaces the whole object,
    // including what `SetMode` and `SetFlag` changed in it, so those calls belong after this one.
    if (extension.IsValid()) extension_ = extension;
    return extension.IsValid();
}

ToolResult NevraProcessingBox::RunTool(const NevraToolParameters& parameters,
                                       std::chrono::milliseconds timeout) const {
    if (!extension_.IsValid() || candidates_.empty()) return ToolResult::NotReady;
    // A versioned candidate wins even when an unversioned one is listed before it. The second
    // search runs only if there is none, and settles for a file that opens.
    auto tool = std::ranges::find_if(candidates_, IsVersionedTool);
    const bool versioned = tool != candidates_.end();
    if (!versioned) tool = std::ranges::find_if(candidates_, FileExistsW);
    if (tool == candidates_.end()) return ToolResult::NoTool;

    const auto arguments = ArgumentsFor(parameters, extension_, versioned);
    if (!arguments) return ToolResult::NoCommandLine;
    switch (RunToolProcess(*tool, *arguments, {}, timeout)) {
        case RunStatus::Ok: return ToolResult::Ok;
        case RunStatus::NothingToRun: return ToolResult::NothingToRun;
        // This also covers a temporary folder that could not be determined.
        default: return ToolResult::RunFailed;
    }
}

bool FileExistsW(const Path& path) {
    return File{}.Open(path, File::Mode::Read) == File::OpenResult::Opened;
}

RunStatus RunToolProcess(const Path& executable, const CommandLine& arguments,
                         const Path& workingFolder, std::chrono::milliseconds timeout) {
    if (executable.empty() || arguments.empty()) return RunStatus::NothingToRun;
    std::error_code error;
    const Path folder =
        workingFolder.empty() ? std::filesystem::temp_directory_path(error) : workingFolder;
    // Only the lookup of the temporary folder can set the error; with a folder given, it stays
    // clear.
    if (error) return RunStatus::NoWorkingFolder;
    return RunProcessAndWait(executable, arguments, folder, timeout);
}

}  // namespace odentra
