#include "platform/folders.h"

#include <sys/stat.h>

#include <QDir>
#include <algorithm>
#include <cstdlib>

#include "platform/text.h"

namespace odentra {
namespace {

namespace fs = std::filesystem;

// XDG asks to ignore a variable that is empty or not an absolute path.
std::optional<Path> FolderVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return value;
}

Path HomeFolder() { return QDir::homePath().toStdString(); }

}  // namespace

bool FileExists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<std::string> ListFolder(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry{folder.empty() ? "." : folder, error};
         !error && entry != fs::directory_iterator{}; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool CreateFolders(const Path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return IsFolder(folder);
}

std::optional<LocalTime> LastWriteTime(const Path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return ToLocalTime(int64_t{status.st_mtime} * 1000);
}

Path ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

Path UserConfigFolder() {
    return FolderVariable("XDG_CONFIG_HOME").value_or(HomeFolder() / ".config");
}

Path UserDataFolder() {
    return FolderVariable("XDG_DATA_HOME").value_or(HomeFolder() / ".local/share");
}

Path SystemConfigFolder() {
    const std::string folders = FolderVariable("XDG_CONFIG_DIRS").value_or("/etc/xdg");
    return Split(folders, ':').front();
}

}  // namespace odentra
