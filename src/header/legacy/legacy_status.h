#pragma once

// The three sets of codes overlap as numbers, so each has its own type: `TiffStatus` for the
// container, `LegacyError` for the readers and `V5Status` for other programs.

#include <cstdint>

namespace odentra {

enum class TiffStatus : int32_t;

enum class LegacyError : int32_t {
    None = 0,
    CannotOpen = -111,
    ReadFailed = -112,
    ContainerFault = -113,
    NoDirectory = -116,
    ContainerState = -117,
    NotLegacy = -118,
    OutOfMemory = -120,
};

enum class V5Status : int32_t {
    Ok = 0,
    CannotOpen = 1,
    ReadFailed = 2,
    ContainerFault = 3,
    /// The full image, thumbnail or page that was asked for is missing.
    NoDirectory = 5,
    ContainerState = 6,
    /// Also for a header or a buffer that does not fit the file.
    NotLegacy = 7,
    OutOfMemory = 8,
};

// A code that has no counterpart keeps its number.
LegacyError ToLegacyError(TiffStatus status);
V5Status MapLegacyErrorCode(LegacyError error);

}  // namespace odentra
