#pragma once

// The three settings files. A key is a path with backslashes, such as "BELVIX\QZ\Path"; keys and
// value names ignore case. docs/settings.md describes the files.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/file.h"

namespace odentra {

enum class SettingsPlace { User, UsersDefault, Machine };

inline constexpr std::array kSettingsLookupOrder{SettingsPlace::User, SettingsPlace::UsersDefault,
                                                 SettingsPlace::Machine};

using SettingValue = std::variant<std::string, int32_t>;

/// The user's own folder for settings and parameter files.
Path UserSettingsFolder();

Path SettingsFile(SettingsPlace place);

/// None when the value is missing or the file is damaged.
std::optional<SettingValue> ReadSetting(SettingsPlace place, std::string_view key,
                                        std::string_view name);

/// Replaces the file atomically. False when it cannot be written.
bool WriteSetting(SettingsPlace place, std::string_view key, std::string_view name,
                  const SettingValue& value);

}  // namespace odentra
