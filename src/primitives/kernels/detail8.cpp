/*
 * Sharpens an image by measuring detail on block means and adding it back at full size.
 * ComputeDetailCorrection8 averages blocks, despeckles and high-passes the means, smooths that
 * signal, spreads it over the blocks and adds it, times the gain, to the caller's signed image.
 * EnhanceDetail8 supplies a zeroed signed image for this and then adds it to the source. Both
 * smoothing steps accumulate onto what their output already holds, so the output must be zeroed,
 * or hold a signal to be extended.
 */
#include "primitives/kernels/detail8.h"

#include "primitives/kernels/block_grid.h"
#include "primitives/kernels/neighbourhood.h"
#include "primitives/kernels/window_3x3.h"

namespace odentra {
namespace {

using Signal = ImageView<int16_t>;

// The reach of the high-pass. No step of the pass writes nearer to the edge than this.
constexpr int kBorder = 2;
constexpr int kDeadBand = 8;

// The gain counts in quarters, and the last step sums nine values.
constexpr int kGainDivisor = 4 * 9;

// Keeps gain x sum within an int; a far smaller gain saturates every pixel that has detail.
constexpr int kLargestGain = 0x7FFF;

// Counts rows from 0 but hands out y from 2 to height - 3, so a row function may read two rows up
// and down.
template <typename Work>
void ForEachInnerRow(const Signal& image, Work work) {
    ForEachRow(image.width, image.height - 2 * kBorder, [&](int inner) { work(kBorder + inner); });
}

ODENTRA_HOT_LOOP void HighPassRow(ConstGrey8 image, int y, DetailResponse response,
                                  int16_t* __restrict out) {
    const uint8_t* farAbove = image.Row(y - 2);
    const uint8_t* above = image.Row(y - 1);
    const uint8_t* row = image.Row(y);
    const uint8_t* below = image.Row(y + 1);
    const uint8_t* farBelow = image.Row(y + 2);
    for (int x = kBorder; x < image.width - kBorder; ++x) {
        const auto p = Window3x3<uint8_t>::At(above, row, below, x);
        // The weights sum to zero (16 - 8 - 4 - 4), so flat areas give 0 at any brightness. The
        // value stays within 16 x 255 = 4080 either way and fits an int16_t.
        const int value = 16 * p.centre - 2 * (p.n + p.s + p.e + p.w) -
                          (p.ne + p.nw + p.se + p.sw) -
                          (farAbove[x] + farBelow[x] + row[x + 2] + row[x - 2]);
        // Subtracting the clamped value leaves no jump at the band's edge: 5 becomes 0, 9 becomes
        // 1 and -20 becomes -12.
        const int cored = value - std::clamp(value, -kDeadBand, kDeadBand);
        out[x] = static_cast<int16_t>(response == DetailResponse::Cored ? cored : value / 2);
    }
}

// Adds gain x (3 x 3 sum) / Divisor, truncated towards zero, to the inner pixels of a row.
template <int Divisor>
ODENTRA_HOT_LOOP void AddSmoothedRow(Signal image, int y, int gain, int16_t* __restrict out) {
    const int16_t* above = image.Row(y - 1);
    const int16_t* row = image.Row(y);
    const int16_t* below = image.Row(y + 1);
    for (int x = kBorder; x < image.width - kBorder; ++x) {
        const int sum = Window3x3<int16_t>::At(above, row, below, x).Sum();
        // The clamp precedes the narrowing because a wrapped sum would turn strong bright detail
        // dark. With divisor 36 and gain 8, an even signal of 10 adds 8 x 90 / 36 = 20.
        out[x] = static_cast<int16_t>(std::clamp(out[x] + gain * sum / Divisor, -0x8000, 0x7FFF));
    }
}

ODENTRA_HOT_LOOP void AddDetailRow(const uint8_t* source, const int16_t* detail,
                                   uint8_t* __restrict out, int width) {
    for (int x = 0; x < width; ++x) out[x] = LimitTo8Bits(source[x] + detail[x]);
}

// Fills the zeroed `signal` with the smoothed high-pass of the source's despeckled block means.
bool ComputeCoarseDetail(ConstGrey8 source, Signal signal, int blockSize, DetailResponse response) {
    const ScratchImage<uint8_t> means{signal.width, signal.height};
    const ScratchImage<uint8_t> despeckled{signal.width, signal.height};
    const ScratchImage<int16_t> highPass{signal.width, signal.height};
    if (!SameSize(signal, means, despeckled, highPass)) return false;
    if (!AverageBlocksDown(source, means, blockSize)) return false;

    // A single odd block would otherwise be enlarged into a visible square; here a mean of 200
    // among neighbours of 100 to 110 becomes 110.
    Despeckle8(means, despeckled);
    ForEachInnerRow(signal, [&](int y) { HighPassRow(despeckled, y, response, highPass.Row(y)); });
    ForEachInnerRow(signal, [&](int y) { AddSmoothedRow<9>(highPass, y, 1, signal.Row(y)); });
    return true;
}

}  // namespace

bool ComputeDetailCorrection8(ConstGrey8 source, Signal detail, DetailPass pass) {
    if (!SameSize(source, detail) || pass.step < 0) return false;
    // Worked out in 64 bits because 2 x step + 1 can exceed an int. Once enough blocks fit, the
    // block size is known to be small and is kept as an int.
    const int64_t blocks = std::min(source.width, source.height) / (2 * int64_t{pass.step} + 1);
    if (blocks < kLeastBlocks) return true;

    const int blockSize = 2 * pass.step + 1;
    const ScratchImage<int16_t> coarse{source.width / blockSize, source.height / blockSize};
    const ScratchImage<int16_t> enlarged{source.width, source.height};
    if (!enlarged || !ComputeCoarseDetail(source, coarse, blockSize, pass.response)) return false;

    SpreadOverBlocks(coarse, enlarged, blockSize, kBorder);
    const int gain = std::clamp(pass.gain, -kLargestGain, kLargestGain);
    // The first write to the caller's image, after the last step that can fail.
    ForEachInnerRow(detail,
                    [&](int y) { AddSmoothedRow<kGainDivisor>(enlarged, y, gain, detail.Row(y)); });
    return true;
}

bool EnhanceDetail8(ConstGrey8 source, Grey8 destination, DetailPass pass) {
    const ScratchImage<int16_t> detail{source.width, source.height};
    if (!SameSize(source, destination, detail)) return false;
    const bool corrected = ComputeDetailCorrection8(source, detail, pass);
    // Runs after a failure too: the detail is then still zero, and the destination becomes a copy
    // of the source.
    ForEachRow(source.width, source.height, [&](int y) {
        AddDetailRow(source.Row(y), detail.Row(y), destination.Row(y), source.width);
    });
    return corrected;
}

}  // namespace odentra
