#pragma once

// The words with which Secondary Capture Device ID says where a scanned image came from.

#include <string_view>

#include "header/headers.h"

namespace odentra {

/// Empty for `None` and for an unknown source.
std::string_view GetScanSourceText(ScanSource source);

/// The source with this text, whatever its case, or `None`.
ScanSource GetScanSourceOfText(std::string_view text);

}  // namespace odentra
