/*
 * Makes the synthetic radiographs and names the arguments that benchmarks run with. The argument
 * order set in OneThread, scale then threads, is the order in which PrepareRadiograph reads them
 * back, so the two must change together.
 */
#include "radiograph.h"

#include <cmath>
#include <random>

#include "primitives/kernels/row_loops.h"

namespace odentra::bench {
namespace {

constexpr Size kFullSize{2600, 1300};

}  // namespace

cv::Mat PrepareRadiograph(benchmark::State& state) {
    const auto percent = static_cast<int>(state.range(0));
    const auto threads = static_cast<int>(state.range(1));
    SetKernelThreadLimit(threads);
    cv::setNumThreads(threads);

    cv::Mat image(kFullSize.height * percent / 100, kFullSize.width * percent / 100, CV_16UC1);
    // The default seed makes the noise the same in each run.
    std::minstd_rand random;
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            // Shape plus noise stays within 500 to 3627, and dividing by 16 for the 8-bit image
            // gives at most 227, so nothing is clipped.
            const double shape = 2000 + 1500 * std::sin(x / 90.0) * std::cos(y / 140.0);
            image.at<uint16_t>(y, x) = static_cast<uint16_t>(shape + random() % 128);
        }
    }
    return image;
}

cv::Mat PrepareRadiograph8(benchmark::State& state) {
    cv::Mat image;
    PrepareRadiograph(state).convertTo(image, CV_8U, 1.0 / 16);
    return image;
}

void OneThread(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->ArgNames({"scale", "threads"})->Args({100, 1});
}

void SizesAndThreads(benchmark::internal::Benchmark* benchmark) {
    OneThread(benchmark);
    benchmark->Args({50, 1})->Args({200, 1})->Args({100, 4});
}

}  // namespace odentra::bench
