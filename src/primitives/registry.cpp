#include "primitives/registry.h"

#include <algorithm>

#include "platform/text.h"

namespace odentra {
namespace {

RegistryValue<std::string> DefaultText(std::string_view fallback, size_t room) {
    return {std::string{fallback.substr(0, room == 0 ? 0 : room - 1)}, false};
}

RegistryValue<int32_t> FindNumber(std::string_view key, std::string_view name, int32_t fallback) {
    for (const SettingsPlace place : kSettingsLookupOrder) {
        const auto stored = ReadSetting(place, key, name);
        if (const auto* number = stored ? std::get_if<int32_t>(&*stored) : nullptr) {
            return {*number, true};
        }
    }
    return {fallback, false};
}

}  // namespace

RegistryValue<std::string> ReadRegistryString(std::string_view key, std::string_view name,
                                              std::string_view fallback, size_t room) {
    for (const SettingsPlace place : kSettingsLookupOrder) {
        const auto stored = ReadSetting(place, key, name);
        const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
        if (text != nullptr && text->size() < room) return {*text, true};
    }
    return DefaultText(fallback, room);
}

RegistryValue<int32_t> ReadRegistryDword(std::string_view key, std::string_view name,
                                         int32_t fallback, int32_t lower, int32_t upper) {
    auto setting = FindNumber(key, name, fallback);
    if (lower != kNoBound) setting.value = std::max(setting.value, lower);
    if (upper != kNoBound) setting.value = std::min(setting.value, upper);
    return setting;
}

bool WriteRegistryString(std::string_view key, std::string_view name, std::string_view text) {
    return CRegistryKey{key, CRegistryKey::Mode::Write}.SetString(name, text);
}

CRegistryKey::CRegistryKey(std::string_view key, Mode mode) : key_{key}, mode_{mode} {}

CRegistryKey CRegistryKey::OpenLocalMachine(std::string_view key, Mode mode) {
    return OpenIn(std::span{kSettingsLookupOrder}.last(1), key, mode);
}

CRegistryKey CRegistryKey::OpenCurrentUser(std::string_view key, Mode mode) {
    return OpenIn(std::span{kSettingsLookupOrder}.first(1), key, mode);
}

CRegistryKey CRegistryKey::OpenIn(std::span<const SettingsPlace> places, std::string_view key,
                                  Mode mode) {
    constexpr std::string_view kRoot = "Software\\";
    if (StartsWithIgnoringCase(key, kRoot)) key.remove_prefix(kRoot.size());
    CRegistryKey opened{key, mode};
    opened.places_ = places;
    return opened;
}

RegistryValue<std::string> CRegistryKey::QueryString(std::string_view name,
                                                     std::string_view fallback, size_t room) const {
    if (mode_ != Mode::Read) return DefaultText(fallback, room);
    for (const SettingsPlace place : places_) {
        const auto stored = ReadSetting(place, key_, name);
        if (!stored) continue;
        const auto* text = std::get_if<std::string>(&*stored);
        if (text == nullptr) break;
        if (text->size() < room) return {*text, true};
    }
    return DefaultText(fallback, room);
}

bool CRegistryKey::SetString(std::string_view name, std::string_view text) const {
    return mode_ == Mode::Write && WriteSetting(places_.front(), key_, name, std::string{text});
}

}  // namespace odentra
