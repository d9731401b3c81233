/*
 * Offers three ways to strengthen contrast in 8-bit images: against a local mean, by distance from
 * a dilation and an erosion, and by adding and subtracting residues of fine and coarse structure.
 * Each builds its result from neighbourhood filters and ends in a row function that limits the sum
 * to 8 bits. To save memory, destinations also hold intermediate images, so the order of steps
 * matters and a destination is meaningful only after a return of true. The row functions work in
 * place on such intermediates but need the source untouched.
 */
#include "primitives/kernels/enhance8.h"

#include <cstdlib>
#include <vector>

#include "primitives/kernels/block_grid.h"
#include "primitives/kernels/neighbourhood.h"
#include "primitives/kernels/window_3x3.h"

namespace odentra {
namespace {

constexpr int kContrastRadius = 5;
constexpr int kContrastSide = 2 * kContrastRadius + 1;
// 121 samples of at most 255, plus 60 for rounding, make 30915, so the window sum fits a uint16_t.
constexpr int kContrastArea = kContrastSide * kContrastSide;
constexpr int kContrastDeadBand = 5;

constexpr int kSquareLawKnee = 16;

constexpr int kResidueBlock = 3;

// From this gain on, a difference of one level already saturates a pixel.
constexpr int kSaturatingGain = 2048;

// Adds up the 11 rows around y for each column, so that BoostContrastRow needs 11 additions a
// pixel instead of 121. The sums start afresh for every row, which lets a band begin anywhere; y
// must lie at least 5 rows from the top and bottom.
ODENTRA_HOT_LOOP void SumWindowColumns(ConstGrey8 source, int y, uint16_t* __restrict sums) {
    std::fill_n(sums, source.width, uint16_t{0});
    for (int dy = -kContrastRadius; dy <= kContrastRadius; ++dy) {
        const uint8_t* row = source.Row(y + dy);
        for (int x = 0; x < source.width; ++x) sums[x] = static_cast<uint16_t>(sums[x] + row[x]);
    }
}

ODENTRA_HOT_LOOP void BoostContrastRow(ConstGrey8 source, int y, const uint16_t* columnSums,
                                       uint8_t* __restrict out) {
    const uint8_t* above = source.Row(y - 1);
    const uint8_t* row = source.Row(y);
    const uint8_t* below = source.Row(y + 1);
    for (int x = kContrastRadius; x < source.width - kContrastRadius; ++x) {
        // Starting at half the area rounds the mean to nearest.
        uint16_t sum = kContrastArea / 2;
        for (int dx = -kContrastRadius; dx <= kContrastRadius; ++dx) {
            sum = static_cast<uint16_t>(sum + columnSums[x + dx]);
        }
        const int mean = sum / kContrastArea;
        const auto p = Window3x3<uint8_t>::At(above, row, below, x);

        // Only differences with the sign of the pixel's side count; inside the dead band none does.
        const int low = p.centre < mean - kContrastDeadBand ? -0xFF : 0;
        const int high = p.centre > mean + kContrastDeadBand ? 0xFF : 0;
        // For a centre of 100 and a mean of 110 the limits are -255 and 0: a neighbour of 108
        // counts as -8, one of 95 as 0. Inside the dead band both limits are 0 and the pixel keeps
        // its value.
        const auto to = [&](int neighbour) {
            return std::min(std::max(p.centre - neighbour, low), high);
        };
        // Direct neighbours weigh 1.5 and corners 0.5. With all eight at 108 around a centre of
        // 100, the edges give -48 and the corners -16, so the pixel falls to 36. The shifts round
        // negative halves down, so replacing them with divisions would alter dark pixels.
        const int edges =
            (to(p.n) * 3 >> 1) + (to(p.s) * 3 >> 1) + (to(p.e) * 3 >> 1) + (to(p.w) * 3 >> 1);
        // The lower left corner alone rounds towards zero; it is part of the sensor's look.
        const int corners = (to(p.nw) >> 1) + (to(p.ne) >> 1) + (to(p.se) >> 1) + to(p.sw) / 2;
        out[x] = LimitTo8Bits(p.centre + edges + corners);
    }
}

// The gain of a distance: its square / 8 up to the knee, twice the distance from there on.
int SquareLaw(int distance) { return distance * std::min(std::abs(distance), kSquareLawKnee) / 8; }

// `smooth` holds the smoothed image on entry and the result on return. The dilated value is never
// below it and the eroded one never above, so the first term darkens and the second brightens. For
// 100 between 90 and 140 they are -80 and 12, which takes 68 off the source.
ODENTRA_HOT_LOOP void AddSquareLawRow(const uint8_t* source, const uint8_t* dilated,
                                      const uint8_t* eroded, uint8_t* __restrict smooth,
                                      int width) {
    for (int x = 0; x < width; ++x) {
        const int gain = SquareLaw(smooth[x] - dilated[x]) + SquareLaw(smooth[x] - eroded[x]);
        smooth[x] = LimitTo8Bits(source[x] + gain);
    }
}

ODENTRA_HOT_LOOP void AddResiduesRow(const uint8_t* source, const uint8_t* bright,
                                     uint8_t* __restrict dark, int width, int gain) {
    for (int x = 0; x < width; ++x) {
        // `dark` is the coarse residue on entry. At gain 8, a bright residue of 10 and a dark one
        // of 5 turn 100 into 100 + 20 - 10 = 110.
        dark[x] = LimitTo8Bits((bright[x] * gain >> 2) + source[x] - (dark[x] * gain >> 2));
    }
}

// The inner pixels of the destination become upper - lower, which is never negative here.
void SubtractInner(ConstGrey8 upper, ConstGrey8 lower, Grey8 destination) {
    const int width = destination.width;
    for (int y = 1; y < destination.height - 1; ++y) {
        const uint8_t* high = upper.Row(y);
        const uint8_t* low = lower.Row(y);
        uint8_t* out = destination.Row(y);
        // Each pixel is read before its own position is written, so the destination may be one of
        // the inputs, as it is for both callers.
        for (int x = 1; x < width - 1; ++x) out[x] = static_cast<uint8_t>(high[x] - low[x]);
    }
}

bool HasCoarseResidue(ConstGrey8 image) {
    return std::min(image.width, image.height) / kResidueBlock >= kLeastBlocks;
}

}  // namespace

bool EnhanceLocalContrast8(ConstGrey8 source, Grey8 destination) {
    if (!SameSize(source, destination)) return false;
    CopyRows(source, destination);
    return ForEachBand(source.width, source.height - 2 * kContrastRadius, [&](int first, int end) {
        // Each band owns its column sums, so bands share no work memory.
        std::vector<uint16_t> columnSums(source.width);
        for (int y = first + kContrastRadius; y < end + kContrastRadius; ++y) {
            SumWindowColumns(source, y, columnSums.data());
            BoostContrastRow(source, y, columnSums.data(), destination.Row(y));
        }
    });
}

bool EnhanceSquareLaw8(ConstGrey8 source, Grey8 destination) {
    const ScratchImage<uint8_t> dilated{source.width, source.height};
    const ScratchImage<uint8_t> eroded{source.width, source.height};
    if (!SameSize(source, destination, dilated, eroded)) return false;

    // `dilated` only lends its space to the median here; the smoothed image goes to the
    // destination, from which both the dilation and the erosion start.
    Median3x3_8(source, dilated);
    BoxMean5x5_8(dilated, destination);

    // Three dilations against two erosions: dark halos are wider than bright ones.
    Max3x3_8(destination, dilated);
    Min3x3_8(destination, eroded);
    if (!Max3x3InPlace8(dilated) || !Max3x3InPlace8(dilated) || !Min3x3InPlace8(eroded)) {
        return false;
    }

    ForEachRow(source.width, source.height, [&](int y) {
        AddSquareLawRow(source.Row(y), dilated.Row(y), eroded.Row(y), destination.Row(y),
                        source.width);
    });
    return true;
}

bool EnhanceUnsharp8(ConstGrey8 source, Grey8 destination, int gain) {
    const ScratchImage<uint8_t> smooth{source.width, source.height};
    const ScratchImage<uint8_t> bright{source.width, source.height};
    if (!SameSize(source, destination, smooth, bright)) return false;
    if (!HasCoarseResidue(source)) {
        CopyRows(source, destination);
        return true;
    }

    TrimmedMean3x3_8(source, smooth);
    // The order is fixed: the second call overwrites `smooth`, which the first still has to read.
    if (!ErosionResidue8(smooth, bright) || !CoarseClosingResidue8(smooth, destination)) {
        return false;
    }

    // Also keeps the products with 8-bit residues well within an int.
    gain = std::clamp(gain, -kSaturatingGain, kSaturatingGain);
    ForEachRow(source.width, source.height, [&](int y) {
        const uint8_t* row = source.Row(y);
        uint8_t* out = destination.Row(y);
        // The residues' outer pixels are no usable differences: `bright` holds plain image levels
        // there, which a gain would add on top of the source. Gain 0 and the two assignments below
        // keep the source's border.
        const bool inner = y > 0 && y < source.height - 1;
        AddResiduesRow(row, bright.Row(y), out, source.width, inner ? gain : 0);
        out[0] = row[0];
        out[source.width - 1] = row[source.width - 1];
    });
    return true;
}

bool ErosionResidue8(ConstGrey8 source, Grey8 destination) {
    if (!SameSize(source, destination)) return false;
    Min3x3_8(source, destination);
    // The two passes together take the minimum over 5 x 5 pixels, away from the border.
    if (!Min3x3InPlace8(destination)) return false;
    SubtractInner(source, destination, destination);
    return true;
}

bool CoarseClosingResidue8(Grey8 source, Grey8 destination) {
    if (!SameSize(source, destination) || !HasCoarseResidue(source)) return false;
    const ScratchImage<uint8_t> coarse{source.width / kResidueBlock, source.height / kResidueBlock};
    const ScratchImage<uint8_t> residue{coarse.width, coarse.height};
    if (!coarse || !residue || !AverageBlocksDown(source, coarse, kResidueBlock)) return false;

    // Two passes reach two blocks each way, so dark structures are compared with the brightest
    // block mean within about 15 x 15 pixels.
    Max3x3_8(coarse, residue);
    if (!Max3x3InPlace8(residue)) return false;
    SubtractInner(residue, coarse, residue);

    // The source's pixels are needed no longer once the block means exist. Clearing them makes any
    // pixel that the spreading leaves out count as no dark detail.
    for (int y = 0; y < source.height; ++y) std::fill_n(source.Row(y), source.width, uint8_t{0});
    SpreadOverBlocks(residue, source, kResidueBlock, 1);
    BoxMean3x3_8(source, destination);
    return true;
}

}  // namespace odentra
