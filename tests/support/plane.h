#pragma once

// Small images by value, for holding a kernel against its plain definition.

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

#include "primitives/image_view.h"

namespace odentra::test {

template <typename T>
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<T> samples = std::vector<T>(static_cast<size_t>(width) * height);

    T& operator()(int x, int y) { return samples.at(y * width + x); }
    T operator()(int x, int y) const { return samples.at(y * width + x); }
    std::vector<T> Row(int y) const {
        return {samples.begin() + y * width, samples.begin() + (y + 1) * width};
    }
    bool IsInner(int x, int y, int border) const {
        return std::min({x, y, width - 1 - x, height - 1 - y}) >= border;
    }

    operator ImageView<T>() { return {samples.data(), width, height}; }
    operator ImageView<const T>() const { return {samples.data(), width, height}; }
    bool operator==(const Plane&) const = default;

    friend void PrintTo(const Plane& plane, std::ostream* out) {
        *out << plane.width << " x " << plane.height << ":";
        for (size_t i = 0; i < std::min<size_t>(plane.samples.size(), 64); ++i) {
            *out << ' ' << +plane.samples[i];
        }
    }
};

/// The plane of the values `sample(x, y)`.
template <typename T, typename Sample>
Plane<T> MakePlane(Size size, Sample sample) {
    Plane<T> plane{size.width, size.height};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) plane(x, y) = static_cast<T>(sample(x, y));
    }
    return plane;
}

template <typename T>
Plane<T> FlatPlane(Size size, int level) {
    return MakePlane<T>(size, [=](int, int) { return level; });
}

/// Levels from `low` to `high`, the same in every run.
template <typename T>
Plane<T> NoisePlane(Size size, int low, int high) {
    std::mt19937 random{static_cast<unsigned>(size.width * 1000 + size.height)};
    return MakePlane<T>(size, [&](int, int) { return low + random() % (high - low + 1); });
}

/// Every size up to 12 x 12, and two whose rows fill vector registers and leave a rest.
inline std::vector<Size> AwkwardSizes() {
    std::vector<Size> sizes{{77, 23}, {34, 65}};
    for (int i = 0; i < 144; ++i) sizes.push_back({1 + i % 12, 1 + i / 12});
    return sizes;
}

/// Large enough for a kernel to split it into bands.
inline constexpr Size kBandedSize{1031, 523};

}  // namespace odentra::test
