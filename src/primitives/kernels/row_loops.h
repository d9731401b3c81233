#pragma once

// What the kernels share: the mark of a hot loop, the split of an image over the cores, and
// scratch images. Not for use in headers that other layers include.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "primitives/image_view.h"
#include "primitives/pixel_memory.h"

/// Compiles a row loop twice, for AVX2 and for any x86-64; the loader picks one. Clang cannot
/// clone templates and gets the plain form.
#if defined(__x86_64__) && !defined(__clang__)
#define ODENTRA_HOT_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define ODENTRA_HOT_LOOP
#endif

namespace odentra {

/// Covers the rows 0..height-1 with calls of `work(first, end)`, on several threads when the
/// image is large enough to repay them. Bands must not depend on each other. False when one of
/// them ran out of memory.
bool ForEachBand(int width, int height, const std::function<void(int, int)>& work);

/// The most threads that `ForEachBand` uses, for benchmarks. The bytes are the same for any number.
void SetKernelThreadLimit(int threads);

/// `ForEachBand` for work that needs no scratch memory: calls `work(y)` for every row.
template <typename Work>
void ForEachRow(int width, int height, Work work) {
    ForEachBand(width, height, [&](int first, int end) {
        for (int y = first; y < end; ++y) work(y);
    });
}

template <typename T>
bool HasPixels(const ImageView<T>& image) {
    return image.topRow && !image.Extent().IsEmpty();
}

/// Whether the images exist and have one size: the check at the top of most kernels.
template <typename First, typename... Others>
bool SameSize(const First& first, const Others&... others) {
    return HasPixels(first) && ((HasPixels(others) && others.Extent() == first.Extent()) && ...);
}

/// Copies between images of one size, which may be the same image.
template <typename T>
void CopyRows(std::type_identity_t<ImageView<const T>> source, ImageView<T> destination) {
    if (source.topRow == destination.topRow && source.stride == destination.stride) return;
    for (int y = 0; y < source.height; ++y) {
        std::copy_n(source.Row(y), source.width, destination.Row(y));
    }
}

/// Folds any position into 0..count-1 by mirrors that repeat the end samples.
inline int Reflected(int position, int count) {
    const int64_t period = 2 * int64_t{count};
    const int64_t phase = (position % period + period) % period;
    return static_cast<int>(phase < count ? phase : period - 1 - phase);
}

/// A zeroed work image that owns its pixels. Without memory it has none, and fails `SameSize`.
template <typename T>
class ScratchImage : public ImageView<T> {
public:
    ScratchImage(int columns, int rows) : block_{AllocGlobalArray(columns, rows, sizeof(T))} {
        if (block_) static_cast<ImageView<T>&>(*this) = {block_.As<T>().data(), columns, rows};
    }

    explicit operator bool() const { return static_cast<bool>(block_); }

private:
    GlobalBlock block_;
};

/// Whole-number division by a fixed divisor as a multiplication, which vectorises. The added
/// half keeps the product clear of every whole number, so the quotient is exact for dividends
/// below 2^50. Quotients are limited to `kLargest`; a divisor of 0 gives 0.
class Divider {
public:
    static constexpr double kLargest = 1 << 30;

    explicit Divider(double divisor) : reciprocal_{divisor > 0 ? 1 / divisor : 0} {}

    int operator()(double dividend) const {
        return static_cast<int>(std::min((dividend + 0.5) * reciprocal_, kLargest));
    }

private:
    double reciprocal_;
};

/// The highest level of the 12-bit images that the 16-bit kernels are tuned for.
inline constexpr int kTopLevel12 = 4095;

inline uint8_t LimitTo8Bits(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 0xFF)); }

inline uint16_t LimitTo16Bits(int value) {
    return static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
}

}  // namespace odentra
