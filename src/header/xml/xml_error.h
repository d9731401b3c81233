#pragma once

#include <cstdint>
#include <string>

namespace odentra {

/// Why an XML operation failed. A file that is not well formed gives the parser's own number.
enum class XmlError : int32_t {
    None = 0,
    Unknown = 1,
    EmptyPath = 160,
    CannotWrite = 1546,
    CannotRead = 1549,
    WrongType = 1629,  ///< The wrong root element, or a value that is not binary.
    NotAnElement = 1804,
    BadArgument = 1900,  ///< A name, comment, XPath or node that cannot be used.
    CannotTransform = 1901,
};

/// One line about `code`; `GetUnknownErrorText()` for a code without a text.
std::string GetErrorText(XmlError code);
std::string GetUnknownErrorText();

}  // namespace odentra
