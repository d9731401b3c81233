#pragma once

// Questions about the file system, none of which throws, and the program's own places in it.

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file.h"

namespace odentra {

/// Whether this is a regular file, or a link to one.
bool FileExists(const Path& path);
bool IsFolder(const Path& path);

/// The sorted names of all that is in the folder; the empty path is the current folder.
std::vector<std::string> ListFolder(const Path& folder);

/// Makes the folder and its parents with the user's ordinary permissions. True when it exists.
bool CreateFolders(const Path& folder);

std::optional<LocalTime> LastWriteTime(const Path& path);

/// The folder of the running program.
Path ProgramFolder();

// The XDG base folders. Each is looked up anew, so that a test can move it.
Path UserConfigFolder();
Path UserDataFolder();
Path SystemConfigFolder();

}  // namespace odentra
