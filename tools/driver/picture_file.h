#pragma once

#include "platform/bitmap_view.h"
#include "platform/file.h"

namespace odentra::driver {

/// Writes the colours that the bitmap shows: as a binary PGM when all are grey, else as a PPM.
bool WritePicture(const BitmapView& bitmap, const Path& path);

}  // namespace odentra::driver
