#pragma once

// The one driver of the 3 x 3 filters. A filter is a rule: a small function object from a
// window to a pixel, without branches, so that the row loop around it vectorises.

#include <algorithm>

#include "primitives/kernels/row_loops.h"

namespace odentra {

/// A pixel and its neighbours by compass direction; north is the row above.
template <typename T>
struct Window3x3 {
    T nw, n, ne;
    T w, centre, e;
    T sw, s, se;

    static Window3x3 At(const T* above, const T* row, const T* below, int x) {
        return {above[x - 1], above[x],     above[x + 1], row[x - 1],  row[x],
                row[x + 1],   below[x - 1], below[x],     below[x + 1]};
    }

    int Sum() const { return nw + n + ne + w + centre + e + sw + s + se; }
};

/// One inner row; its first and last pixel are copied.
template <typename T, typename Rule>
ODENTRA_HOT_LOOP void FilterRow3x3(const T* above, const T* row, const T* below, T* __restrict out,
                                   int width, Rule rule) {
    for (int x = 1; x < width - 1; ++x) {
        out[x] = static_cast<T>(rule(Window3x3<T>::At(above, row, below, x)));
    }
    out[0] = row[0];
    out[width - 1] = row[width - 1];
}

/// The whole image; the outer rows and columns are copied.
template <typename T, typename Rule>
void Filter3x3(std::type_identity_t<ImageView<const T>> source, ImageView<T> destination,
               Rule rule) {
    if (!SameSize(source, destination)) return;
    ForEachRow(source.width, source.height, [&](int y) {
        if (y == 0 || y == source.height - 1) {
            std::copy_n(source.Row(y), source.width, destination.Row(y));
        } else {
            FilterRow3x3(source.Row(y - 1), source.Row(y), source.Row(y + 1), destination.Row(y),
                         source.width, rule);
        }
    });
}

}  // namespace odentra
