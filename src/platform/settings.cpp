#include "platform/settings.h"

#include <QSettings>
#include <QStringList>

#include "platform/folders.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

constexpr std::string_view kFolderName = "odentra";

// An integer stands for itself and anything else is text. The marks are for the texts that this
// would not bring back: those that look like an integer, and those that are not UTF-8.
constexpr std::string_view kTextMark = "text:";
constexpr std::string_view kBytesMark = "bytes:";

// A number may also be written without its sign bit in mind, as 4294967295 for -1.
std::optional<int32_t> ParseNumber(std::string_view text) {
    const auto number = ParseInteger(text);
    if (!number || *number < INT32_MIN || *number > UINT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*number);
}

SettingValue Decode(const std::string& stored) {
    if (const auto number = ParseNumber(stored)) return *number;
    if (stored.starts_with(kTextMark)) return stored.substr(kTextMark.size());
    if (stored.starts_with(kBytesMark)) {
        return QByteArray::fromHex(stored.c_str() + kBytesMark.size()).toStdString();
    }
    return stored;
}

std::string Encode(const SettingValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    const auto& text = std::get<std::string>(value);
    const QByteArray bytes = QByteArray::fromStdString(text);
    if (!bytes.isValidUtf8()) return std::string{kBytesMark} + bytes.toHex().toStdString();
    return Decode(text) == value ? text : std::string{kTextMark} + text;
}

QSettings OpenFile(SettingsPlace place) {
    return {QString::fromStdString(SettingsFile(place)), QSettings::IniFormat};
}

// The entry as the file spells it, or as the caller does when the file lacks it.
QString EntryName(const QSettings& file, std::string_view key, std::string_view name) {
    QString wanted =
        QString::fromStdString(std::string{key} + '/' + std::string{name}).replace('\\', '/');
    for (const QString& entry : file.allKeys()) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return entry;
    }
    return wanted;
}

}  // namespace

Path UserSettingsFolder() { return UserConfigFolder() / kFolderName; }

Path SettingsFile(SettingsPlace place) {
    if (place == SettingsPlace::User) return UserSettingsFolder() / "settings.ini";
    return SystemConfigFolder() / kFolderName /
           (place == SettingsPlace::Machine ? "machine.ini" : "defaults.ini");
}

std::optional<SettingValue> ReadSetting(SettingsPlace place, std::string_view key,
                                        std::string_view name) {
    if (!FileExists(SettingsFile(place))) return std::nullopt;
    const QSettings file = OpenFile(place);
    const QVariant stored = file.value(EntryName(file, key, name));
    if (file.status() != QSettings::NoError || !stored.isValid()) return std::nullopt;
    // Qt takes a hand-written text with commas for a list.
    return Decode(stored.toStringList().join(", ").toStdString());
}

bool WriteSetting(SettingsPlace place, std::string_view key, std::string_view name,
                  const SettingValue& value) {
    QSettings file = OpenFile(place);
    // Qt would keep a value that it cannot store, and answer later reads with it.
    if (!file.isWritable()) return false;
    file.setValue(EntryName(file, key, name), QString::fromStdString(Encode(value)));
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace odentra
