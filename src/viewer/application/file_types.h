#pragma once

// Tells the user's desktop that this program opens the native image files. The types are listed in
// packaging/odentra-viewer.xml, which an installation puts in place for all users.

#include "platform/file.h"

namespace odentra {

/// Writes the MIME package, the desktop entry that starts `program`, and the icon. The user's
/// choice of default programs is left alone.
bool WriteFileTypes(const Path& dataFolder, const Path& program);

/// Has the desktop's databases rebuilt, without waiting for it.
void AnnounceFileTypes(const Path& dataFolder);

}  // namespace odentra
