#pragma once

// Grey erosion and dilation of a pixel plane. Both write only the pixels that the element fits
// around, into a target of the source's size that does not overlap it.

#include <algorithm>
#include <limits>

#include "primitives/image_view.h"
#include "primitives/images/filter.h"

namespace odentra {

inline bool HasCentre(const StructuringElement& element) {
    return element.Rows() % 2 == 1 && element.Columns() % 2 == 1;
}

/// Folds each neighbourhood into one value: `fold(value so far, pixel, the element's height)`.
template <typename T, typename Fold>
void FoldNeighbourhoods(ImageView<const T> source, ImageView<T> target,
                        const StructuringElement& element, T start, Fold fold) {
    const int count = source.width - element.Columns() + 1;
    if (count < 1) return;
    for (int top = 0; top <= source.height - element.Rows(); ++top) {
        T* out = target.Row(top + element.Rows() / 2) + element.Columns() / 2;
        std::fill_n(out, count, start);
        for (int u = 0; u < element.Rows(); ++u) {
            for (int v = 0; v < element.Columns(); ++v) {
                const T* in = source.Row(top + u) + v;
                const T height = element[u][v];
                for (int x = 0; x < count; ++x) out[x] = fold(out[x], in[x], height);
            }
        }
    }
}

/// The least pixel less its height, at least 0.
template <typename T>
void ErodePlane(ImageView<const T> source, ImageView<T> target, const StructuringElement& element) {
    FoldNeighbourhoods(source, target, element, std::numeric_limits<T>::max(),
                       [](T least, T pixel, T height) {
                           return std::min<T>(least, pixel - std::min(pixel, height));
                       });
}

/// The greatest pixel plus its height, at most `white`.
template <typename T>
void DilatePlane(ImageView<const T> source, ImageView<T> target, const StructuringElement& element,
                 T white) {
    FoldNeighbourhoods(source, target, element, T{0}, [white](T greatest, T pixel, T height) {
        const T level = std::min(pixel, white);
        return std::max<T>(greatest, level + std::min<T>(height, white - level));
    });
}

}  // namespace odentra
