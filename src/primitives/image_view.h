#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/geometry.h"

namespace odentra {

/// The three bytes of a colour pixel, in whatever order their image keeps them.
using ColourPixel = std::array<uint8_t, 3>;

/// Rows of pixels that belong to somebody else. Row 0 is the top row.
template <typename T>
struct ImageView {
    T* topRow = nullptr;
    int width = 0;
    int height = 0;
    /// Bytes from one row to the row below it; negative when the rows are stored bottom-up.
    ptrdiff_t stride = static_cast<ptrdiff_t>(width) * static_cast<ptrdiff_t>(sizeof(T));

    T* Row(int y) const {
        using Byte = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(topRow) + y * stride);
    }

    Size Extent() const { return {width, height}; }

    /// The same pixels with the rows in reverse order.
    ImageView UpsideDown() const {
        return {height > 0 ? Row(height - 1) : topRow, width, height, -stride};
    }

    /// The pixels of a rectangle that lies inside the image.
    ImageView Cropped(const Rect& area) const {
        return {Row(area.top) + area.left, area.Width(), area.Height(), stride};
    }

    operator ImageView<const T>() const requires(!std::is_const_v<T>) {
        return {topRow, width, height, stride};
    }
};

}  // namespace odentra
