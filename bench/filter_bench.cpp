// The filter kernels, each beside OpenCV's nearest operation, and the enhancement chains.

#include <opencv2/imgproc.hpp>

#include "primitives/kernels/convolve16.h"
#include "primitives/kernels/despeckle16.h"
#include "primitives/kernels/detail8.h"
#include "primitives/kernels/enhance16.h"
#include "primitives/kernels/enhance8.h"
#include "primitives/kernels/neighbourhood.h"
#include "primitives/pyramid/mra_filter.h"
#include "radiograph.h"

namespace odentra::bench {
namespace {

using benchmark::State;

// Times kernel(source, destination) on the radiograph with samples of type T.
template <typename T, typename Kernel>
void Time(State& state, Kernel kernel) {
    // Both preparing functions also set the thread counts, so this runs before the timed loop. The
    // size of T alone picks the depth, which has to match the views made below.
    const cv::Mat source = sizeof(T) == 1 ? PrepareRadiograph8(state) : PrepareRadiograph(state);
    // The clone gives the destination the source's size and type before timing starts. The views
    // then have memory to point at, and OpenCV's functions find a fitting buffer instead of
    // allocating one.
    cv::Mat destination = source.clone();
    for (auto _ : state) {
        if constexpr (std::is_invocable_v<Kernel, cv::Mat, cv::Mat&>) {
            kernel(source, destination);
        } else {
            kernel(ViewOf<const T>(source), ViewOf<T>(destination));
        }
        // Counts the written pixels as observed, so the compiler cannot drop work whose result is
        // never read.
        benchmark::ClobberMemory();
    }
}

void Blur17(State& state) {
    Time<uint16_t>(state, [](ConstGrey16 in, Grey16 out) { GaussianBlur16(in, out, 4095, 200); });
}
BENCHMARK(Blur17)->Apply(SizesAndThreads);

void Blur17OpenCv(State& state) {
    Time<uint16_t>(state, [](const cv::Mat& in, cv::Mat& out) {
        // 17 taps reach 8 pixels to each side, four times the sigma of 2. This border mode repeats
        // the edge pixel itself, unlike OpenCV's default, which mirrors around it.
        cv::GaussianBlur(in, out, {17, 17}, 2, 2, cv::BORDER_REFLECT);
    });
}
BENCHMARK(Blur17OpenCv)->Apply(OneThread);

void Pyramid(State& state) {
    Time<uint16_t>(state, [](ConstGrey16 in, Grey16 out) { MRAFilterDefaultCurves(out, in); });
}
BENCHMARK(Pyramid)->Apply(SizesAndThreads);

// With plain gains for curves, and with its levels kept from one run to the next.
void PyramidOpenCv(State& state) {
    const MRAParameterTable table = InitMRAParameterTable();
    // One matrix more than there are detail levels: the last holds the coarse remainder.
    std::array<cv::Mat, kMRADetailLevels + 1> levels;
    std::array<cv::Mat, kMRADetailLevels> expanded;
    Time<uint16_t>(state, [&](const cv::Mat& in, cv::Mat& out) {
        // Floating point, because the differences below can be negative and an unsigned type would
        // clip them to zero.
        in.convertTo(levels[0], CV_32F);
        for (int i = 0; i < kMRADetailLevels; ++i) {
            // The smaller image has to be taken while this level is still smooth; the subtraction
            // below turns it into detail.
            cv::pyrDown(levels[i], levels[i + 1]);
            // The size is given because halving rounds up: a side of 325 shrinks to 163, which
            // would expand to 326 by default and no longer fit the subtraction.
            cv::pyrUp(levels[i + 1], expanded[i], levels[i].size());
            levels[i] -= expanded[i];
        }
        // Runs from coarse to fine, since each level expands the finished sum of the one below it.
        // With all gains at 1 this returns the source, apart from rounding.
        for (int i = kMRADetailLevels - 1; i >= 0; --i) {
            cv::pyrUp(levels[i + 1], expanded[i], levels[i].size());
            cv::scaleAdd(levels[i], table[i].enhancementFactor, expanded[i], levels[i]);
        }
        levels[0].convertTo(out, CV_16U);
    });
}
BENCHMARK(PyramidOpenCv)->Apply(OneThread);

void Median(State& state) { Time<uint8_t>(state, Median3x3_8); }
BENCHMARK(Median)->Apply(SizesAndThreads);

void MedianOpenCv(State& state) {
    Time<uint8_t>(state, [](const cv::Mat& in, cv::Mat& out) { cv::medianBlur(in, out, 3); });
}
BENCHMARK(MedianOpenCv)->Apply(OneThread);

void Despeckle(State& state) {
    Time<uint16_t>(state, [](ConstGrey16 in, Grey16 out) {
        ClampDespeckleIterated16(in, out, kEveryRadiusUpTo + 2);
    });
}
BENCHMARK(Despeckle)->Apply(OneThread);

void Ceph(State& state) {
    Time<uint16_t>(state, [](ConstGrey16 in, Grey16 out) { EnhanceCeph16(in, out, 4095); });
}
BENCHMARK(Ceph)->Apply(SizesAndThreads);

void LocalContrast(State& state) { Time<uint8_t>(state, EnhanceLocalContrast8); }
BENCHMARK(LocalContrast)->Apply(OneThread);

void SquareLaw(State& state) { Time<uint8_t>(state, EnhanceSquareLaw8); }
BENCHMARK(SquareLaw)->Apply(OneThread);

void Unsharp(State& state) {
    Time<uint8_t>(state, [](ConstGrey8 in, Grey8 out) { EnhanceUnsharp8(in, out, 5); });
}
BENCHMARK(Unsharp)->Apply(OneThread);

void Detail(State& state) {
    Time<uint8_t>(state, [](ConstGrey8 in, Grey8 out) { EnhanceDetail8(in, out); });
}
BENCHMARK(Detail)->Apply(OneThread);

}  // namespace
}  // namespace odentra::bench
