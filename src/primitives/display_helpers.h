#pragma once

// Two small answers that both the viewer and the annotations need.

#include "platform/geometry.h"
#include "platform/text.h"

namespace odentra {

/// The box narrowed to the image's shape. The height follows the rounded width, and so can come out
/// a pixel above the box's.
Size FitSizeToAspectRatio(Size box, Size image);

/// The script that a font is asked for.
enum class FontCharset {
    Ansi = 0,
    ShiftJis = 128,
    Greek = 161,
    Turkish = 162,
    Hebrew = 177,
    Arabic = 178,
    Baltic = 186,
    Russian = 204,
    Thai = 222,
    EastEuropean = 238,
};

FontCharset GetCharsetFromCodePage(int codePage = kCodePage);

}  // namespace odentra
