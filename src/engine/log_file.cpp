/*
 * Builds the paths of the logs below the user's data folder. Making either kind of log object
 * creates the application's folder on the way, but no log file.
 */
#include "engine/log_file.h"

#include "platform/folders.h"

namespace odentra {
namespace {

Path ApplicationDataFolder() {
    Path folder = UserDataFolder() / "odentra";
    CreateFolders(folder);
    return folder;
}

}  // namespace

CDumpFile::CDumpFile(std::string_view name)
    : path_{ApplicationDataFolder() / "qz" / "UVQ_Acq_Temp" / name} {}

CDumpMOXSDK::CDumpMOXSDK() {
    const Path shared = ApplicationDataFolder() / "QZ";
    CreateSharedDirectory(shared);
    path_ = shared / "MOX SDK" / "MOX_SDK.log";
}

void CreateSharedDirectory(const Path& folder) { CreateFolders(folder); }

}  // namespace odentra
