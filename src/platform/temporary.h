#pragma once

// Scratch files and folders: newly made under a name that nobody can guess, for the owner only, and
// removed with their object.

#include <memory>
#include <string_view>

#include "platform/file.h"

namespace odentra {

class TemporaryFolder {
public:
    /// Below `parent`, or below the system's temporary folder when that is empty.
    explicit TemporaryFolder(const Path& parent = {});

    /// False when the folder could not be made.
    explicit operator bool() const { return !path_.empty(); }
    const Path& GetPath() const { return path_; }

private:
    std::shared_ptr<void> remover_;
    Path path_;
};

/// An empty, closed file in the system's temporary folder.
class TemporaryFile {
public:
    /// `extension` includes its dot.
    explicit TemporaryFile(std::string_view extension = {});

    /// False when the file could not be made.
    explicit operator bool() const { return !path_.empty(); }
    const Path& GetPath() const { return path_; }

private:
    std::shared_ptr<void> remover_;
    Path path_;
};

}  // namespace odentra
