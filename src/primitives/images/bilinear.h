#pragma once

// The bilinear resize of a pixel plane.

#include <vector>

#include "primitives/image_view.h"

namespace odentra {

/// Where target pixel i looks into the source, with step = source size / target size. Neither is
/// quite the geometric centre, and the look of the panoramic band filter depends on that.
enum class Sampling {
    Shrinking,  ///< at i x step + step / 2
    Enlarging,  ///< at i x step - 0.5
};

/// Two neighbours along one axis and the weight of the second. Beyond an end, both are that end.
struct BilinearTap {
    int first = 0;
    int second = 0;
    double weight = 0;
};

std::vector<BilinearTap> BilinearTaps(int sourceSize, int targetSize, Sampling sampling);

/// Fills `target`, rounding down. Neither plane may be empty.
template <typename T>
void ResizePlane(ImageView<const T> source, ImageView<T> target, Sampling sampling) {
    const auto rows = BilinearTaps(source.height, target.height, sampling);
    const auto columns = BilinearTaps(source.width, target.width, sampling);
    for (int y = 0; y < target.height; ++y) {
        const T* upper = source.Row(rows[y].first);
        const T* lower = source.Row(rows[y].second);
        const double dy = rows[y].weight;
        T* out = target.Row(y);
        for (const auto [left, right, dx] : columns) {
            const double top = (1 - dx) * upper[left] + dx * upper[right];
            const double bottom = (1 - dx) * lower[left] + dx * lower[right];
            *out++ = static_cast<T>(top * (1 - dy) + dy * bottom);
        }
    }
}

}  // namespace odentra
