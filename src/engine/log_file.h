#pragma once

// The engine's diagnostic logs. They know their places but write nothing, since a log line could
// name a patient.

#include <string_view>

#include "platform/file.h"

namespace odentra {

class CDumpFile {
public:
    /// A log of the acquisition side.
    explicit CDumpFile(std::string_view name);

    const Path& GetPath() const { return path_; }
    void Write(std::string_view /*line*/) const {}

protected:
    CDumpFile() = default;

    Path path_;
};

/// The engine's own log. Making it makes the folder that the family's programs share.
class CDumpMOXSDK : public CDumpFile {
public:
    CDumpMOXSDK();
};

/// Makes the folder with the user's ordinary permissions. A failure is of no consequence.
void CreateSharedDirectory(const Path& folder);

}  // namespace odentra
