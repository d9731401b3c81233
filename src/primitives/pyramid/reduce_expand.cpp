#include "primitives/pyramid/reduce_expand.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

// The weights of the centre and of the samples one and two steps from it.
struct Weights {
    float centre, near, far;
};
constexpr Weights kReduce{0.4F, 0.25F, 0.05F};
constexpr Weights kExpand{0.8F, 0.5F, 0.1F};
constexpr int kTaps = 5;

float Reduced(float farBefore, float before, float centre, float after, float farAfter) {
    return kReduce.centre * centre + kReduce.near * (before + after) +
           kReduce.far * (farBefore + farAfter);
}

// The first sample's two sides are the same, and are summed once.
float ReducedFirst(float centre, float after, float farAfter) {
    return kReduce.centre * centre + 2 * (kReduce.near * after + kReduce.far * farAfter);
}

float ExpandedEven(float before, float centre, float after) {
    return kExpand.centre * centre + kExpand.far * (before + after);
}

float ExpandedOdd(float before, float after) { return kExpand.near * (before + after); }

// Mirrors a position into a line of at least two samples.
int Folded(int position, int length) {
    const int period = 2 * (length - 1);
    const int phase = std::abs(position) % period;
    return phase < length ? phase : period - phase;
}

// The coarse sample that stands at 2 x `index` on a fine line of at least three samples.
int CoarseIndex(int index, int fineLength) {
    // A line of three repeats its end samples instead; the coarsest levels' look includes this.
    if (fineLength == 3) return std::clamp(index, 0, 1);
    return Folded(2 * index, fineLength) / 2;
}

ODENTRA_HOT_LOOP void ReduceLine(const float* fine, int length, float* __restrict coarse) {
    if (length == 1) {
        coarse[0] = fine[0];
        return;
    }
    const auto at = [&](int position) { return fine[Folded(position, length)]; };
    coarse[0] = ReducedFirst(at(0), at(1), at(2));
    const int last = ReducedLength(length) - 1;
    for (std::ptrdiff_t m = 1; m < last; ++m) {
        const float* s = fine + 2 * m;
        coarse[m] = Reduced(s[-2], s[-1], s[0], s[1], s[2]);
    }
    if (const int x = 2 * last; last > 0) {
        coarse[last] = Reduced(at(x - 2), at(x - 1), at(x), at(x + 1), at(x + 2));
    }
}

// Calls merge(fine sample, expanded value) along the line.
template <typename Merge>
ODENTRA_HOT_LOOP void ExpandLine(const float* coarse, float* __restrict fine, int length,
                                 Merge merge) {
    if (length <= 2) {
        for (int x = 0; x < length; ++x) merge(fine[x], coarse[0]);
        return;
    }
    const int last = ReducedLength(length) - 1;
    for (std::ptrdiff_t m = 1; m < last; ++m) {
        merge(fine[2 * m], ExpandedEven(coarse[m - 1], coarse[m], coarse[m + 1]));
        merge(fine[2 * m + 1], ExpandedOdd(coarse[m], coarse[m + 1]));
    }
    const auto at = [&](int index) { return coarse[CoarseIndex(index, length)]; };
    for (const int m : {0, last}) {
        const int x = 2 * m;
        merge(fine[x], ExpandedEven(at(m - 1), at(m), at(m + 1)));
        if (x + 1 < length) merge(fine[x + 1], ExpandedOdd(at(m), at(m + 1)));
    }
}

// The columns are filtered a whole row at a time: out[x] = rule(rows[x]...).
template <auto Rule, typename... Rows>
ODENTRA_HOT_LOOP void CombineRows(float* __restrict out, int width, Rows... rows) {
    for (int x = 0; x < width; ++x) out[x] = Rule(rows[x]...);
}

// The reduced forms of an image's rows. It keeps the last five, so each is computed once and is
// still in the cache when it is used.
class ReducedRows {
public:
    explicit ReducedRows(ImageView<const float> fine) : fine_{fine} {}

    const float* Row(int unfolded) {
        const int y = Folded(unfolded, fine_.height);
        Kept& kept = kept_[y % kTaps];
        if (kept.y != y) {
            kept.y = y;
            kept.values.resize(ReducedLength(fine_.width));
            ReduceLine(fine_.Row(y), fine_.width, kept.values.data());
        }
        return kept.values.data();
    }

private:
    struct Kept {
        int y = -1;
        std::vector<float> values;
    };

    ImageView<const float> fine_;
    std::array<Kept, kTaps> kept_;
};

// Row y of the coarse image once its columns are expanded to `fineHeight`.
void ExpandColumns(ImageView<const float> coarse, int y, int fineHeight, float* out) {
    const auto row = [&](int offset) {
        return coarse.Row(CoarseIndex(y / 2 + offset, fineHeight));
    };
    if (fineHeight <= 2) {
        std::copy_n(coarse.Row(0), coarse.width, out);
    } else if (y % 2 == 0) {
        CombineRows<ExpandedEven>(out, coarse.width, row(-1), row(0), row(1));
    } else {
        CombineRows<ExpandedOdd>(out, coarse.width, row(0), row(1));
    }
}

bool IsReductionOf(ImageView<const float> coarse, ImageView<const float> fine) {
    return HasPixels(fine) && coarse.width == ReducedLength(fine.width) &&
           coarse.height == ReducedLength(fine.height);
}

bool IsReductionOf(std::span<const float> coarse, std::span<const float> fine) {
    return !fine.empty() && std::ssize(coarse) == ReducedLength(static_cast<int>(fine.size()));
}

template <typename Merge>
bool MergeExpanded(ImageView<const float> coarse, ImageView<float> fine, Merge merge) {
    if (!IsReductionOf(coarse, fine)) return false;
    return ForEachBand(fine.width, fine.height, [&](int first, int end) {
        std::vector<float> line(coarse.width);
        for (int y = first; y < end; ++y) {
            ExpandColumns(coarse, y, fine.height, line.data());
            ExpandLine(line.data(), fine.Row(y), fine.width, merge);
        }
    });
}

}  // namespace

void MRAReduceLine(std::span<const float> fine, std::span<float> coarse) {
    if (!IsReductionOf(coarse, fine)) return;
    ReduceLine(fine.data(), static_cast<int>(fine.size()), coarse.data());
}

void MRAExpandLine(std::span<const float> coarse, std::span<float> fine) {
    if (!IsReductionOf(coarse, fine)) return;
    ExpandLine(coarse.data(), fine.data(), static_cast<int>(fine.size()),
               [](float& sample, float expanded) { sample = expanded; });
}

bool ReduceImage(ImageView<const float> fine, ImageView<float> coarse) {
    if (!IsReductionOf(coarse, fine)) return false;
    if (fine.height == 1) {
        ReduceLine(fine.Row(0), fine.width, coarse.Row(0));
        return true;
    }
    return ForEachBand(fine.width, coarse.height, [&](int first, int end) {
        ReducedRows rows{fine};
        for (int m = first; m < end; ++m) {
            const auto row = [&](int offset) { return rows.Row(2 * m + offset); };
            if (m == 0) {
                CombineRows<ReducedFirst>(coarse.Row(m), coarse.width, row(0), row(1), row(2));
            } else {
                CombineRows<Reduced>(coarse.Row(m), coarse.width, row(-2), row(-1), row(0), row(1),
                                     row(2));
            }
        }
    });
}

bool SubtractExpanded(ImageView<const float> coarse, ImageView<float> fine) {
    return MergeExpanded(coarse, fine, [](float& sample, float expanded) { sample -= expanded; });
}

bool AddExpanded(ImageView<const float> coarse, ImageView<float> fine) {
    return MergeExpanded(coarse, fine, [](float& sample, float expanded) { sample += expanded; });
}

}  // namespace odentra
