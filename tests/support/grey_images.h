#pragma once

// Builders of small grey images, and their pixels in a form that prints well.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "primitives/images/grey_image.h"

namespace odentra::test {

/// Rows of levels, the top one first.
using Levels = std::vector<std::vector<int64_t>>;

inline Levels FlatLevels(int rows, int columns, int64_t level) {
    return Levels(rows, std::vector<int64_t>(columns, level));
}

/// The same noise from 0 to `top` at every run.
inline Levels NoiseLevels(int rows, int columns, int64_t top) {
    std::mt19937 random;
    Levels levels = FlatLevels(rows, columns, 0);
    for (auto& row : levels) {
        for (int64_t& level : row) level = static_cast<int64_t>(random() % (top + 1));
    }
    return levels;
}

template <typename T>
SImage RawImageOf(const Levels& levels, int bits = std::numeric_limits<T>::digits) {
    const auto rows = static_cast<int>(levels.size());
    const auto columns = static_cast<int>(levels.front().size());
    SImage image{columns, rows, kGreySamples, bits, AllocGlobalArray(rows, columns, sizeof(T))};
    for (int y = 0; y < rows; ++y) std::ranges::copy(levels[y], image.View<T>().Row(y));
    return image;
}

/// Any image class that can be made from a raw image.
template <typename Image>
Image ImageOf(const Levels& levels, int bits = Image::kPixelBits) {
    SImage raw = RawImageOf<typename Image::Pixel>(levels, bits);
    return Image{raw};
}

template <typename T>
Levels LevelsOf(ImageView<T> view) {
    Levels levels;
    for (int y = 0; y < view.height; ++y)
        levels.emplace_back(view.Row(y), view.Row(y) + view.width);
    return levels;
}

template <typename T>
Levels LevelsOf(const CTImgNB<T>& image) {
    return LevelsOf(image.View());
}

inline Levels LevelsOf(const UniqueDib& dib) { return LevelsOf(DibRows<uint8_t>(*dib)); }

}  // namespace odentra::test
