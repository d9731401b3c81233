/*
 * Implements small neighbourhood filters as rules that turn one 3 x 3 window into one pixel;
 * shared row loops apply them and leave the border as it was. The rules for minimum, maximum,
 * median and trimmed mean are built from Least and Greatest, without sorting an array. The forms
 * with two images read only the source, while the in-place form saves original rows before it
 * overwrites them. The 5 x 5 mean has a row loop of its own.
 */
#include "primitives/kernels/neighbourhood.h"

#include "primitives/kernels/window_3x3.h"

namespace odentra {
namespace {

using Window8 = Window3x3<uint8_t>;

constexpr int kEmbossFlatLevel = 150;

// The fold runs from left to right with `first` as the least value so far.
template <typename T, typename... Others>
T Least(T first, Others... others) {
    ((first = others < first ? others : first), ...);
    return first;
}

template <typename T, typename... Others>
T Greatest(T first, Others... others) {
    ((first = others > first ? others : first), ...);
    return first;
}

uint8_t Middle(uint8_t a, uint8_t b, uint8_t c) {
    // For 9, 2 and 5 this is Greatest(2, Least(9, 5)) = 5.
    return Greatest(Least(a, b), Least(Greatest(a, b), c));
}

constexpr auto kMinimum = [](const auto& p) {
    return Least(p.nw, p.n, p.ne, p.w, p.centre, p.e, p.sw, p.s, p.se);
};

// Takes a window of any sample type, as both the 8-bit and the 16-bit dilation use it.
constexpr auto kMaximum = [](const auto& p) {
    return Greatest(p.nw, p.n, p.ne, p.w, p.centre, p.e, p.sw, p.s, p.se);
};

// With each row sorted, the median is the middle one of three: the greatest of the rows' least
// values, the middle of their middle values and the least of their greatest.
constexpr auto kMedian = [](const Window8& p) {
    // For the rows 1 2 9, 3 4 5 and 0 7 8 the three candidates are 3, 4 and 5, and the median is
    // 4.
    return Middle(
        Greatest(Least(p.nw, p.n, p.ne), Least(p.w, p.centre, p.e), Least(p.sw, p.s, p.se)),
        Middle(Middle(p.nw, p.n, p.ne), Middle(p.w, p.centre, p.e), Middle(p.sw, p.s, p.se)),
        Least(Greatest(p.nw, p.n, p.ne), Greatest(p.w, p.centre, p.e), Greatest(p.sw, p.s, p.se)));
};

// The two least and the two greatest of the values seen so far.
struct Extremes {
    // The starting values are the neutral ends of the range, so the first samples replace them
    // whatever their level.
    uint8_t least = 0xFF;
    uint8_t nextLeast = 0xFF;
    uint8_t nextGreatest = 0;
    uint8_t greatest = 0;

    void Take(uint8_t a, uint8_t b, uint8_t c) { Take(a), Take(b), Take(c); }

    void Take(uint8_t value) {
        // The runner-up must be updated before the leader, because it receives the loser of leader
        // against new value. With 3 and 7 kept, a new 1 makes them 1 and 3; in the other order the
        // 3 would be lost.
        nextLeast = Least(nextLeast, Greatest(least, value));
        least = Least(least, value);
        nextGreatest = Greatest(nextGreatest, Least(greatest, value));
        greatest = Greatest(greatest, value);
    }

    int Sum() const { return least + nextLeast + nextGreatest + greatest; }
};

constexpr auto kTrimmedMean = [](const Window8& p) {
    Extremes extremes;
    extremes.Take(p.nw, p.n, p.ne);
    extremes.Take(p.w, p.centre, p.e);
    extremes.Take(p.sw, p.s, p.se);
    // Eight values of 10 and one of 255 sum to 335; less the extremes 285 this leaves 50, and the
    // mean is 10. Equal values count separately, so exactly five always remain, at most 1275 in
    // sum.
    return static_cast<uint16_t>(p.Sum() - extremes.Sum()) / 5;
};

template <typename Rule>
bool Filter3x3InPlace(Grey8 image, Rule rule) {
    // Two rows suffice: the row above and the current one are needed as they were before the pass,
    // while the row below has not been written yet.
    const ScratchImage<uint8_t> saved{image.width, 2};
    if (!HasPixels(image) || !saved) return false;
    std::copy_n(image.Row(0), image.width, saved.Row(0));
    for (int y = 1; y < image.height - 1; ++y) {
        // Even rows go to slot 0 and odd ones to slot 1, so saving row y replaces row y - 2 and
        // keeps row y - 1.
        uint8_t* row = saved.Row(y % 2);
        std::copy_n(image.Row(y), image.width, row);
        FilterRow3x3(saved.Row((y - 1) % 2), row, image.Row(y + 1), image.Row(y), image.width,
                     rule);
    }
    return true;
}

// Reads two pixels in every direction, so y must lie at least 2 rows from the top and bottom. The
// sum is at most 25 x 255 = 6375.
ODENTRA_HOT_LOOP void MeanRow5x5(ConstGrey8 source, int y, uint8_t* __restrict out) {
    const auto five = [](const uint8_t* p) { return p[-2] + p[-1] + p[0] + p[1] + p[2]; };
    const uint8_t* rows[] = {source.Row(y - 2), source.Row(y - 1), source.Row(y), source.Row(y + 1),
                             source.Row(y + 2)};
    for (int x = 2; x < source.width - 2; ++x) {
        uint16_t sum = 0;
        for (const uint8_t* row : rows) sum = static_cast<uint16_t>(sum + five(row + x));
        out[x] = static_cast<uint8_t>(sum / 25);
    }
}

}  // namespace

void Median3x3_8(ConstGrey8 source, Grey8 destination) { Filter3x3(source, destination, kMedian); }

void Max3x3_8(ConstGrey8 source, Grey8 destination) { Filter3x3(source, destination, kMaximum); }

void Min3x3_8(ConstGrey8 source, Grey8 destination) { Filter3x3(source, destination, kMinimum); }

void Max3x3Filter16(ConstGrey16 source, Grey16 destination) {
    Filter3x3(source, destination, kMaximum);
}

bool Max3x3InPlace8(Grey8 image) { return Filter3x3InPlace(image, kMaximum); }

bool Min3x3InPlace8(Grey8 image) { return Filter3x3InPlace(image, kMinimum); }

void BoxMean3x3_8(ConstGrey8 source, Grey8 destination) {
    Filter3x3(source, destination,
              [](const Window8& p) { return static_cast<uint16_t>(p.Sum()) / 9; });
}

void BoxMean5x5_8(ConstGrey8 source, Grey8 destination) {
    if (!SameSize(source, destination)) return;
    ForEachRow(source.width, source.height, [&](int y) {
        // The whole row is copied first, which provides the two outer columns; the mean then
        // replaces the inner pixels.
        std::copy_n(source.Row(y), source.width, destination.Row(y));
        if (y >= 2 && y < source.height - 2) MeanRow5x5(source, y, destination.Row(y));
    });
}

void TrimmedMean3x3_8(ConstGrey8 source, Grey8 destination) {
    Filter3x3(source, destination, kTrimmedMean);
}

void Despeckle8(ConstGrey8 source, Grey8 destination) {
    Filter3x3(source, destination, [](const Window8& p) {
        // The centre is left out, since a range that included it could not limit it. A centre of
        // 200 among neighbours of 90 to 110 becomes 110.
        const uint8_t low = Least(p.nw, p.n, p.ne, p.w, p.e, p.sw, p.s, p.se);
        const uint8_t high = Greatest(p.nw, p.n, p.ne, p.w, p.e, p.sw, p.s, p.se);
        return Least(Greatest(p.centre, low), high);
    });
}

void Emboss8(ConstGrey8 source, Grey8 destination) {
    Filter3x3(source, destination, [](const Window8& p) {
        // The upper left and lower right corners lie across the slope's direction and do not
        // count. Slopes from -100 to 70 fit the output; steeper ones end at 0 or 255.
        const int slope = (p.n + p.ne + p.e) - (p.s + p.sw + p.w);
        return LimitTo8Bits(slope * 3 / 2 + kEmbossFlatLevel);
    });
}

}  // namespace odentra
