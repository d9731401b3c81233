#pragma once

#include <memory>
#include <string_view>

namespace odentra {

/// A library loaded at run time. It is unloaded with its last copy.
class SharedLibrary {
public:
    /// Looks for the file name, ignoring case, in the program's own folder, then on the system's
    /// library path; never in the current folder. An absolute path is taken as it is.
    static SharedLibrary Load(std::string_view name);

    explicit operator bool() const { return library_ != nullptr; }

    /// The function of that name, or null. `Function` is a function type such as `int(int)`.
    template <typename Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindAddress(name));
    }

private:
    struct Loaded;
    using Address = void (*)();

    Address FindAddress(const char* name) const;

    std::shared_ptr<Loaded> library_;
};

}  // namespace odentra
