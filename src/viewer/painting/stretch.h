#pragma once

#include <QImage>

#include "platform/bitmap_view.h"
#include "platform/geometry.h"

namespace odentra {

/// Stretches `bitmap` over `target` by nearest neighbour, and writes the piece `part` of that into
/// the 32-bit image `canvas`. Both rectangles are in the canvas's pixels, and `part` lies within
/// the canvas and the target.
void StretchInto(QImage& canvas, const Rect& part, const Rect& target, const BitmapView& bitmap);

}  // namespace odentra
