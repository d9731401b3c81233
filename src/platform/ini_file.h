#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file.h"

namespace odentra {

/// A hand-written INI file, read once. Unlike in the settings files, values have no types, lists
/// or escapes, and a line that makes no sense spoils no other.
class IniFile {
public:
    /// A file that cannot be read is empty.
    explicit IniFile(const Path& path);

    /// The first value of that name, without surrounding white space and quotes; it lives as long
    /// as the file object. Names are compared without case.
    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace odentra
