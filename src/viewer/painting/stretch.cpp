/*
 * Scales an 8-bit or 24-bit bitmap into a 32-bit canvas by picking one source pixel for each
 * target pixel. StretchInto turns the bitmap's depth into a function that reads one colour, and
 * StretchRows fills the rows of the wanted piece with it. Bitmaps of another depth leave the
 * canvas as it was.
 */
#include "viewer/painting/stretch.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace odentra {
namespace {

// The source pixel under the middle of a target pixel.
int SourceIndex(int index, int targetCount, int sourceCount) {
    // Counts in half pixels, so no fraction is needed: 4 source pixels over 2 target pixels give 1
    // * 4 / 4 = 1 and 3 * 4 / 4 = 3.
    return static_cast<int>((2 * int64_t{index} + 1) * sourceCount / (2 * int64_t{targetCount}));
}

template <class ColourAt>
void StretchRows(QImage& canvas, const Rect& part, const Rect& target, const BitmapView& bitmap,
                 ColourAt colourAt) {
    std::vector<int> offsets;
    for (int x = part.left; x < part.right; ++x) {
        const int column = SourceIndex(x - target.left, target.Width(), bitmap.width);
        // Columns count from the target's edge, not from the part's, so a clipped piece shows the
        // same pixels as the whole.
        offsets.push_back(column * (bitmap.bitsPerPixel / 8));
    }
    const uint8_t* lastSource = nullptr;
    const QRgb* lastRow = nullptr;
    for (int y = part.top; y < part.bottom; ++y) {
        const uint8_t* source =
            bitmap.Row(SourceIndex(y - target.top, target.Height(), bitmap.height));
        QRgb* row = reinterpret_cast<QRgb*>(canvas.scanLine(y)) + part.left;
        // Enlarging repeats source rows, and a finished row is cheaper to copy than to convert
        // again.
        if (source == lastSource) {
            std::copy_n(lastRow, offsets.size(), row);
        } else {
            std::transform(offsets.begin(), offsets.end(), row,
                           [&](int offset) { return colourAt(source + offset); });
        }
        lastSource = source;
        lastRow = row;
    }
}

}  // namespace

void StretchInto(QImage& canvas, const Rect& part, const Rect& target, const BitmapView& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return;
    if (bitmap.bitsPerPixel == 24) {
        StretchRows(canvas, part, target, bitmap,
                    [](const uint8_t* pixel) { return qRgb(pixel[2], pixel[1], pixel[0]); });
    } else if (bitmap.bitsPerPixel == 8) {
        std::array<QRgb, kPaletteSize> colours;
        for (size_t i = 0; i < colours.size(); ++i) {
            const PaletteEntry entry =
                i < bitmap.palette.size() ? bitmap.palette[i] : PaletteEntry{};
            colours[i] = qRgb(entry.red, entry.green, entry.blue);
        }
        StretchRows(canvas, part, target, bitmap,
                    [&](const uint8_t* pixel) { return colours[*pixel]; });
    }
}

}  // namespace odentra
