/*
 * Creates bitmaps held in a single memory block and copies, turns, mirrors, resizes and converts
 * them. The block holds the header, then a palette for indexed pictures only, then the padded
 * rows, and the accessors work out their addresses from the bit count in the header. New pictures
 * come from `DibCreate`, and the other operations fill its result. Failures come back as null or
 * false, and the accessors accept a null picture.
 */
#include "primitives/dib.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "primitives/reorient.h"
#include "primitives/resample.h"

namespace odentra {
namespace {

// Rounds a row up to whole groups of 4 bytes: 9 bytes of pixels give (9 + 3) / 4 * 4 = 12. The
// 64-bit arithmetic keeps a large width from overflowing.
constexpr int64_t RowStride(int width, int bitsPerPixel) {
    constexpr int64_t kAlignment = 4;
    return (int64_t{width} * (bitsPerPixel / 8) + kAlignment - 1) / kAlignment * kAlignment;
}

// `DibCreate` sizes the block with this offset and `DibLockBits` finds the rows with it, so the
// two cannot disagree.
constexpr size_t RowsOffset(int bitsPerPixel) {
    return sizeof(Dib) +
           (bitsPerPixel == kIndexedDibBits ? kPaletteSize * sizeof(PaletteEntry) : 0);
}

void FillGrey(std::span<PaletteEntry> palette) {
    for (size_t i = 0; i < palette.size(); ++i) {
        const auto level = static_cast<uint8_t>(i);
        palette[i] = {level, level, level};
    }
}

// A black picture with the depth and the palette of the model.
UniqueDib CreateLike(const Dib& model, Size size) {
    UniqueDib dib = DibCreate(size.width, size.height, model.biBitCount);
    // Needs no check of its own: with a null `dib`, or a depth without a palette, the copy does
    // nothing and returns false.
    DibCopyPalette(dib.get(), &model);
    return dib;
}

UniqueDib Reoriented(const Dib* dib, Reorientation how) {
    if (dib == nullptr) return nullptr;
    UniqueDib result = CreateLike(*dib, ReorientedSize({dib->biWidth, dib->biHeight}, how));
    if (!result) return nullptr;
    // The element type decides what is moved: colour pixels must travel whole, or their channels
    // would be torn apart.
    if (dib->biBitCount == kIndexedDibBits) {
        Reorient(DibRows<uint8_t>(*dib), DibRows<uint8_t>(*result), how);
    } else {
        Reorient(DibRows<ColourPixel>(*dib), DibRows<ColourPixel>(*result), how);
    }
    return result;
}

}  // namespace

// Frees header, palette and rows together, since they share one block.
void DibFree(Dib* dib) { FreeGlobalBlock(dib); }

UniqueDib DibCreate(int width, int height, int bitsPerPixel) {
    if (bitsPerPixel != kIndexedDibBits && bitsPerPixel != kColourDibBits) return nullptr;
    const auto rowBytes = CheckedProduct({RowStride(width, bitsPerPixel), height});
    // The width needs its own test because rounding can hide a negative one: at one byte per
    // pixel, -1 gives a stride of (-1 + 3) / 4 * 4 = 0.
    if (width < 0 || !rowBytes) return nullptr;
    GlobalBlock block = AllocGlobalBlock(RowsOffset(bitsPerPixel) + *rowBytes);
    if (!block) return nullptr;

    // The header is constructed at the start of the block, and `Release` passes ownership to the
    // returned pointer, so the block is not freed twice.
    UniqueDib dib{new (block.Release()) Dib{.biSize = sizeof(Dib),
                                            .biWidth = width,
                                            .biHeight = height,
                                            .biPlanes = 1,
                                            .biBitCount = static_cast<uint16_t>(bitsPerPixel),
                                            .biCompression = DibCompression::None,
                                            .biSizeImage = static_cast<uint32_t>(*rowBytes)}};
    // Does nothing for colour pictures, whose palette span is empty.
    FillGrey(DibPalette(dib.get()));
    return dib;
}

uint8_t* DibLockBits(Dib* dib) {
    return dib ? reinterpret_cast<uint8_t*>(dib) + RowsOffset(dib->biBitCount) : nullptr;
}

// The cast is harmless, as the other overload only computes an address and writes nothing.
const uint8_t* DibLockBits(const Dib* dib) { return DibLockBits(const_cast<Dib*>(dib)); }

// The 0 for a null picture matches no supported depth, so `DibPalette` and `DibToSImage` need no
// null test of their own.
int DibGetBitCount(const Dib* dib) { return dib ? dib->biBitCount : 0; }

int DibGetStride(const Dib* dib) {
    return dib ? static_cast<int>(RowStride(dib->biWidth, dib->biBitCount)) : 0;
}

std::optional<Size> DibGetSize(const Dib* dib) {
    if (dib == nullptr) return std::nullopt;
    return Size{dib->biWidth, dib->biHeight};
}

std::span<PaletteEntry> DibPalette(Dib* dib) {
    if (DibGetBitCount(dib) != kIndexedDibBits) return {};
    // `dib + 1` is the first byte after the header, where the palette begins.
    return {reinterpret_cast<PaletteEntry*>(dib + 1), kPaletteSize};
}

std::span<const PaletteEntry> DibPalette(const Dib* dib) {
    return DibPalette(const_cast<Dib*>(dib));
}

// The view borrows the rows and the palette, so it must not outlive `dib`.
BitmapView DibView(const Dib& dib) {
    const auto rows = DibRows<uint8_t>(dib);
    return {dib.biWidth, dib.biHeight, dib.biBitCount, rows.topRow, rows.stride, DibPalette(&dib)};
}

bool DibCopyPalette(Dib* target, const Dib* source) {
    if (DibPalette(target).empty() || DibPalette(source).empty()) return false;
    std::ranges::copy(DibPalette(source), DibPalette(target).begin());
    return true;
}

UniqueDib DibDuplicate(const Dib* dib) { return dib ? DibFromBitmap(DibView(*dib)) : nullptr; }

UniqueDib DibRotate(const Dib* dib, int degrees) {
    // No turn still yields a new picture that the caller owns, not the original.
    if (degrees == 0) return DibDuplicate(dib);
    const auto turn = TurnBy(degrees);
    return turn ? Reoriented(dib, *turn) : nullptr;
}

UniqueDib DibMirror(const Dib* dib) { return Reoriented(dib, Reorientation::Mirror); }

UniqueDib DibFromBitmap(const BitmapView& bitmap, DibCompression compression) {
    if (compression != DibCompression::None || bitmap.topRow == nullptr) return nullptr;
    UniqueDib dib = DibCreate(bitmap.width, bitmap.height, bitmap.bitsPerPixel);
    if (!dib) return nullptr;

    const auto palette = DibPalette(dib.get());
    // A palette shorter than the target's leaves the remaining entries at the greys set by
    // `DibCreate`, and a longer one is cut. Colour pictures copy nothing.
    std::copy_n(bitmap.palette.begin(), std::min(bitmap.palette.size(), palette.size()),
                palette.begin());
    const auto rows = DibRows<uint8_t>(*dib);
    // Counts pixel bytes without padding. Rows are copied one at a time because the source may
    // have another stride or row order.
    const size_t rowBytes = static_cast<size_t>(bitmap.width) * (bitmap.bitsPerPixel / 8);
    for (int y = 0; y < bitmap.height; ++y) std::memcpy(rows.Row(y), bitmap.Row(y), rowBytes);
    return dib;
}

bool DibToSImage(const Dib* dib, SImage& image) {
    const int depth = DibGetBitCount(dib);
    if (depth != kIndexedDibBits && depth != kColourDibBits) return false;
    // The result is built apart and moved into `image` at the end, so a failure leaves the
    // caller's image as it was.
    auto result = SImageCreate(dib->biWidth, dib->biHeight, depth / 8, 8);
    if (!result) return false;

    if (depth == kColourDibBits) {
        CopyExchangingRedAndBlue(DibRows<ColourPixel>(*dib), result->View<ColourPixel>());
    } else {
        Reorient(DibRows<uint8_t>(*dib).UpsideDown(), result->View<uint8_t>(), Reorientation::Flip);
    }
    image = std::move(*result);
    return true;
}

UniqueDib DibResizeTo380x480(const Dib* dib, int sourceWidth, int sourceHeight) {
    constexpr Size kSize{380, 480};
    // The part to be scaled starts at the first stored row and column and must fit inside the
    // picture, or the resampling would read past its rows.
    if (dib == nullptr || sourceWidth > dib->biWidth || sourceHeight > dib->biHeight) {
        return nullptr;
    }
    UniqueDib result = CreateLike(*dib, kSize);
    if (!result) return nullptr;

    // Both areas start at the first stored row and use the stored row order, so the picture keeps
    // its orientation. Width and height are scaled independently to fill the fixed size.
    const PixelArea<uint8_t> target{DibLockBits(result.get()), DibGetStride(result.get()),
                                    Rect::At({}, kSize)};
    const PixelArea<const uint8_t> source{
        DibLockBits(dib), DibGetStride(dib), {0, 0, sourceWidth, sourceHeight}};
    return ResampleNearest(target, source, dib->biBitCount) ? std::move(result) : nullptr;
}

// `target` must be at least as large as `source`, whose size alone drives the loops. Each pixel is
// built as a new value before it is stored, so both views may refer to the same pixels.
void CopyExchangingRedAndBlue(ImageView<const ColourPixel> source, ImageView<ColourPixel> target) {
    for (int y = 0; y < source.height; ++y) {
        std::transform(source.Row(y), source.Row(y) + source.width, target.Row(y),
                       [](const ColourPixel& p) {
                           return ColourPixel{p[2], p[1], p[0]};
                       });
    }
}

}  // namespace odentra
