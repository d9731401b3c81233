#pragma once

// Linear filters of a pixel plane, into a target of the source's size that does not overlap it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/numbers.h"
#include "primitives/containers/matrix.h"
#include "primitives/image_view.h"

namespace odentra {

/// Convolves with `kernel`, reading `outside` beyond the edges. Each sum is truncated and keeps its
/// low bits. The taps are added in reading order: another order, or a separated kernel, would move
/// the sums that lie next to a whole number.
template <typename T>
void ConvolvePlane(ImageView<const T> source, ImageView<T> target, const CTMatrix<double>& kernel,
                   double outside) {
    const int width = source.width;
    std::vector<double> line(static_cast<size_t>(width) + kernel.Columns(), outside);
    std::vector<double> sums(width);
    double* const inside = line.data() + kernel.Columns() / 2;

    for (int y = 0; y < source.height; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int u = 0; u < kernel.Rows(); ++u) {
            const int row = y - kernel.Rows() / 2 + u;
            if (row >= 0 && row < source.height) {
                std::copy_n(source.Row(row), width, inside);
            } else {
                std::fill_n(inside, width, outside);
            }
            for (int v = 0; v < kernel.Columns(); ++v) {
                const double weight = kernel[u][v];
                for (int x = 0; x < width; ++x) sums[x] += weight * line[x + v];
            }
        }
        std::transform(sums.begin(), sums.end(), target.Row(y),
                       [](double sum) { return static_cast<T>(Saturate<int64_t>(sum)); });
    }
}

/// Writes the inner pixels: `flat` plus one and a half times the slope towards the upper right,
/// limited to 0..`white`.
template <typename T>
void EmbossPlane(ImageView<const T> source, ImageView<T> target, int64_t flat, int64_t white) {
    for (int y = 1; y + 1 < source.height; ++y) {
        const T* above = source.Row(y - 1);
        const T* row = source.Row(y);
        const T* below = source.Row(y + 1);
        T* out = target.Row(y);
        for (int x = 1; x + 1 < source.width; ++x) {
            const int64_t slope = int64_t{above[x]} + above[x + 1] + row[x + 1] - row[x - 1] -
                                  below[x - 1] - below[x];
            out[x] = static_cast<T>(std::clamp<int64_t>((3 * slope + 2 * flat) / 2, 0, white));
        }
    }
}

}  // namespace odentra
