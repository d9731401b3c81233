#pragma once

// The lookup rule that all settings share: the user's value, else the users' default, else the
// machine's. Only the user's place is ever written.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/settings.h"

namespace odentra {

/// A setting as read: the stored value, or the caller's default when `found` is false.
template <typename T>
struct RegistryValue {
    T value;
    bool found;
};

/// As a bound of `ReadRegistryDword`: no bound on that side.
inline constexpr int32_t kNoBound = -100000;

/// As the room of a text: any length.
inline constexpr size_t kAnyLength = std::string::npos;

/// The first text of that name. `room` counts a terminator: a stored text that does not fit is
/// passed over, and the default is cut to fit.
RegistryValue<std::string> ReadRegistryString(std::string_view key, std::string_view name,
                                              std::string_view fallback = {},
                                              size_t room = kAnyLength);

/// The first number of that name. The bounds apply to the default too, the upper one last.
RegistryValue<int32_t> ReadRegistryDword(std::string_view key, std::string_view name,
                                         int32_t fallback, int32_t lower = kNoBound,
                                         int32_t upper = kNoBound);

bool WriteRegistryString(std::string_view key, std::string_view name, std::string_view text);

/// One key, open for reading or for writing several texts.
class CRegistryKey {
public:
    enum class Mode { Closed = 0, Read = 1, Write = 2 };

    CRegistryKey(std::string_view key, Mode mode);

    /// The key in the machine's place alone. A leading "Software\" is dropped.
    static CRegistryKey OpenLocalMachine(std::string_view key, Mode mode);

    /// The key in the user's place alone. A leading "Software\" is dropped.
    static CRegistryKey OpenCurrentUser(std::string_view key, Mode mode);

    /// Unlike `ReadRegistryString`, the search ends at the first value of that name, also when that
    /// is a number.
    RegistryValue<std::string> QueryString(std::string_view name, std::string_view fallback = {},
                                           size_t room = kAnyLength) const;

    bool SetString(std::string_view name, std::string_view text) const;

    void Close() { mode_ = Mode::Closed; }

private:
    static CRegistryKey OpenIn(std::span<const SettingsPlace> places, std::string_view key,
                               Mode mode);

    std::string key_;
    Mode mode_;
    std::span<const SettingsPlace> places_ = kSettingsLookupOrder;
};

}  // namespace odentra
