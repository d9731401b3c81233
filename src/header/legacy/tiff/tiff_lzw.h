#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/bytes.h"

namespace odentra {

/// Decodes a TIFF 6.0 LZW strip until it ends or `out` is full. Returns the number of bytes
/// written, or nothing when the strip uses a code that it has not defined.
std::optional<size_t> DecodeTiffLzw(ByteSpan strip, std::span<uint8_t> out);

}  // namespace odentra
