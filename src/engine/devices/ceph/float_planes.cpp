/*
 * Blurs, halves and doubles planes of floats row by row. BlurredRows blurs each source row along
 * itself once, keeps it in a ring, and then weighs the rows of the ring to give one output row per
 * call. Both directions run through WeighRows, which adds its terms in index order. HalvePlane
 * goes down one level of size, and AddDoubledRow adds an enlarged row onto what the caller's row
 * already holds.
 */
#include "engine/devices/ceph/float_planes.h"

#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>
#include <utility>

#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

// The weights of the nearer and the farther coarse sample.
constexpr float kNear = 0.75F;
constexpr float kFar = 0.25F;

// out[x] = the sum of weights[i] x terms[i][x]. The sums of a block stay in registers.
ODENTRA_HOT_LOOP void WeighRows(const float* const* terms, std::span<const float> weights,
                                float* __restrict out, int width) {
    constexpr ptrdiff_t kLanes = 8;
    constexpr int kVectors = 4;
    using Vector = float __attribute__((vector_size(kLanes * sizeof(float))));
    int x = 0;
    for (; x + kVectors * kLanes <= width; x += kVectors * kLanes) {
        Vector sums[kVectors] = {};
        for (size_t i = 0; i < weights.size(); ++i) {
            for (int v = 0; v < kVectors; ++v) {
                Vector term;
                // Copying through memcpy lets the terms start at any address; BlurAcross passes
                // pointers that are only one float apart.
                std::memcpy(&term, terms[i] + x + v * kLanes, sizeof term);
                sums[v] += weights[i] * term;
            }
        }
        for (int v = 0; v < kVectors; ++v) {
            const Vector sum = sums[v];
            std::memcpy(out + x + v * kLanes, &sum, sizeof sum);
        }
    }
    // The remaining pixels add their terms in the same order, starting from 0 as the blocks do.
    for (; x < width; ++x) {
        float sum = 0;
        for (size_t i = 0; i < weights.size(); ++i) sum += weights[i] * terms[i][x];
        out[x] = sum;
    }
}

ODENTRA_HOT_LOOP void HalveRow(const float* upper, const float* lower, float* __restrict out,
                               ptrdiff_t width) {
    for (ptrdiff_t x = 0; x < width; ++x) {
        out[x] = (upper[2 * x] + upper[2 * x + 1] + lower[2 * x] + lower[2 * x + 1]) * 0.25F;
    }
}

// `line` has one more sample at either end.
ODENTRA_HOT_LOOP void AddDoubledLine(const float* line, float* __restrict out, ptrdiff_t width) {
    for (ptrdiff_t x = 0; x < width; ++x) {
        // Each fine pixel lies a quarter of a coarse pixel off the centre of its own sample.
        // Between neighbouring samples 4 and 8, the two fine pixels get 5 and 7.
        out[2 * x] += kNear * line[x + 1] + kFar * line[x];
        out[2 * x + 1] += kNear * line[x + 1] + kFar * line[x + 2];
    }
}

}  // namespace

std::vector<float> GaussianTaps(int halfWidth, float sigma) {
    std::vector<float> taps;
    for (int i = -halfWidth; i <= halfWidth; ++i) {
        taps.push_back(std::exp(-static_cast<float>(i * i) / (2 * sigma * sigma)));
    }
    const float sum = std::accumulate(taps.begin(), taps.end(), 0.0F);
    // Dividing by the sum makes up for the cut-off tails, so an even area keeps its level. `sigma`
    // must not be 0.
    for (float& tap : taps) tap /= sum;
    return taps;
}

// The number of taps must be odd, so that they reach equally far to both sides. The later members
// are sized from `taps_`, which therefore has to be declared before them.
BlurredRows::BlurredRows(ConstFloatPlane source, std::vector<float> taps, int firstRow)
    : source_{source},
      taps_{std::move(taps)},
      reach_{static_cast<int>(taps_.size() / 2)},
      next_{firstRow},
      line_(source.width + taps_.size()),
      ring_(source.width * taps_.size()),
      terms_(taps_.size()) {
    // All rows but the last that the first output needs are blurred here. With 5 taps and
    // `firstRow` 10 these are rows 8 to 11; WriteNext then adds row 12.
    for (int y = firstRow - reach_; y < firstRow + reach_; ++y) BlurAcross(y);
}

void BlurredRows::WriteNext(float* row) {
    // This has to come before the terms are set, because BlurAcross uses `terms_` for its own
    // pointers.
    BlurAcross(next_ + reach_);
    int y = next_++ - reach_;
    for (const float*& term : terms_) term = BlurredAcross(y++);
    WeighRows(terms_.data(), taps_, row, source_.width);
}

float* BlurredRows::BlurredAcross(int y) {
    // A new row takes the slot of the oldest one, which has just gone out of reach. Adding
    // `reach_` keeps the index from going negative for the mirrored rows above the plane, given a
    // first row of 0 or more.
    return &ring_[(y + reach_) % taps_.size() * source_.width];
}

void BlurredRows::BlurAcross(int y) {
    const int width = source_.width;
    const float* in = source_.Row(Reflected(y, source_.height));
    float* line = &line_[reach_];
    std::copy_n(in, width, line);
    for (int x = 0; x < reach_; ++x) {
        line[-1 - x] = in[Reflected(-1 - x, width)];
        line[width + x] = in[Reflected(width + x, width)];
    }
    // Term i is the padded line shifted by i samples, so weighing the terms like rows blurs along
    // the line. The middle term starts at the row's first real pixel.
    std::iota(terms_.begin(), terms_.end(), line_.data());
    WeighRows(terms_.data(), taps_, BlurredAcross(y), width);
}

void HalvePlane(ConstFloatPlane fine, FloatPlane coarse) {
    ForEachRow(fine.width, coarse.height, [&](int y) {
        HalveRow(fine.Row(2 * y), fine.Row(2 * y + 1), coarse.Row(y), coarse.width);
    });
}

void AddDoubledRow(ConstFloatPlane coarse, int y, float* row, std::vector<float>& scratch) {
    // An even row leans on the coarse row above, an odd one on the row below: row 6 mixes coarse
    // rows 3 and 2, row 7 mixes 3 and 4. At the edges the clamp makes both the same row.
    const int neighbour = std::clamp(y / 2 + (y % 2 == 0 ? -1 : 1), 0, coarse.height - 1);
    const std::array<const float*, 2> rows{coarse.Row(y / 2), coarse.Row(neighbour)};
    scratch.resize(coarse.width + 2);
    WeighRows(rows.data(), std::array{kNear, kFar}, &scratch[1], coarse.width);
    // The end samples are repeated, since AddDoubledLine reads one beyond either end.
    scratch.front() = scratch[1];
    scratch.back() = scratch[coarse.width];
    AddDoubledLine(scratch.data(), row, coarse.width);
}

}  // namespace odentra
