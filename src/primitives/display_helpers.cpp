/*
 * Computes the size at which an image fits a box, and maps code pages to font character sets.
 */
#include "primitives/display_helpers.h"

#include "platform/numbers.h"

namespace odentra {

Size FitSizeToAspectRatio(Size box, Size image) {
    const double fullHeightWidth =
        image.height != 0 ? static_cast<double>(box.height) * image.width / image.height
                          : image.width;
    // A box narrower than the full-height width keeps its own width: for a 100 x 100 box and a 3 x
    // 2 image, 150 is too wide, so the result is 100 x 67.
    if (box.width >= fullHeightWidth) box.width = RoundHalfUp(fullHeightWidth);
    if (image.width != 0) {
        box.height = RoundHalfUp(static_cast<double>(box.width) * image.height / image.width);
    }
    return box;
}

FontCharset GetCharsetFromCodePage(int codePage) {
    switch (codePage) {
        case 874: return FontCharset::Thai;
        case 932: return FontCharset::ShiftJis;
        case 1250: return FontCharset::EastEuropean;
        case 1251: return FontCharset::Russian;
        case 1253: return FontCharset::Greek;
        case 1254: return FontCharset::Turkish;
        case 1255: return FontCharset::Hebrew;
        case 1256: return FontCharset::Arabic;
        case 1257: return FontCharset::Baltic;
        default: return FontCharset::Ansi;
    }
}

}  // namespace odentra
