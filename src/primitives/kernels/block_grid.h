#pragma once

// Between an image and its coarse form, in which one pixel stands for a square block.

#include <algorithm>

#include "primitives/kernels/grey_views.h"
#include "primitives/kernels/row_loops.h"

namespace odentra {

/// The fewest blocks per side that leave a coarse image an inner pixel.
inline constexpr int kLeastBlocks = 3;

/// Fill `coarse` with the means of the source's blocks, rounded as the name says.
bool AverageBlocksDown(ConstGrey8 source, Grey8 coarse, int blockSize);
bool AverageBlocksHalfUp(ConstGrey16 source, Grey16 coarse, int blockSize);

/// Fills the block of every coarse pixel that is at least `border` from the edge with its value.
template <typename T>
void SpreadOverBlocks(ImageView<T> coarse, ImageView<T> full, int blockSize, int border) {
    ForEachRow(full.width, coarse.height - 2 * border, [&](int inner) {
        const int y = border + inner;
        T* top = full.Row(y * blockSize);
        for (int x = border; x < coarse.width - border; ++x) {
            const T value = coarse.Row(y)[x];
            for (int i = 0; i < blockSize; ++i) top[x * blockSize + i] = value;
        }
        for (int i = 1; i < blockSize; ++i) {
            std::copy_n(top, full.width, full.Row(y * blockSize + i));
        }
    });
}

}  // namespace odentra
