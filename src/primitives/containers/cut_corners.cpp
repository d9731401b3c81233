/*
 * Turns the legs of up to four cut corners into runs of columns, one per row, that shrink with
 * distance from the image's top or bottom edge. Runs are half-open, and a corner with a leg below
 * 1 adds none.
 */
#include "primitives/containers/cut_corners.h"

#include <algorithm>
#include <cstdint>

#include "platform/numbers.h"

namespace odentra {
namespace {

constexpr int64_t kLegMargin = 2;

// Adds in 64 bits, so a leg near the `int` maximum cannot overflow before the limit applies.
int WidenedLeg(int leg, int limit) {
    return static_cast<int>(std::min<int64_t>(leg + kLegMargin, limit));
}

}  // namespace

std::vector<CutRun> CutRuns(const CutCorners& corners, int rows, int columns) {
    std::vector<CutRun> runs;
    const auto addCorner = [&](Point legs, bool atTop, bool atLeft) {
        if (legs.x < 1 || legs.y < 1) return;
        const int height = WidenedLeg(legs.y, rows);
        const int width = WidenedLeg(legs.x, columns);
        for (int depth = 0; depth < height; ++depth) {
            // Legs of 3 widen to 5 and give lengths 5, 4, 3, 2, 1; with 100 columns, the first run
            // at the right is 95 to 100.
            const int length = RoundHalfUp((1 - static_cast<double>(depth) / height) * width);
            const int begin = atLeft ? 0 : columns - length;
            runs.push_back({atTop ? depth : rows - 1 - depth, begin, begin + length, atLeft});
        }
    };
    addCorner(corners.topLeft, true, true);
    addCorner(corners.topRight, true, false);
    addCorner(corners.bottomLeft, false, true);
    addCorner(corners.bottomRight, false, false);
    return runs;
}

}  // namespace odentra
