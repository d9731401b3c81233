#pragma once

// A version-5 file says what it holds by its name: a letter, a number, perhaps an A for an image
// that is already processed, and ".TIF" or ".JPG".

#include <cstdint>

#include "platform/file.h"

namespace odentra {

enum class LegacyKind : int32_t {
    None = 0,
    Sensor = 1,
    Series = 2,
    Camera = 3,
    Panoramic = 4,
    Grey = 5,
    Colour = 6,
};

enum class LegacyContainer { None, Tiff, Jpeg };

/// The container that the extension names, in any case.
LegacyContainer LegacyContainerOf(const Path& path);

bool IsLegacyFileName(const Path& path);

LegacyKind LegacyFileNameKind(char letter);

/// The kind of the name's first letter, whatever follows it. Old records are upgraded by this kind.
LegacyKind LegacyKindOfFirstLetter(const Path& path);

/// The kind of a legacy name; `None` for any other name.
LegacyKind LegacyKindOfName(const Path& path);

/// The layout, 1 to 6, of a legacy series name; 0 for any other name.
int LegacySeriesLayout(const Path& path);

}  // namespace odentra
