// Measuring and reorienting an image, each beside OpenCV's nearest operation.

#include <opencv2/imgproc.hpp>

#include "primitives/containers/histogram.h"
#include "primitives/images/level_range.h"
#include "primitives/reorient.h"
#include "radiograph.h"

namespace odentra::bench {
namespace {

using benchmark::State;

// Enough for the radiograph, whose greatest value is 2000 + 1500 + 127 = 3627, below the 4096
// levels of 12 bits.
constexpr int kBits = 12;

// Times measure(matrix) or measure(OpenCV's image of it).
template <typename Measure>
void TimeMeasure(State& state, Measure measure) {
    const cv::Mat source = PrepareRadiograph(state);
    CTMatrix<uint16_t> matrix{source.rows, source.cols};
    // A header over the matrix's own memory, which relies on its rows lying without gaps. The copy
    // below finds the size and type already right and so fills the matrix through it; both kinds
    // of measure then read the same pixels.
    const cv::Mat image{source.size(), source.type(), matrix.Data()};
    source.copyTo(image);
    for (auto _ : state) {
        if constexpr (std::is_invocable_v<Measure, cv::Mat>) {
            measure(image);
        } else {
            measure(matrix);
        }
        benchmark::ClobberMemory();
    }
}

void Histogram(State& state) {
    CTHistogram<uint16_t> histogram{kBits};
    TimeMeasure(state, [&](const CTMatrix<uint16_t>& pixels) { histogram.Fill(pixels); });
}
BENCHMARK(Histogram)->Apply(SizesAndThreads);

void HistogramOpenCv(State& state) {
    const int bins = 1 << kBits;
    // The upper bound is exclusive, so 4096 bins over 0 to 4096 give each grey level its own bin.
    // `bins` must stay a constant expression, or this braced conversion to float would not
    // compile.
    const float range[] = {0, bins};
    const float* ranges = range;
    cv::Mat histogram;
    TimeMeasure(state, [&](const cv::Mat& image) {
        cv::calcHist(&image, 1, nullptr, cv::noArray(), histogram, 1, &bins, &ranges);
    });
}
BENCHMARK(HistogramOpenCv)->Apply(OneThread);

void Range(State& state) {
    TimeMeasure(state, [](const CTMatrix<uint16_t>& pixels) {
        // Nothing else uses the result, so without this the search could be optimised away.
        benchmark::DoNotOptimize(FindLevelRange(pixels.Elements()));
    });
}
BENCHMARK(Range)->Apply(SizesAndThreads);

void RangeOpenCv(State& state) {
    double least = 0;
    double greatest = 0;
    TimeMeasure(state, [&](const cv::Mat& image) { cv::minMaxIdx(image, &least, &greatest); });
}
BENCHMARK(RangeOpenCv)->Apply(OneThread);

void TimeReorient(State& state, Reorientation how) {
    const cv::Mat source = PrepareRadiograph(state);
    const Size size = ReorientedSize({source.cols, source.rows}, how);
    // OpenCV takes the rows first, hence height before width. The matrix is const only as a
    // header: the view made from it still writes the pixels.
    const cv::Mat target = cv::Mat::zeros(size.height, size.width, source.type());
    for (auto _ : state) {
        Reorient(ViewOf<const uint16_t>(source), ViewOf<uint16_t>(target), how);
        benchmark::ClobberMemory();
    }
}

void Mirror(State& state) { TimeReorient(state, Reorientation::Mirror); }
BENCHMARK(Mirror)->Apply(SizesAndThreads);

void MirrorOpenCv(State& state) {
    // Allocated by the first pass and reused by the later ones, as the size stays the same.
    cv::Mat target;
    // Code 1 flips left to right; 0 would turn the image upside down.
    TimeMeasure(state, [&](const cv::Mat& image) { cv::flip(image, target, 1); });
}
BENCHMARK(MirrorOpenCv)->Apply(OneThread);

void QuarterTurn(State& state) { TimeReorient(state, Reorientation::Turn90); }
BENCHMARK(QuarterTurn)->Apply(SizesAndThreads);

void QuarterTurnOpenCv(State& state) {
    cv::Mat target;
    TimeMeasure(state,
                [&](const cv::Mat& image) { cv::rotate(image, target, cv::ROTATE_90_CLOCKWISE); });
}
BENCHMARK(QuarterTurnOpenCv)->Apply(OneThread);

}  // namespace
}  // namespace odentra::bench
