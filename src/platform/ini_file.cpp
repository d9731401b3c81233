#include "platform/ini_file.h"

#include "platform/text.h"

namespace odentra {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Name(std::string_view text) { return ToLower(Trim(text, kWhiteSpace)); }

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == text.back() &&
                        (text.front() == '"' || text.front() == '\'');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

IniFile::IniFile(const Path& path) {
    const Bytes bytes = ReadWholeFile(path).value_or(Bytes{});
    std::string_view text = AsText(bytes);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::string section;
    for (std::string_view line : Split(text, '\n')) {
        line = Trim(line, kWhiteSpace);
        const size_t equals = line.find('=');
        if (line.starts_with('[')) {
            section = Name(line.substr(1, line.find(']') - 1));
        } else if (!line.starts_with(';') && equals != std::string_view::npos) {
            values_.try_emplace({section, Name(line.substr(0, equals))},
                                Unquoted(TrimLeft(line.substr(equals + 1), kWhiteSpace)));
        }
    }
}

std::optional<std::string_view> IniFile::Value(std::string_view section,
                                               std::string_view key) const {
    const auto found = values_.find({Name(section), Name(key)});
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

}  // namespace odentra
