#pragma once

// The texts that stand for the bytes of a binary XML element.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace odentra {

/// RFC 2045 base64, on one line.
std::string EncodeBase64(ByteSpan bytes);

/// Skips white space; gives nothing for any other character outside the alphabet.
std::optional<Bytes> DecodeBase64(std::string_view text);

/// Two hexadecimal digits a byte, in either case. Skips white space; gives nothing for any other
/// character or an odd number of digits.
std::optional<Bytes> DecodeHex(std::string_view text);

}  // namespace odentra
