#pragma once

// The image that the benchmarks work on, and the conditions under which they run.

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>

#include "primitives/image_view.h"

namespace odentra::bench {

/// A 12-bit image of smooth shapes under noise: 2600 x 1300 times the benchmark's scale in percent.
/// Also sets the thread count of both libraries.
cv::Mat PrepareRadiograph(benchmark::State& state);

/// The same, cut to 8 bits.
cv::Mat PrepareRadiograph8(benchmark::State& state);

/// One thread on the full size: how a kernel is held against OpenCV's.
void OneThread(benchmark::internal::Benchmark* benchmark);

/// Also a quarter and four times the pixels, to show the growth of the cost, and four threads.
void SizesAndThreads(benchmark::internal::Benchmark* benchmark);

template <typename T>
ImageView<T> ViewOf(const cv::Mat& image) {
    return {reinterpret_cast<T*>(image.data), image.cols, image.rows,
            static_cast<ptrdiff_t>(image.step)};
}

}  // namespace odentra::bench
