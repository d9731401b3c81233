/*
 * Prints a record as JSON and sets its numbers by name, both by walking ForEachField. The type of
 * a field picks its ToJson overload.
 */
#include "record_text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "platform/numbers.h"
#include "platform/text.h"
#include "record_fields.h"

namespace odentra::driver {
namespace {

template <typename T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

std::string Quoted(std::string_view utf8) {
    std::string json = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\' || (c >= 0 && c < ' ')) {
            std::array<char, sizeof "\\u0000"> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<uint8_t>(c));
            json += escape.data();
        } else {
            json += c;
        }
    }
    return json + '"';
}

// A file-system path, which need not be UTF-8.
std::string ToJson(const std::string& path) {
    return Quoted(IsValidUtf8(path) ? path : Cp1252ToUtf8(path));
}

template <size_t kLength>
std::string ToJson(const FixedText<kLength>& text) {
    return Quoted(Cp1252ToUtf8(text));
}

template <Number T>
std::string ToJson(T value) {
    // JSON has no infinity or NaN, so these become null.
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value) ? FormatGeneral(value, std::numeric_limits<T>::digits10)
                                    : "null";
    } else {
        // The cast lets enums, bool and character types print as numbers too.
        return std::to_string(static_cast<int64_t>(value));
    }
}

template <typename T, size_t kCount>
std::string ToJson(const std::array<T, kCount>& values) {
    std::string json;
    // The first element brings the bracket, later ones the comma.
    for (const T& value : values) json += (json.empty() ? "[" : ", ") + ToJson(value);
    return json + ']';
}

}  // namespace

std::string RecordToJson(SMOXImage& record) {
    std::string json;
    ForEachField(record, [&](std::string_view name, const auto& field) {
        json += (json.empty() ? "{" : ", ") + Quoted(name) + ": " + ToJson(field);
    });
    return json + '}';
}

bool SetField(SMOXImage& record, std::string_view name, int64_t value) {
    bool found = false;
    ForEachField(record, [&]<typename T>(std::string_view fieldName, T& field) {
        // Text and arrays are skipped, so their names count as not found.
        if constexpr (Number<T>) {
            if (fieldName != name) return;
            // The value is narrowed to the field's type: 300 in a uint8_t becomes 44.
            field = static_cast<T>(value);
            found = true;
        }
    });
    return found;
}

}  // namespace odentra::driver
