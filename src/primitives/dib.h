#pragma once

// The display bitmap (DIB), the engine's finished picture. Every function here takes a null handle
// and then gives its failure result.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/bitmap_view.h"
#include "platform/geometry.h"
#include "primitives/image_view.h"
#include "primitives/raw_image.h"

namespace odentra {

inline constexpr int kIndexedDibBits = 8;
inline constexpr int kColourDibBits = 24;

enum class DibCompression : uint32_t { None = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3 };

/// The head of a DIB's block, and so its handle. Behind it lie 256 palette entries (8 bits only)
/// and the rows: bottom-up, each padded to four bytes, colour as blue, green, red.
struct Dib {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    DibCompression biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
static_assert(sizeof(Dib) == 40);

void DibFree(Dib* dib);

struct DibDeleter {
    void operator()(Dib* dib) const { DibFree(dib); }
};
using UniqueDib = std::unique_ptr<Dib, DibDeleter>;

/// A black picture of 8 bits (with a grey palette) or 24; null for any other depth.
UniqueDib DibCreate(int width, int height, int bitsPerPixel);

/// The first stored row, which is the bottom one.
uint8_t* DibLockBits(Dib* dib);
const uint8_t* DibLockBits(const Dib* dib);

/// Ends the use of `DibLockBits`. A block never moves, so there is nothing to undo.
inline void DibUnlock(const Dib* /*dib*/) {}

int DibGetBitCount(const Dib* dib);
int DibGetStride(const Dib* dib);
std::optional<Size> DibGetSize(const Dib* dib);

/// Empty unless the DIB has 8 bits.
std::span<PaletteEntry> DibPalette(Dib* dib);
std::span<const PaletteEntry> DibPalette(const Dib* dib);

/// The rows from the top down. `Pixel` is `uint8_t` for 8 bits and `ColourPixel` for 24.
template <typename Pixel>
ImageView<Pixel> DibRows(Dib& dib) {
    auto* bottomRow = reinterpret_cast<Pixel*>(DibLockBits(&dib));
    return ImageView<Pixel>{bottomRow, dib.biWidth, dib.biHeight, DibGetStride(&dib)}.UpsideDown();
}

template <typename Pixel>
ImageView<const Pixel> DibRows(const Dib& dib) {
    return DibRows<Pixel>(const_cast<Dib&>(dib));
}

/// The picture as a device context takes it.
BitmapView DibView(const Dib& dib);

/// False unless both have 8 bits.
bool DibCopyPalette(Dib* target, const Dib* source);

UniqueDib DibDuplicate(const Dib* dib);

/// A copy turned clockwise by 0, 90, 180 or 270 degrees; null for any other angle.
UniqueDib DibRotate(const Dib* dib, int degrees);

/// A copy with left and right exchanged.
UniqueDib DibMirror(const Dib* dib);

/// A copy of the bitmap, with the bitmap's own palette. Only `DibCompression::None` can be made.
UniqueDib DibFromBitmap(const BitmapView& bitmap,
                        DibCompression compression = DibCompression::None);

/// Fills the image with 8-bit samples. Palette indexes are taken as grey values.
bool DibToSImage(const Dib* dib, SImage& image);

/// The same, and frees the DIB.
inline bool DibToSImage(UniqueDib dib, SImage& image) { return DibToSImage(dib.get(), image); }

/// The first `sourceWidth` x `sourceHeight` stored pixels stretched to 380 x 480; null when the DIB
/// is smaller than that.
UniqueDib DibResizeTo380x480(const Dib* dib, int sourceWidth, int sourceHeight);

/// Copies colour pixels between a DIB and a raw image of the same size, whose byte orders differ.
void CopyExchangingRedAndBlue(ImageView<const ColourPixel> source, ImageView<ColourPixel> target);

}  // namespace odentra
