#include "platform/shared_library.h"

#include <QLibrary>
#include <cstdlib>
#include <vector>

#include "platform/folders.h"
#include "platform/text.h"

namespace odentra {
namespace {

// We search by ourselves: the system's loader minds case, and both it and Qt can be led into the
// current folder, where a stranger's file may lie beside the images.
std::vector<Path> SearchFolders() {
    std::vector<Path> folders{ProgramFolder()};
    if (const char* listed = std::getenv("LD_LIBRARY_PATH")) {
        for (const std::string_view folder : Split(listed, ':')) folders.emplace_back(folder);
    }
    folders.insert(folders.end(), {"/usr/local/lib", "/usr/lib"});
    std::erase_if(folders, [](const Path& folder) { return !folder.is_absolute(); });
    return folders;
}

std::optional<Path> Locate(std::string_view name) {
    if (Path{name}.is_absolute()) return name;
    for (const Path& folder : SearchFolders()) {
        for (const std::string& entry : ListFolder(folder)) {
            if (EqualsIgnoringCase(entry, name)) return folder / entry;
        }
    }
    return std::nullopt;
}

}  // namespace

struct SharedLibrary::Loaded {
    ~Loaded() { library.unload(); }

    QLibrary library;
};

SharedLibrary SharedLibrary::Load(std::string_view name) {
    const auto path = Locate(name);
    if (!path) return {};
    SharedLibrary result;
    result.library_ = std::make_shared<Loaded>();
    result.library_->library.setFileName(QString::fromStdString(*path));
    return result.library_->library.load() ? result : SharedLibrary{};
}

SharedLibrary::Address SharedLibrary::FindAddress(const char* name) const {
    return library_ ? library_->library.resolve(name) : nullptr;
}

}  // namespace odentra
