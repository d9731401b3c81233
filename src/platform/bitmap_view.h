#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace odentra {

/// One colour of a palette, in the byte order of a display bitmap.
struct PaletteEntry {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;

    bool operator==(const PaletteEntry&) const = default;
};

inline constexpr int kPaletteSize = 256;

/// A picture as the screen and the printer take it. It owns nothing.
struct BitmapView {
    int width = 0;
    int height = 0;
    /// 8: indexes into `palette`. 24: blue, green, red.
    int bitsPerPixel = 0;
    const uint8_t* topRow = nullptr;
    /// Bytes from one row to the row below it; negative when the rows are stored bottom-up.
    ptrdiff_t stride = 0;
    std::span<const PaletteEntry> palette;

    const uint8_t* Row(int y) const { return topRow + y * stride; }
};

}  // namespace odentra
