/*
 * Removes specks by limiting the samples inside each square window to the range of levels on the
 * window's outer ring. RingRanges measures the rings of one row of windows in the source and
 * clamps destination rows by them; ClampBand moves the windows down over one band. The ranges come
 * from the untouched source while the clamps add up in the destination, so the two must be
 * different images.
 */
#include "primitives/kernels/despeckle16.h"

#include <atomic>
#include <vector>

#include "primitives/kernels/row_loops.h"

namespace odentra {
namespace {

ODENTRA_HOT_LOOP void Widen(const uint16_t* first, const uint16_t* second, uint16_t* __restrict low,
                            uint16_t* __restrict high, int count) {
    for (int i = 0; i < count; ++i) {
        low[i] = std::min(low[i], std::min(first[i], second[i]));
        high[i] = std::max(high[i], std::max(first[i], second[i]));
    }
}

// Returns whether a sample changed.
ODENTRA_HOT_LOOP bool ClampRun(uint16_t* __restrict samples, const uint16_t* low,
                               const uint16_t* high, int count) {
    // Collecting the differing bits avoids a branch per sample.
    uint16_t changedBits = 0;
    for (int i = 0; i < count; ++i) {
        const uint16_t clamped = std::min(std::max(samples[i], low[i]), high[i]);
        changedBits = static_cast<uint16_t>(changedBits | (clamped ^ samples[i]));
        samples[i] = clamped;
    }
    return changedBits != 0;
}

// The ranges of the rings of one row of windows, from left to right.
class RingRanges {
public:
    RingRanges(ConstGrey16 source, int radius)
        : source_{source}, radius_{radius}, count_{source.width - 2 * radius} {}

    void MeasureAround(int y) {
        low_.assign(count_, 0xFFFF);
        high_.assign(count_, 0);
        for (int dx = 0; dx <= 2 * radius_; ++dx) {
            // Entry i belongs to the window whose left column is i. This loop covers the full top
            // and bottom rows, the next one the side columns without the corners; for radius 1
            // that makes the eight neighbours.
            Include(source_.Row(y - radius_) + dx, source_.Row(y + radius_) + dx);
        }
        for (int dy = 1 - radius_; dy < radius_; ++dy) {
            Include(source_.Row(y + dy), source_.Row(y + dy) + 2 * radius_);
        }
    }

    // The order of clamps matters: a sample must meet its windows from left to right, and it lies
    // furthest to the right in the first of them.
    bool Clamp(uint16_t* row) const {
        bool changed = false;
        for (int dx = 2 * radius_ - 1; dx > 0; --dx) {
            // The call stands before `||` so that an earlier change cannot skip it.
            changed = ClampRun(row + dx, low_.data(), high_.data(), count_) || changed;
        }
        return changed;
    }

private:
    void Include(const uint16_t* first, const uint16_t* second) {
        Widen(first, second, low_.data(), high_.data(), count_);
    }

    ConstGrey16 source_;
    int radius_;
    int count_;
    std::vector<uint16_t> low_;
    std::vector<uint16_t> high_;
};

// Clamps the rows first..end-1 by every window that reaches into them, from the top down.
bool ClampBand(ConstGrey16 source, Grey16 destination, int radius, int first, int end) {
    // Windows centred outside the band still reach into it: with radius 3, rows 10 to 19 need the
    // centres 8 to 21. Each band writes only its own rows and meets the windows in the same order,
    // so the division into bands does not affect the result.
    const int reach = radius - 1;
    const int centreEnd = std::min(end + reach, source.height - radius);
    RingRanges rings{source, radius};
    bool changed = false;
    for (int centre = std::max(first - reach, radius); centre < centreEnd; ++centre) {
        rings.MeasureAround(centre);
        for (int y = std::max(centre - reach, first); y < std::min(centre + reach + 1, end); ++y) {
            changed = rings.Clamp(destination.Row(y)) || changed;
        }
    }
    return changed;
}

// Only the width is checked. In an image lower than a window ClampBand finds no centre and changes
// nothing.
bool Fits(ConstGrey16 image, int radius) { return radius >= 1 && radius < image.width / 2; }

}  // namespace

bool ClampDespeckle16(ConstGrey16 source, Grey16 destination, int radius) {
    if (!SameSize(source, destination) || !Fits(source, radius)) return false;
    // The outermost rows and columns lie inside no ring and keep these copied values.
    CopyRows(source, destination);
    std::atomic<bool> changed = false;
    ForEachBand(source.width, source.height, [&](int first, int end) {
        if (ClampBand(source, destination, radius, first, end)) changed = true;
    });
    return changed;
}

bool ClampDespeckleIterated16(ConstGrey16 source, Grey16 destination, int radii) {
    if (!SameSize(source, destination)) return false;
    const bool series = radii >= kEveryRadiusUpTo;
    // A value of kEveryRadiusUpTo + 4 runs the radii 1 to 4 in turn; a smaller value than
    // kEveryRadiusUpTo is itself the single radius.
    const int firstRadius = series ? 1 : radii;
    const int lastRadius = series ? radii - kEveryRadiusUpTo : radii;
    // Here the destination still receives the image, whereas ClampDespeckle16 leaves it untouched
    // when the radius does not fit.
    if (lastRadius < firstRadius || !Fits(source, firstRadius)) {
        CopyRows(source, destination);
        return false;
    }

    bool changed = ClampDespeckle16(source, destination, firstRadius);
    if (lastRadius == firstRadius) return changed;

    const ScratchImage<uint16_t> previous{source.width, source.height};
    if (!previous) return false;
    for (int radius = firstRadius + 1; radius <= lastRadius && Fits(source, radius); ++radius) {
        // Each pass needs the previous result as an unchanging source for its rings.
        CopyRows(destination, previous);
        changed = ClampDespeckle16(previous, destination, radius) || changed;
    }
    return changed;
}

}  // namespace odentra
