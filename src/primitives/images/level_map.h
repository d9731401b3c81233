#pragma once

// Level-by-level maps from one pixel plane into another of the same size, which may be the same.

#include <cstdint>
#include <type_traits>

#include "primitives/containers/lut.h"
#include "primitives/image_view.h"

namespace odentra {

template <typename T, typename U, typename Map>
void MapLevels(ImageView<const T> source, ImageView<U> target, Map map) {
    for (int y = 0; y < source.height; ++y) {
        const T* in = source.Row(y);
        U* out = target.Row(y);
#pragma GCC unroll 4
        for (int x = 0; x < source.width; ++x) out[x] = static_cast<U>(map(in[x]));
    }
}

/// Through a table of 2^n entries. A pixel's bits above those n are ignored.
template <typename T, typename U>
void MapThroughTable(ImageView<const T> source, ImageView<U> target, const CTVector<U>& table) {
    MapLevels(source, target, [entries = table.Data(), mask = table.Count() - 1](T pixel) {
        return entries[pixel & mask];
    });
}

/// Through a `LinearRamp` of 2^n input levels, likewise. False without memory for its table.
template <typename T, typename U>
bool MapThroughRamp(ImageView<const T> source, ImageView<U> target, uint64_t inputLevels,
                    uint64_t outputLevels, LevelWindow window) {
    if constexpr (std::is_same_v<T, uint32_t>) {
        const LinearRamp ramp{inputLevels, outputLevels, window};
        MapLevels(source, target,
                  [ramp, mask = inputLevels - 1](T pixel) { return ramp(pixel & mask); });
    } else {
        const CTLut<U> table{inputLevels, outputLevels, window};
        if (table.IsEmpty()) return false;
        MapThroughTable(source, target, table);
    }
    return true;
}

}  // namespace odentra
