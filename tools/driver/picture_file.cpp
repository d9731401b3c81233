/*
 * Writes a bitmap as a binary PGM or PPM. The colours are examined first, since the header has to
 * say which of the two follows; then the rows are converted and written in bands through one
 * buffer.
 */
#include "picture_file.h"

#include <algorithm>
#include <string>

#include "primitives/dib.h"

namespace odentra::driver {
namespace {

bool IsGrey(PaletteEntry colour) {
    return colour.red == colour.green && colour.green == colour.blue;
}

PaletteEntry ColourAt(const BitmapView& bitmap, int x, int y) {
    if (bitmap.bitsPerPixel == kIndexedDibBits) return bitmap.palette[bitmap.Row(y)[x]];
    const uint8_t* pixel = bitmap.Row(y) + x * sizeof(ColourPixel);
    return {pixel[0], pixel[1], pixel[2]};
}

bool IsAllGrey(const BitmapView& bitmap) {
    // A wholly grey palette settles it without a look at the pixels. A coloured entry that no
    // pixel uses must not force a PPM, so otherwise the pixels decide.
    if (bitmap.bitsPerPixel == kIndexedDibBits && std::ranges::all_of(bitmap.palette, IsGrey)) {
        return true;
    }
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (!IsGrey(ColourAt(bitmap, x, y))) return false;
        }
    }
    return true;
}

// The bitmap comes by value, so that the compiler knows that no write to the row changes it.
void FillGreyRow(BitmapView bitmap, int y, uint8_t* row) {
    // In a grey colour the three parts are equal, so one of them is enough.
    for (int x = 0; x < bitmap.width; ++x) row[x] = ColourAt(bitmap, x, y).green;
}

void FillColourRow(BitmapView bitmap, int y, uint8_t* row) {
    for (int x = 0; x < bitmap.width; ++x) {
        const PaletteEntry colour = ColourAt(bitmap, x, y);
        *row++ = colour.red;
        *row++ = colour.green;
        *row++ = colour.blue;
    }
}

}  // namespace

bool WritePicture(const BitmapView& bitmap, const Path& path) {
    constexpr int kRowsPerWrite = 64;
    const bool grey = IsAllGrey(bitmap);
    const std::string head = (grey ? "P5\n" : "P6\n") + std::to_string(bitmap.width) + ' ' +
                             std::to_string(bitmap.height) + "\n255\n";

    File file;
    if (file.Open(path, File::Mode::Create) != File::OpenResult::Opened ||
        !file.Write(AsBytes(head))) {
        return false;
    }
    const size_t rowBytes =
        static_cast<size_t>(bitmap.width) * (grey ? kGreySamples : kColourSamples);
    Bytes band(rowBytes * kRowsPerWrite);
    for (int top = 0; top < bitmap.height; top += kRowsPerWrite) {
        // The last band may be short: 150 rows go out as 64, 64 and 22.
        const int rows = std::min(kRowsPerWrite, bitmap.height - top);
        for (int i = 0; i < rows; ++i) {
            (grey ? FillGreyRow : FillColourRow)(bitmap, top + i, &band[i * rowBytes]);
        }
        if (!file.Write(ByteSpan{band}.first(rows * rowBytes))) return false;
    }
    // A write error may show up only on closing, so that result counts too.
    return file.Close();
}

}  // namespace odentra::driver
