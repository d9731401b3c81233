#pragma once

// Metadata is kept as code page 1252 bytes and converted for display only. Case rules are those of
// ASCII, whatever the locale.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace odentra {

/// The code page of all metadata texts.
inline constexpr int kCodePage = 1252;

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string Cp1252ToUtf8(std::string_view text);

/// A character that the code page lacks becomes "?".
std::string Utf8ToCp1252(std::string_view text);

bool IsValidUtf8(std::string_view text);

/// A decoder of one character set into the code page, opened once and used for value after value:
/// each value is read afresh, whatever the one before it left unfinished. It owns its converter of
/// the C library and its buffer; one thread uses it at a time.
///
/// A byte that the set does not define becomes one "?", and so does a character that the code page
/// lacks or a control character of 80H to 9FH. Where each character takes `characterSize` bytes, a
/// character that the set does not define becomes one "?" as a whole, and the next one is read
/// after it.
class TextDecoder {
public:
    /// The set that the C library's iconv names `name`.
    explicit TextDecoder(const char* name);
    ~TextDecoder();
    TextDecoder(TextDecoder&&) noexcept;
    TextDecoder& operator=(TextDecoder&&) noexcept;

    /// False when there is no such decoder; it then decodes nothing.
    bool IsOpen() const;

    /// Appends `bytes` decoded to `text`; false, with `text` as it was, when it is not open.
    bool AppendDecoded(std::string_view bytes, std::string& text, size_t characterSize = 1);

private:
    struct Converter;
    std::unique_ptr<Converter> converter_;
};

/// `bytes` decoded by a decoder opened for them alone. Nothing when there is no such decoder.
std::optional<std::string> DecodeToCp1252(std::string_view bytes, const char* decoder,
                                          size_t characterSize = 1);

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);

std::string_view TrimLeft(std::string_view text, std::string_view characters = " ");
std::string_view TrimRight(std::string_view text, std::string_view characters = " ");
std::string_view Trim(std::string_view text, std::string_view characters = " ");

/// The pieces between the separators, empty ones included: n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace odentra
