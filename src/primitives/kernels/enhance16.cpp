/*
 * Flattens the background of a 16-bit image and restores its fine detail, using sample-by-sample
 * combinations of differently blurred copies. EnhanceCeph16 blurs the source, estimates a bright
 * background from the blurred image, multiplies that image by its offset distance from the
 * background, and finally adds source minus blur. Differences are stored unsigned around a middle
 * level, so whoever reads them must subtract the same offset. The destination serves as work
 * memory throughout, and the source is read again near the end, so the two must not overlap.
 */
#include "primitives/kernels/enhance16.h"

#include "primitives/kernels/convolve16.h"
#include "primitives/kernels/neighbourhood.h"
#include "primitives/kernels/resample16.h"
#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

// Sigmas x 100: of the image, of its reduction, and of the background enlarged from that.
constexpr int kImageBlur = 200;
// Counted in reduced samples: a sigma of 7 there spans 35 pixels of the full image.
constexpr int kReducedBlur = 700;
constexpr int kBackgroundBlur = 300;
constexpr int kBackgroundReduction = 5;

// Signed detail is stored around this level.
constexpr uint16_t kNoDetail = 32768;
// In tenths; 15 becomes exactly 24 sixteenths in AddScaledDifference16.
constexpr int kFineDetailGain = 15;

// The image's edges do not count towards its range.
constexpr int kColumnMargin = 40;
constexpr int kRowMargin = 60;

// The output carries no __restrict because it may be one of the inputs. That works as long as a
// rule sees only the two samples at the position being written.
template <typename Rule>
ODENTRA_HOT_LOOP void CombineRow(const uint16_t* a, const uint16_t* b, uint16_t* out, int count,
                                 Rule rule) {
    for (int x = 0; x < count; ++x) out[x] = static_cast<uint16_t>(rule(a[x], b[x]));
}

template <typename Rule>
void Combine(ConstGrey16 a, ConstGrey16 b, Grey16 destination, Rule rule) {
    if (!SameSize(a, b, destination)) return;
    ForEachRow(a.width, a.height,
               [&](int y) { CombineRow(a.Row(y), b.Row(y), destination.Row(y), a.width, rule); });
}

// The starting values are reversed on purpose: if no sample is visited, minimumA stays above
// maximumA, and ProductNormalize16 recognises an empty area by that.
struct ProductStatistics {
    uint16_t minimumA = 0xFFFF;
    uint16_t maximumA = 0;
    uint16_t minimumB = 0xFFFF;
    uint32_t largestProduct = 0;
};

ODENTRA_HOT_LOOP ProductStatistics MeasureProduct(ConstGrey16 a, ConstGrey16 b, int columnMargin,
                                                  int rowMargin) {
    ProductStatistics found;
    const auto forEachPair = [&](auto visit) {
        for (int y = rowMargin; y < a.height - rowMargin; ++y) {
            const uint16_t* rowA = a.Row(y);
            const uint16_t* rowB = b.Row(y);
            for (int x = columnMargin; x < a.width - columnMargin; ++x) visit(rowA[x], rowB[x]);
        }
    };
    forEachPair([&](uint16_t sampleA, uint16_t sampleB) {
        found.minimumA = std::min(found.minimumA, sampleA);
        found.maximumA = std::max(found.maximumA, sampleA);
        found.minimumB = std::min(found.minimumB, sampleB);
    });
    // A second pass is needed because the products depend on the final minima. The samples arrive
    // as uint32_t, since 65535 x 65535 fits 32 unsigned bits but not an int.
    forEachPair([&](uint32_t sampleA, uint32_t sampleB) {
        const uint32_t product = (sampleA - found.minimumA) * (sampleB - found.minimumB);
        found.largestProduct = std::max(found.largestProduct, product);
    });
    return found;
}

// The bright envelope of the smoothed image: reduced, blurred, dilated twice, enlarged, blurred.
bool EstimateBackground(ConstGrey16 smooth, Grey16 background, int peakLevel) {
    const ScratchImage<uint16_t> small{smooth.width / kBackgroundReduction,
                                       smooth.height / kBackgroundReduction};
    const ScratchImage<uint16_t> dilated{small.width, small.height};
    if (!dilated || !BlockMean16(smooth, small, kBackgroundReduction) ||
        !GaussianBlur16(small, small, peakLevel, kReducedBlur)) {
        return false;
    }
    // Each pass reaches one reduced sample further, so bright areas grow by about 10 full-size
    // pixels. The second pass returns the result to `small`.
    Max3x3Filter16(small, dilated);
    Max3x3Filter16(dilated, small);
    // The smoothed image fills the right and bottom remainder that whole blocks of 5 do not cover,
    // so the last blur finds plausible levels there.
    return BilinearUpsample16(small, background, kBackgroundReduction, smooth) &&
           GaussianBlur16(background, background, peakLevel, kBackgroundBlur);
}

}  // namespace

void DifferenceOffset16(ConstGrey16 a, ConstGrey16 b, Grey16 destination, uint16_t offset) {
    Combine(a, b, destination, [offset](int sampleA, int sampleB) {
        return LimitTo16Bits(sampleA + offset - sampleB);
    });
}

void AddScaledDifference16(ConstGrey16 a, ConstGrey16 b, Grey16 destination, uint16_t offset,
                           int gain, int maximum) {
    const int64_t sixteenths = int64_t{gain} * 16 / 10;
    // Limiting the maximum first keeps it at 0 or above, as std::clamp needs an upper bound not
    // below the lower one.
    const int64_t top = LimitTo16Bits(maximum);
    Combine(a, b, destination, [=](int sampleA, int sampleB) {
        // The shift rounds down, not towards zero: at 24 sixteenths a difference of 1 adds 1,
        // while -1 subtracts 2.
        return std::clamp<int64_t>(sampleA + (((sampleB - offset) * sixteenths) >> 4), 0, top);
    });
}

void ProductNormalize16(ConstGrey16 a, ConstGrey16 b, Grey16 destination, int columnMargin,
                        int rowMargin) {
    if (!SameSize(a, b, destination)) return;
    const auto found = MeasureProduct(a, b, std::max(columnMargin, 0), std::max(rowMargin, 0));
    if (found.minimumA > found.maximumA) {
        CopyRows(a, destination);
        return;
    }

    const double lowA = found.minimumA;
    const double highA = found.maximumA;
    const double lowB = found.minimumB;
    // Maps the largest product onto the top of the range of `a`. With `a` from 1000 to 3000 and a
    // largest product of 4000000, a product of 1000000 gives 1000 + 500 = 1500. A largest product
    // of 0 would divide by zero, hence the 1.
    const double scale = found.largestProduct == 0 ? 1 : (highA - lowA) / found.largestProduct;
    Combine(a, b, destination, [=](int sampleA, int sampleB) {
        const double value = lowA + scale * ((sampleA - lowA) * (sampleB - lowB));
        // Samples in the margins took no part in the statistics and can fall outside them, so the
        // result is limited to the measured range.
        return static_cast<int>(std::min(std::max(value, lowA), highA));
    });
}

bool EnhanceCeph16(ConstGrey16 source, Grey16 destination, int peakLevel) {
    const ScratchImage<uint16_t> smooth{source.width, source.height};
    if (!SameSize(source, destination, smooth)) return false;
    if (std::min(source.width, source.height) < kBackgroundReduction) {
        CopyRows(source, destination);
        return true;
    }
    if (!GaussianBlur16(source, smooth, peakLevel, kImageBlur) ||
        !EstimateBackground(smooth, destination, peakLevel)) {
        return false;
    }

    DifferenceOffset16(smooth, destination, destination, kNoDetail);
    ProductNormalize16(smooth, destination, destination, kColumnMargin, kRowMargin);

    // Reuses the buffer of the smoothed image, which is possible only now that the product has
    // been formed from it.
    const Grey16 fineDetail = smooth;
    DifferenceOffset16(source, smooth, fineDetail, kNoDetail);
    AddScaledDifference16(destination, fineDetail, destination, kNoDetail, kFineDetailGain,
                          peakLevel);
    return true;
}

}  // namespace odentra
