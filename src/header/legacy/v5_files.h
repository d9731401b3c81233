#pragma once

// Reading the TIFF and JPEG files of the family's version-5 software. Other programs call these
// functions by their plain names. None of them throws, and none keeps anything between calls.

#include <cstdint>
#include <span>

#include "header/legacy/legacy_status.h"
#include "platform/export.h"
#include "platform/file.h"

namespace odentra {

class CHeader;
class CHeaderBase;
struct SBasicPreviewInfo;

extern "C" {

/// Whether the file has a legacy name, or is a TIFF that reads as a legacy image.
ODENTRA_EXPORT bool V5Files_IsOldBelvixFile(const Path& path);

/// The layout, 1 to 6, of the full-mouth series that the name stands for; 0 for any other name.
ODENTRA_EXPORT int32_t V5Files_IsFMSFile(const Path& path);

/// Fills in the path, size, depth, sample count and type of a TIFF, or of one `page` of a series.
/// The caller sets the state first: `Preview` asks for the thumbnail, and becomes `Full` when the
/// file has none.
ODENTRA_EXPORT V5Status V5Files_ReadQZImageInformation(const Path& path, CHeaderBase& information,
                                                       int32_t page);

/// Fills a header that already holds what `V5Files_ReadQZImageInformation` gave and is of its
/// type's class (`CHeaderNsq` for a series), and the pixels unless their buffer is empty: rows
/// top-down without padding, colour as red, green, blue.
ODENTRA_EXPORT V5Status V5Files_ReadImage(const Path& path, CHeader& header, int32_t page,
                                          std::span<uint8_t> pixels);

/// What a thumbnail shows, for a file with a legacy name. Every failure is `NotLegacy`.
ODENTRA_EXPORT V5Status V5Files_ReadBasicPreviewInformation(const Path& path,
                                                            SBasicPreviewInfo& preview);

}  // extern "C"

}  // namespace odentra
