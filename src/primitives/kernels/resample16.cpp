/*
 * Changes the size of 16-bit images: down by block means, up by linear interpolation between block
 * centres, and outwards by mirrored margins. Enlarging works in two stages, with rows first
 * widened and kept by WidenedRows, then blended in pairs by BlendRows. Both stages carry
 * whole-number weights, and the only division, by factor squared, comes at the end. Rows are
 * handled in bands, each with its own row cache.
 */
#include "primitives/kernels/resample16.h"

#include <cmath>
#include <vector>

#include "primitives/kernels/block_grid.h"
#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

// The sizes are rounded down, so up to factor - 1 columns and rows of the full image may belong to
// no small sample.
bool IsReductionOf(ConstGrey16 small, ConstGrey16 full, int factor) {
    return factor >= 1 && HasPixels(small) && HasPixels(full) &&
           small.width == full.width / factor && small.height == full.height / factor;
}

// Where a full-size position lies among the small samples: `toNext` parts in `factor` of the way
// from `sample` to `next`. Outside the first and the last centre the two are the same.
struct Between {
    int sample;
    int next;
    int toNext;

    static Between Locate(int position, int factor, int sampleCount) {
        // A block's centre lies factor / 2 from its start. At factor 5, positions 0 to 2 give
        // sample 0 alone, and position 9 gives 2 parts in 5 from sample 1 to sample 2. The
        // position must be below sampleCount x factor, or `sample` would run past the end.
        const int fromFirst = std::max(position - factor / 2, 0);
        const int sample = fromFirst / factor;
        return {sample, std::min(sample + 1, sampleCount - 1), fromFirst % factor};
    }
};

// Rows of the small image enlarged sideways, not yet divided. It keeps the last two.
class WidenedRows {
public:
    WidenedRows(ConstGrey16 small, int factor) : small_{small}, factor_{factor} {
        for (int x = 0; x < small.width * factor; ++x) {
            columns_.push_back(Between::Locate(x, factor, small.width));
        }
    }

    // Neighbouring rows differ in parity and use different slots, so the pointers to an upper and
    // a lower row are valid together. A pointer lasts until another row of the same parity is
    // requested.
    const double* Row(int y) {
        Kept& kept = kept_[y % 2];
        if (kept.y != y) {
            kept.y = y;
            kept.values.resize(columns_.size());
            const uint16_t* row = small_.Row(y);
            std::transform(columns_.begin(), columns_.end(), kept.values.begin(), [&](Between at) {
                // The two weights add up to the factor, so each value is the interpolated sample
                // times the factor.
                return static_cast<double>(int64_t{factor_ - at.toNext} * row[at.sample] +
                                           int64_t{at.toNext} * row[at.next]);
            });
        }
        return kept.values.data();
    }

private:
    struct Kept {
        // No row has the number -1, so the first request always fills the slot.
        int y = -1;
        std::vector<double> values;
    };

    ConstGrey16 small_;
    int factor_;
    std::vector<Between> columns_;
    Kept kept_[2];
};

// All values are whole numbers far below 2^50, so nothing is rounded before the division.
ODENTRA_HOT_LOOP void BlendRows(const double* upper, const double* lower, int toLower, int factor,
                                uint16_t* __restrict out, int count) {
    // The row weights add up to the factor again, which makes the total factor squared. At factor
    // 5 an even level of 100 gives 2500, and half of 25, rounded down to 12, is added to round to
    // nearest.
    const double area = static_cast<double>(factor) * factor;
    const double half = std::floor(area / 2);
    const Divider byArea{area};
    for (int x = 0; x < count; ++x) {
        out[x] = static_cast<uint16_t>(
            byArea((factor - toLower) * upper[x] + toLower * lower[x] + half));
    }
}

}  // namespace

bool BlockMean16(ConstGrey16 source, Grey16 destination, int factor) {
    return IsReductionOf(destination, source, factor) &&
           AverageBlocksHalfUp(source, destination, factor);
}

bool BilinearUpsample16(ConstGrey16 small, Grey16 destination, int factor, ConstGrey16 margins) {
    if (factor < 1 || factor > destination.width) return false;
    const bool covered = destination.width % factor == 0 && destination.height % factor == 0;
    // The whole image is copied first and the enlarged part written over it. At factor 5 a width
    // of 103 has 100 enlarged columns, and the last 3 keep the margins' samples.
    if (!covered && SameSize(margins, destination)) CopyRows(margins, destination);
    if (!IsReductionOf(small, destination, factor)) return false;

    const int width = small.width * factor;
    return ForEachBand(width, small.height * factor, [&](int first, int end) {
        // Local to the band because Row changes the cache.
        WidenedRows rows{small, factor};
        for (int y = first; y < end; ++y) {
            const auto at = Between::Locate(y, factor, small.height);
            BlendRows(rows.Row(at.sample), rows.Row(at.next), at.toNext, factor, destination.Row(y),
                      width);
        }
    });
}

std::optional<Point> MirrorPad16(ConstGrey16 source, Grey16 destination) {
    if (!HasPixels(source) || !HasPixels(destination) || destination.width < source.width ||
        destination.height < source.height) {
        return std::nullopt;
    }
    // An odd surplus goes to the left and the top: widening 10 columns to 15 puts 3 on the left
    // and 2 on the right.
    const int left = (destination.width - source.width + 1) / 2;
    const int top = (destination.height - source.height + 1) / 2;
    ForEachRow(destination.width, destination.height, [&](int y) {
        // The top margin alone does not repeat the edge; the ceph filters' look includes this.
        const uint16_t* row = source.Row(Reflected(std::abs(y - top), source.height));
        // Shifted so that out[x] belongs to source column x; negative x reaches into the left
        // margin.
        uint16_t* out = destination.Row(y) + left;
        std::copy_n(row, source.width, out);
        for (int x = -left; x < 0; ++x) out[x] = row[Reflected(x, source.width)];
        for (int x = source.width; x < destination.width - left; ++x) {
            out[x] = row[Reflected(x, source.width)];
        }
    });
    // The position of the source's first sample within the padded image, by which a caller can
    // find the original area again.
    return Point{left, top};
}

}  // namespace odentra
