/*
 * Shrinks a grey image by replacing each square block with its mean, working through the coarse
 * rows in bands.
 */
#include "primitives/kernels/block_grid.h"

#include <numeric>
#include <vector>

namespace odentra {
namespace {

template <typename T>
ODENTRA_HOT_LOOP void AddRow(const T* row, uint32_t* __restrict sums, int width) {
    for (int x = 0; x < width; ++x) sums[x] += row[x];
}

// Every coarse pixel becomes (sum of its block + bias) / block area.
template <typename T>
bool AverageBlocks(ImageView<const T> source, ImageView<T> coarse, int blockSize, uint64_t bias) {
    const Divider byArea{static_cast<double>(blockSize) * blockSize};
    return ForEachBand(source.width, coarse.height, [&](int first, int end) {
        std::vector<uint32_t> columnSums;
        for (int y = first; y < end; ++y) {
            // Starts again at zero for each coarse row. Source columns to the right of the last
            // coarse pixel's block are summed too, but not read back.
            columnSums.assign(source.width, 0);
            for (int i = 0; i < blockSize; ++i) {
                AddRow(source.Row(y * blockSize + i), columnSums.data(), source.width);
            }
            T* out = coarse.Row(y);
            const uint32_t* block = columnSums.data();
            for (int x = 0; x < coarse.width; ++x, block += blockSize) {
                // The type of `bias` makes this a 64-bit sum, although the column sums have 32
                // bits.
                const uint64_t sum = std::accumulate(block, block + blockSize, bias);
                out[x] = static_cast<T>(byArea(static_cast<double>(sum)));
            }
        }
    });
}

}  // namespace

bool AverageBlocksDown(ConstGrey8 source, Grey8 coarse, int blockSize) {
    return AverageBlocks(source, coarse, blockSize, 0);
}

bool AverageBlocksHalfUp(ConstGrey16 source, Grey16 coarse, int blockSize) {
    // Half the area as bias turns rounding down into rounding to nearest: for blocks of 3 x 3 the
    // bias is 4, so a sum of 13 gives 17 / 9 = 1 and a sum of 14 gives 18 / 9 = 2.
    return AverageBlocks(source, coarse, blockSize,
                         static_cast<uint64_t>(blockSize) * blockSize / 2);
}

}  // namespace odentra
