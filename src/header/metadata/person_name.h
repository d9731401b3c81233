#pragma once

#include <string>
#include <string_view>

namespace odentra {

/// The five components of a person's name, in DICOM order.
struct NameComponents {
    std::string family{};
    std::string given{};
    std::string middle{};
    std::string prefix{};
    std::string suffix{};

    bool operator==(const NameComponents&) const = default;
};

/// A person's name in the DICOM form, whole and split at its "^".
struct SPersonName {
    std::string text;
    NameComponents components;

    void Clear() { *this = {}; }
    /// Stores the first 65 characters and splits them.
    void SetText(std::string_view wholeName);
    /// Fills the components from `text`: at most five, of at most 64 characters each.
    void Split();
    const NameComponents& GetComponents() const { return components; }
};

}  // namespace odentra
