/*
 * Convolves the rows or columns of 16-bit images with integer weights, and builds a Gaussian blur
 * and a stretched band-pass from that. Convolve splits the image into bands, lets one WeightedSums
 * per band add up the lines of each output row, and passes the sums to a store step that divides
 * them and may also subtract a reference. Two-dimensional filters go along the rows into a scratch
 * image and then along the columns, because the column pass reads neighbouring rows that must not
 * be overwritten yet. The filters report failure as false or as an empty optional.
 */
#include "primitives/kernels/convolve16.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/numbers.h"
#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

// With weights of this total the largest weighted sum still fits 32 bits: 65535 x 65535 =
// 4294836225, just below 2^32 = 4294967296.
constexpr double kWeightTotal = 65535;
constexpr double kScalePerPixel = 100;
constexpr int kMeanScale = 128;

// A kernel longer than the line walks through the mirror image again and again.
int MirroredIndex(int64_t index, int count) {
    // The mirror image repeats; it does not turn back into the original. With a count of 4, the
    // indices -1 to -4 give 0 to 3 and -5 gives 0 again; on the other side 4 to 7 give 3 to 0 and
    // 8 gives 3.
    if (index < 0) return static_cast<int>((-index - 1) % count);
    if (index >= count) return count - 1 - static_cast<int>((index - count) % count);
    return static_cast<int>(index);
}

ODENTRA_HOT_LOOP void AddWeighted(const uint16_t* line, uint32_t weight, uint32_t* __restrict sums,
                                  int count) {
    // `weight` has 32 bits to keep the product unsigned. Two 16-bit operands would be promoted to
    // int, which 65535 x 65535 overflows.
    for (int x = 0; x < count; ++x) sums[x] += weight * line[x];
}

ODENTRA_HOT_LOOP void AddWeightedPair(const uint16_t* first, const uint16_t* second,
                                      uint32_t weight, uint32_t* __restrict sums, int count) {
    for (int x = 0; x < count; ++x) sums[x] += weight * (uint32_t{first[x]} + second[x]);
}

ODENTRA_HOT_LOOP void StoreQuotients(const uint32_t* sums, Divider divide, uint16_t* __restrict out,
                                     int count) {
    for (int x = 0; x < count; ++x) out[x] = LimitTo16Bits(divide(sums[x]));
}

ODENTRA_HOT_LOOP WrittenRange StoreDifferences(const uint32_t* sums, Divider divide,
                                               const uint16_t* reference, int offset,
                                               uint16_t* __restrict out, int count) {
    // Every row starts from the same pair as the whole image in SmoothAndSubtract, so joining the
    // rows in any order gives the same range. The minimum cannot be reported above 2 x offset,
    // even if all values are.
    int minimum = 2 * offset;
    int maximum = 0;
    for (int x = 0; x < count; ++x) {
        // The offset keeps negative differences representable: with an offset of 4095, a quotient
        // of 1000 and a reference of 1200 give 3895.
        const int value = std::clamp(divide(sums[x]) + offset - reference[x], 0, 0xFFFF);
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
        out[x] = static_cast<uint16_t>(value);
    }
    return {minimum, maximum};
}

// Returns the sum of the stretched row.
ODENTRA_HOT_LOOP int64_t StretchRow(uint16_t* row, int count, int minimum, Divider byRange) {
    int64_t sum = 0;
    for (int x = 0; x < count; ++x) {
        // Multiplying before dividing keeps the precision: in a range of 3000 to 5000, level 4000
        // becomes 1000 x 4095 / 2000, rounded down to 2047.
        const int level = byRange((row[x] - minimum) * kTopLevel12);
        row[x] = static_cast<uint16_t>(level);
        sum += level;
    }
    return sum;
}

WrittenRange Joined(WrittenRange a, WrittenRange b) {
    return {std::min(a.minimum, b.minimum), std::max(a.maximum, b.maximum)};
}

// The weighted sums of one output row. Either direction adds up whole lines, one per tap: shifted
// views of the padded row, or the rows above and below. Nothing is ever transposed.
class WeightedSums {
public:
    WeightedSums(ConstGrey16 image, std::span<const uint16_t> weights)
        : image_{image}, weights_{weights}, lines_(weights.size()) {}

    // The result points into `sums_` and is valid until the next call on this object. The row is
    // copied before anything is stored, so in this direction an output row may replace its own
    // source row.
    const uint32_t* AlongRow(int y) {
        const uint16_t* row = image_.Row(y);
        const auto centre = std::ssize(weights_) / 2;
        padded_.resize(image_.width + 2 * centre);
        uint16_t* start = padded_.data() + centre;
        std::copy_n(row, image_.width, start);
        for (int64_t beyond = 1; beyond <= centre; ++beyond) {
            start[-beyond] = row[MirroredIndex(-beyond, image_.width)];
            const int64_t after = image_.width - 1 + beyond;
            start[after] = row[MirroredIndex(after, image_.width)];
        }
        // View number `tap` has at x the sample x + tap - centre of the row, so each tap becomes a
        // plain loop over a whole line. The pointers are set anew on each call because the resize
        // may move the buffer.
        for (size_t tap = 0; tap < lines_.size(); ++tap) lines_[tap] = padded_.data() + tap;
        return SumLines();
    }

    const uint32_t* AlongColumns(int y) {
        // With five weights and y = 0 the lines start at row -2, and the mirrored rows are 1, 0,
        // 0, 1, 2.
        int64_t row = y - std::ssize(weights_) / 2;
        for (const uint16_t*& line : lines_) line = image_.Row(MirroredIndex(row++, image_.height));
        return SumLines();
    }

private:
    const uint32_t* SumLines() {
        const int width = image_.width;
        sums_.assign(width, 0);
        for (size_t tap = 0; tap < lines_.size(); ++tap) {
            // Opposite taps of equal weight share one multiplication.
            const size_t opposite = lines_.size() - 1 - tap;
            // An equal pair is added once, by its lower tap; the upper tap then matches neither
            // branch. Weights 1, 4, 6, 4, 1 therefore take two pairs and one single line. Unequal
            // opposites are each added in their own turn.
            if (opposite == tap || weights_[opposite] != weights_[tap]) {
                AddWeighted(lines_[tap], weights_[tap], sums_.data(), width);
            } else if (tap < opposite) {
                AddWeightedPair(lines_[tap], lines_[opposite], weights_[tap], sums_.data(), width);
            }
        }
        return sums_.data();
    }

    ConstGrey16 image_;
    std::span<const uint16_t> weights_;
    std::vector<const uint16_t*> lines_;
    std::vector<uint16_t> padded_;
    std::vector<uint32_t> sums_;
};

constexpr auto kAlongRows = &WeightedSums::AlongRow;
constexpr auto kAlongColumns = &WeightedSums::AlongColumns;
using Direction = decltype(&WeightedSums::AlongRow);

// Calls store(y, sums, divide) for every row, from any thread.
template <typename Store>
bool Convolve(ConstGrey16 source, IntegerKernel kernel, Direction direction, Store store) {
    const Divider divide{static_cast<double>(kernel.divisor)};
    return ForEachBand(source.width, source.height, [&](int first, int end) {
        // Its buffers are overwritten for every row, so bands running at the same time must not
        // share one object.
        WeightedSums sums{source, kernel.weights};
        for (int y = first; y < end; ++y) store(y, (sums.*direction)(y), divide);
    });
}

bool Smooth(ConstGrey16 source, Grey16 destination, IntegerKernel kernel, Direction direction) {
    return Convolve(source, kernel, direction, [&](int y, const uint32_t* sums, Divider divide) {
        StoreQuotients(sums, divide, destination.Row(y), source.width);
    });
}

std::optional<WrittenRange> SmoothAndSubtract(ConstGrey16 source, Grey16 destination,
                                              IntegerKernel kernel, Direction direction,
                                              ConstGrey16 reference, int offset) {
    WrittenRange range{2 * offset, 0};
    std::mutex guard;
    const auto store = [&](int y, const uint32_t* sums, Divider divide) {
        const WrittenRange row = StoreDifferences(sums, divide, reference.Row(y), offset,
                                                  destination.Row(y), source.width);
        // Only the joining is locked; the row itself has been computed and written before.
        const std::lock_guard lock{guard};
        range = Joined(range, row);
    };
    if (!Convolve(source, kernel, direction, store)) return std::nullopt;
    return range;
}

// Calls visit(sample, position) for the samples of `lines`, with the positions the steps reach.
template <typename Visit>
void WalkSteps(Grey16 lines, OutputSteps steps, Visit visit) {
    // `afterLine` counts from one step past the last sample of a line. Two lines of three samples
    // with steps (2, -5) go to 0, 2, 4 and then, from 6 - 5, to 1, 3, 5.
    std::ptrdiff_t position = 0;
    for (int y = 0; y < lines.height; ++y, position += steps.afterLine) {
        for (int x = 0; x < lines.width; ++x, position += steps.perSample) {
            visit(lines.Row(y)[x], position);
        }
    }
}

void Scatter(Grey16 lines, OutputSteps steps, uint16_t* destination) {
    WalkSteps(lines, steps, [&](uint16_t sample, std::ptrdiff_t at) { destination[at] = sample; });
}

int StretchAndAverage(Grey16 image, WrittenRange range) {
    const Divider byRange{static_cast<double>(range.maximum - range.minimum)};
    std::atomic<int64_t> sumOfRowMeans = 0;
    ForEachRow(image.width, image.height, [&](int y) {
        const int64_t sum = StretchRow(image.Row(y), image.width, range.minimum, byRange);
        // Scaling before the division keeps a fraction of the mean: a row of 0 and 4095 adds 128 x
        // 4095 / 2 = 262080, which stands for 2047.5.
        sumOfRowMeans += kMeanScale * sum / image.width;
    });
    return static_cast<int>(sumOfRowMeans / image.height);
}

// The distance at which a Gaussian of the given height has fallen to half a level.
int GaussianReach(int peakLevel, int scale) {
    if (peakLevel < 1) return 0;
    // For a peak of 4095 the root is about 4.245, so a scale of 250 gives 10.6, cut to a reach of
    // 10 and hence 21 taps.
    return static_cast<int>(std::sqrt(-2 * std::log(0.5 / peakLevel)) * scale / kScalePerPixel);
}

}  // namespace

uint32_t GaussianKernel16(std::span<uint16_t> weights, int scale) {
    const double sigma = scale / kScalePerPixel;
    const std::ptrdiff_t centre = std::ssize(weights) / 2;
    const auto raw = [&](std::ptrdiff_t tap) {
        const auto distance = static_cast<double>(tap - centre);
        // Without this case the centre tap would compute 0 / 0. The kernel then leaves the samples
        // as they are.
        if (sigma == 0) return distance == 0 ? 1.0 : 0.0;
        return std::exp(-distance * distance / (2 * sigma * sigma));
    };
    double rawTotal = 0;
    for (std::ptrdiff_t tap = 0; tap < std::ssize(weights); ++tap) rawTotal += raw(tap);

    uint32_t total = 0;
    for (std::ptrdiff_t tap = 0; tap < std::ssize(weights); ++tap) {
        weights[tap] = RoundHalfUp<uint16_t>(raw(tap) * kWeightTotal / rawTotal);
        total += weights[tap];
    }
    // Rounding each weight can move the total away from 65535. Callers divide by this actual sum
    // so that flat areas keep their level.
    return total;
}

bool ConvolveRowsMirrored16(ConstGrey16 source, uint16_t* destination, IntegerKernel kernel,
                            OutputSteps steps) {
    const ScratchImage<uint16_t> lines{source.width, source.height};
    if (!destination || !SameSize(source, lines)) return false;
    if (!Smooth(source, lines, kernel, kAlongRows)) return false;
    // The destination is written only after the whole convolution has succeeded, so a failed one
    // leaves it untouched.
    Scatter(lines, steps, destination);
    return true;
}

std::optional<WrittenRange> ConvolveRowsMirroredOffset16(ConstGrey16 source, uint16_t* destination,
                                                         IntegerKernel kernel, OutputSteps steps,
                                                         const uint16_t* reference,
                                                         uint16_t offset) {
    const ScratchImage<uint16_t> lines{source.width, source.height};
    const ScratchImage<uint16_t> gathered{source.width, source.height};
    if (!destination || !reference || !SameSize(source, lines, gathered)) return std::nullopt;
    // Brings the reference into line order before the destination is written, so both may be the
    // same memory.
    WalkSteps(gathered, steps,
              [&](uint16_t& sample, std::ptrdiff_t at) { sample = reference[at]; });
    const auto range = SmoothAndSubtract(source, lines, kernel, kAlongRows, gathered, offset);
    if (range) Scatter(lines, steps, destination);
    return range;
}

bool GaussianBlur16(ConstGrey16 source, Grey16 destination, int peakLevel, int scale) {
    if (!SameSize(source, destination)) return false;
    const int reach = GaussianReach(peakLevel, scale);
    if (reach < 1) {
        CopyRows(source, destination);
        return true;
    }

    const ScratchImage<uint16_t> taps{2 * reach + 1, 1};
    const ScratchImage<uint16_t> rows{source.width, source.height};
    if (!taps || !rows) return false;
    const std::span weights{taps.Row(0), static_cast<size_t>(taps.width)};
    // The kernel only borrows the weights, so `taps` must live until both passes are done.
    const IntegerKernel kernel{weights, GaussianKernel16(weights, scale)};
    return Smooth(source, rows, kernel, kAlongRows) &&
           Smooth(rows, destination, kernel, kAlongColumns);
}

std::optional<int> SeparableFilterNormalize16(const BandPass16& filter) {
    // `scratch` serves both blurs in turn: the wide one is finished in `smoothed` before the
    // narrow row pass overwrites it. The source is read again after `smoothed` has been written,
    // so these two must differ, whereas `output` is written last.
    const auto& [source, narrow, smoothed, wide, output, scratch] = filter;
    if (!SameSize(source, smoothed, output, scratch) ||
        !Smooth(source, scratch, wide, kAlongRows) ||
        !Smooth(scratch, smoothed, wide, kAlongColumns) ||
        !Smooth(source, scratch, narrow, kAlongRows)) {
        return std::nullopt;
    }
    const auto range =
        SmoothAndSubtract(scratch, output, narrow, kAlongColumns, smoothed, kTopLevel12);
    if (!range) return std::nullopt;
    // A flat output would make the stretch divide by zero. It keeps its level, and an even 4095
    // returns 128 x 4095 = 524160.
    if (range->minimum == range->maximum) return kMeanScale * range->minimum;
    return StretchAndAverage(output, *range);
}

}  // namespace odentra
