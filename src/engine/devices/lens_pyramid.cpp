/*
 * Enhances a 16-bit image through a recursive pyramid of detail bands. LensPyramidEnhance16 checks
 * the settings, pads the image by mirroring, runs the recursion from the finest band, and
 * stretches the cropped result before counting its histogram. Each level first has the reduced
 * image enhanced, then shapes its own band, and at last adds the enlarged coarser result.
 */
#include "engine/devices/lens_pyramid.h"

#include <cmath>
#include <numeric>
#include <optional>

#include "primitives/images/level_range.h"
#include "primitives/kernels/convolve16.h"
#include "primitives/kernels/resample16.h"
#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

using Scratch = ScratchImage<uint16_t>;

// A band's mean and deviation are held in 128ths of a level.
constexpr int kFractionBits = 7;
constexpr int kBandSmoothing = 100;
// Far beyond any useful blur; it bounds the time that a mistyped setting can cost.
constexpr int kMostTaps = 2001;

bool IsUsable(LensPyramid::Blur blur) {
    return blur.taps >= 1 && blur.taps <= kMostTaps && blur.sigma > 0;
}

// What both sides are rounded up to a multiple of; none when the pyramid does not fit the image.
std::optional<int> BlockSide(const LensPyramid& pyramid, Size size) {
    const size_t bands = pyramid.bands.size();
    if (bands < 1 || bands > LensPyramid::kMaxBands || pyramid.factor < 2) return std::nullopt;
    int64_t side = 1;
    // Three bands with a factor of 2 give 8. Leaving as soon as the side exceeds the image keeps
    // the product within 64 bits and the result within an int, and it also turns away an empty
    // image.
    for (size_t band = 0; band < bands; ++band) {
        side *= pyramid.factor;
        if (side > std::min(size.width, size.height)) return std::nullopt;
    }
    return static_cast<int>(side);
}

class Gaussian {
public:
    explicit Gaussian(LensPyramid::Blur blur)
        : weights_(blur.taps), sum_{GaussianKernel16(weights_, blur.sigma)} {}

    IntegerKernel Kernel() const { return {weights_, sum_}; }

private:
    // Must stay declared before sum_: members are initialised in this order, and the initialiser
    // of sum_ already uses the weights.
    std::vector<uint16_t> weights_;
    uint32_t sum_;
};

ODENTRA_HOT_LOOP uint64_t SquaredDistances(const uint16_t* row, int width, int mean) {
    uint64_t sum = 0;
    for (int x = 0; x < width; ++x) {
        // The pixel is brought to 128ths to match the mean: level 100 becomes 12800, which against
        // a mean of 12850 adds 2500. A distance can exceed 8 million, so its square needs 64 bits.
        const auto distance = static_cast<uint32_t>(std::abs((row[x] << kFractionBits) - mean));
        sum += uint64_t{distance} * distance;
    }
    return sum;
}

// The root of the mean squared distance, in 128ths of a level like the mean. Each row sums into
// its own slot, so rows do not depend on one another; the slots are added afterwards.
uint32_t Deviation(ConstGrey16 band, int mean) {
    std::vector<uint64_t> rows(band.height);
    ForEachRow(band.width, band.height,
               [&](int y) { rows[y] = SquaredDistances(band.Row(y), band.width, mean); });
    const uint64_t variance =
        std::accumulate(rows.begin(), rows.end(), uint64_t{0}) / rows.size() / band.width;
    return static_cast<uint32_t>(std::sqrt(variance));
}

// What each level of the band adds to the low-pass image.
std::vector<double> BandResponse(const LensPyramid::Band& band, uint32_t mean, uint32_t deviation) {
    // With a mean of 12800 (level 100), a deviation of 1280 (10 levels) and a gain of 256 (two
    // deviations), the reach is 2560. The ramp then runs from level 80 to level 120.
    const uint32_t reach = (deviation * band.gain) >> kFractionBits;
    const uint32_t low = (mean - reach) >> kFractionBits;  // wraps when the reach is the greater
    const uint32_t high = (mean + reach) >> kFractionBits;
    // A low cut that wrapped is above the top level and so becomes 0, while a high cut beyond the
    // table is held at its last level.
    const PowerRamp ramp{.lastValue = kTopLevel12,
                         .firstLevel = low > kTopLevel12 ? 0 : static_cast<int>(low),
                         .lastLevel = static_cast<int>(std::min<uint32_t>(high, kTopLevel12)),
                         .exponent = band.exponent};
    std::vector<double> response;
    for (const int value : SmoothedPowerRamp(kLevelCount12, ramp, kBandSmoothing)) {
        response.push_back(band.weight / 100.0 * value);
    }
    return response;
}

// On entry `band` holds the band's levels, which index the response; on return it holds the sum.
// The index is limited because the table ends at the top 12-bit level. The fraction is dropped: a
// response of 10.75 on a low-pass of 200 gives 210.
ODENTRA_HOT_LOOP void CombineRow(uint16_t* __restrict band, const double* response,
                                 const uint16_t* lowPass, int width) {
    for (int x = 0; x < width; ++x) {
        const double level = response[std::min<int>(band[x], kTopLevel12)] + lowPass[x];
        band[x] = static_cast<uint16_t>(static_cast<int>(level));
    }
}

void AddInto(Grey16 sum, ConstGrey16 term) {
    ForEachRow(sum.width, sum.height, [&](int y) {
        std::transform(sum.Row(y), sum.Row(y) + sum.width, term.Row(y), sum.Row(y), std::plus{});
    });
}

void StretchTo12Bits(ConstGrey16 source, Grey16 output) {
    // Starts inverted, so that the first row replaces both ends.
    LevelWindow range{0xFFFF, 0};
    for (int y = 0; y < source.height; ++y) {
        const LevelWindow row = FindLevelRange(std::span(source.Row(y), source.width));
        range = {std::min(range.low, row.low), std::max(range.high, row.high)};
    }
    std::vector<uint16_t> table(range.high + 1);
    // The lowest level keeps the table's initial 0. For a range of 100 to 300, level 200 becomes
    // 100 * 4095 / 200 = 2047. In an image of a single level the loop does not run, which avoids a
    // division by zero and leaves the output at 0.
    for (uint32_t level = range.low + 1; level <= range.high; ++level) {
        table[level] =
            static_cast<uint16_t>((level - range.low) * kTopLevel12 / (range.high - range.low));
    }
    ApplyLut16(table, source, output);
}

}  // namespace

bool LensPyramidLevel16(ConstGrey16 source, Grey16 output, const LensPyramid& pyramid,
                        size_t band) {
    const int factor = pyramid.factor;
    const bool hasCoarser = band + 1 < pyramid.bands.size();
    const Scratch coarser{hasCoarser ? source.width / factor : 0, source.height / factor};
    // The reduction has to read the source before the filter below writes the output, since both
    // may be the same image. The coarser level is enhanced in place for that reason too.
    if (hasCoarser && !(BlockMean16(source, coarser, factor) &&
                        LensPyramidLevel16(coarser, coarser, pyramid, band + 1))) {
        return false;
    }

    const Gaussian narrow{pyramid.highPass};
    const Gaussian wide{pyramid.lowPass};
    const Scratch lowPass{source.width, source.height};
    const Scratch scratch{source.width, source.height};
    // Leaves the band in `output` and the wide blur in `lowPass`.
    const auto mean = SeparableFilterNormalize16(
        {source, narrow.Kernel(), lowPass, wide.Kernel(), output, scratch});
    if (!mean) return false;

    // The deviation must be taken while the output still holds the bare band; CombineRow
    // overwrites it with the sum.
    const auto response = BandResponse(pyramid.bands[band], *mean, Deviation(output, *mean));
    ForEachRow(output.width, output.height, [&](int y) {
        CombineRow(output.Row(y), response.data(), lowPass.Row(y), output.width);
    });
    if (!hasCoarser) return true;
    // The filter is done with its scratch image, which now takes the enlarged coarser result. It
    // has the right size because the factor divides both sides.
    if (!BilinearUpsample16(coarser, scratch, factor)) return false;
    AddInto(output, scratch);
    return true;
}

bool LensPyramidEnhance16(ConstGrey16 source, Grey16 output,
                          std::span<int, kLevelCount12> histogram, const LensPyramid& pyramid) {
    const auto block = BlockSide(pyramid, source.Extent());
    if (!block || !SameSize(source, output) || !IsUsable(pyramid.highPass) ||
        !IsUsable(pyramid.lowPass)) {
        return false;
    }
    // With a block of 8, a side of 1001 becomes 1008 and one of 1000 stays. Every reduction then
    // divides without a remainder.
    const auto roundedUp = [&](int side) { return (side + *block - 1) / *block * *block; };
    const Scratch padded{roundedUp(source.width), roundedUp(source.height)};
    const auto origin = MirrorPad16(source, padded);
    if (!origin || !LensPyramidLevel16(padded, padded, pyramid, 0)) return false;

    // The padding is cropped off first, so it does not affect the range. The histogram needs the
    // stretched levels, as it has 4096 bins. Until here the output is untouched, so an earlier
    // failure leaves it as it was.
    StretchTo12Bits(padded.Cropped(Rect::At(*origin, source.Extent())), output);
    CountInnerHistogram(output, histogram, pyramid.histogramBorder);
    return true;
}

}  // namespace odentra
