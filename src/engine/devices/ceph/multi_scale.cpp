/*
 * Sharpens a grey image over a pyramid of floating-point levels. The input passes through a value
 * table into a finest level padded with its mirror image; the recursion halves that down to the
 * coarsest level, and on the way back each level becomes its low-pass plus its weighted band plus
 * the enlarged result of the next coarser one. Finally the padding is dropped and the values are
 * stretched to the range that the input had. Sums and ranges are collected by row and joined
 * afterwards.
 */
#include "engine/devices/ceph/multi_scale.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/devices/ceph/float_planes.h"
#include "platform/numbers.h"
#include "primitives/kernels/row_loops.h"
#include "primitives/kernels/tone_tables.h"

namespace odentra {
namespace {

using Parameters = MultiScaleParameters;
using Level = ScratchImage<float>;

// Keeps the logarithm off its pole at the top level.
constexpr int kLogHeadroom = 200;
// Far beyond any useful blur; it bounds the time that a mistyped setting can cost.
constexpr int kWidestHalfWidth = 1000;

template <typename T>
struct ValueRange {
    // Starts inside out, so the first value included sets both ends, and a range of nothing has
    // its least above its greatest.
    T least = std::numeric_limits<T>::max();
    T greatest = std::numeric_limits<T>::lowest();

    void Include(const ValueRange& other) {
        least = std::min(least, other.least);
        greatest = std::max(greatest, other.greatest);
    }
};

template <typename T>
ValueRange<T> Join(const std::vector<ValueRange<T>>& parts) {
    ValueRange<T> whole;
    for (const auto& part : parts) whole.Include(part);
    return whole;
}

// Of the pixels below `limit`.
ODENTRA_HOT_LOOP ValueRange<int> RangeOfRow(const uint16_t* row, int width, int limit) {
    int least = limit;
    int greatest = 0;
    for (int x = 0; x < width; ++x) {
        const int pixel = row[x];
        least = std::min(least, pixel);
        // Multiplying by the comparison turns pixels at or above the limit into 0 without a
        // branch, and the minimum starts at the limit, so they cannot affect it either. With a
        // limit of 4095, the pixels 4095, 100 and 300 give 100 to 300; a row without any pixel
        // below the limit gives 4095 to 0.
        greatest = std::max(greatest, pixel * (pixel < limit));
    }
    return {least, greatest};
}

// The default limit lies above every 16-bit value, so no pixel is left out.
ValueRange<int> RangeOf(ConstGrey16 image, int limit = 0x10000) {
    std::vector<ValueRange<int>> rows(image.height);
    ForEachRow(image.width, image.height,
               [&](int y) { rows[y] = RangeOfRow(image.Row(y), image.width, limit); });
    return Join(rows);
}

ValueRange<float> RangeOf(ConstFloatPlane plane) {
    std::vector<ValueRange<float>> rows(plane.height);
    ForEachRow(plane.width, plane.height, [&](int y) {
        ValueRange<float> range;
        for (const float value : std::span(plane.Row(y), plane.width)) {
            range.Include({value, value});
        }
        rows[y] = range;
    });
    return Join(rows);
}

// The taps know sigma only by its square, so a negative one blurs as its opposite does.
bool IsUsable(Parameters::Blur blur) {
    return blur.halfWidth >= 0 && blur.halfWidth <= kWidestHalfWidth && blur.sigma != 0;
}

// What each pixel value enters the pyramid as.
std::vector<float> InputValues(ConstGrey16 input, const Parameters& parameters) {
    // One entry for each value of the image's depth, 4096 for 12 bits, or for all 65536 values
    // when they enter unchanged.
    std::vector<float> values(1 + (parameters.log ? parameters.valueMask : 0xFFFF));
    if (parameters.log) {
        BuildLogLut(values, input);
    } else {
        std::iota(values.begin(), values.end(), 0.0F);
    }
    return values;
}

// Fills the finest level: the input at `origin`, and its mirror images around it.
void LoadPadded(ConstGrey16 input, std::span<const float> values, FloatPlane level, Point origin) {
    ForEachRow(level.width, level.height, [&](int y) {
        const uint16_t* in = input.Row(Reflected(y - origin.y, input.height));
        // Points at the first real pixel, so negative positions fall in the left padding.
        float* out = level.Row(y) + origin.x;
        for (int x = 0; x < input.width; ++x) {
            // A pixel beyond the table takes its last entry instead of reading past the end.
            out[x] = values[std::min<size_t>(in[x], values.size() - 1)];
        }
        // The padding is copied from the converted pixels, so the middle of the row has to be
        // filled first.
        for (int x = -origin.x; x < 0; ++x) out[x] = out[Reflected(x, input.width)];
        for (int x = input.width; x < level.width - origin.x; ++x) {
            out[x] = out[Reflected(x, input.width)];
        }
    });
}

struct BandSums {
    double values = 0;
    double squares = 0;
};

// band -= base; returns the sums of what is left.
ODENTRA_HOT_LOOP BandSums SubtractRow(float* __restrict band, const float* base, int width) {
    for (int x = 0; x < width; ++x) band[x] -= base[x];
    BandSums sums;
    // Summed in double, as the variance is later a small difference between large sums.
    for (const double value : std::span(band, width)) {
        sums.values += value;
        sums.squares += value * value;
    }
    return sums;
}

// Spreads the band from `low` to `high` over 0 to `top`.
struct BandWindow {
    float low = 0;
    float high = 0;
    float top = 0;
};

BandWindow WindowOf(std::span<const BandSums> rows, int width, float clip, float weight) {
    const double count = static_cast<double>(rows.size()) * width;
    BandSums sums;
    for (const BandSums& row : rows) {
        sums.values += row.values;
        sums.squares += row.squares;
    }
    const double mean = sums.values / count;
    // The window reaches `clip` standard deviations to either side of the mean. Rounding can make
    // the variance of a flat band slightly negative, and the maximum keeps that out of the square
    // root.
    const double reach = std::sqrt(std::max(sums.squares / count - mean * mean, 0.0)) * clip;
    return {static_cast<float>(mean - reach), static_cast<float>(mean + reach),
            kTopLevel12 * weight};
}

ODENTRA_HOT_LOOP void MapBandRow(const float* band, const float* base, BandWindow window,
                                 float* __restrict out, int width) {
    // A window without width would divide by zero. For -40 to 40 and a top of 6000 the gain is 75:
    // a band value of 0 becomes 3000, anything from 40 up 6000, and anything from -40 down 0.
    const float gain = window.high > window.low ? window.top / (window.high - window.low) : 0;
    for (int x = 0; x < width; ++x) out[x] = (band[x] - window.low) * gain;
    for (int x = 0; x < width; ++x) out[x] = band[x] < window.high ? out[x] : window.top;
    for (int x = 0; x < width; ++x) out[x] = band[x] > window.low ? out[x] : 0;
    for (int x = 0; x < width; ++x) out[x] += base[x];
}

// Replaces level `k` by its low-pass, plus its weighted band, plus the same of all coarser levels.
bool EnhanceLevel(FloatPlane level, int k, const Parameters& parameters) {
    const int width = level.width;
    const bool hasCoarser = k + 1 < parameters.levels;
    // The coarsest level asks for no width here, as it has nothing to halve into.
    const Level coarser{hasCoarser ? width / 2 : 0, level.height / 2};
    if (hasCoarser) {
        if (!coarser) return false;
        // The coarser level has to be taken from this one before the last step overwrites it.
        HalvePlane(level, coarser);
        if (!EnhanceLevel(coarser, k + 1, parameters)) return false;
    }

    // The blurs read neighbouring rows of the level, and the window needs the sums of all rows. So
    // the whole level is split into these two planes before any of it is replaced.
    const Level band{width, level.height};
    const Level base{width, level.height};
    std::vector<BandSums> sums(level.height);
    const auto split = [&](int first, int end) {
        const auto blurred = [&](Parameters::Blur blur) {
            // The blurred rows come out in sequence from `first`, so each run of rows needs blurs
            // of its own, advanced once per row.
            return BlurredRows{level, GaussianTaps(blur.halfWidth, blur.sigma), first};
        };
        BlurredRows narrow = blurred(parameters.highPass);
        BlurredRows wide = blurred(parameters.lowPass);
        for (int y = first; y < end; ++y) {
            narrow.WriteNext(band.Row(y));
            wide.WriteNext(base.Row(y));
            // Leaves the narrow blur minus the wide one in `band`, the detail between the two
            // widths.
            sums[y] = SubtractRow(band.Row(y), base.Row(y), width);
        }
    };
    if (!band || !base || !ForEachBand(width, level.height, split)) return false;

    const BandWindow window = WindowOf(sums, width, parameters.clips[k], parameters.weights[k]);
    return ForEachBand(width, level.height, [&](int first, int end) {
        std::vector<float> scratch;
        for (int y = first; y < end; ++y) {
            MapBandRow(band.Row(y), base.Row(y), window, level.Row(y), width);
            if (hasCoarser) AddDoubledRow(coarser, y, level.Row(y), scratch);
        }
    });
}

ODENTRA_HOT_LOOP void StretchRow(const float* in, ValueRange<float> from, ValueRange<int> to,
                                 uint16_t* __restrict out, int width) {
    const float span = from.greatest - from.least;
    // A flat result gets a gain of 0 and becomes the least level of the input. From -100..300 to
    // 0..4000 the gain is 10, so 100 becomes 2000.
    const float gain = span > 0 ? static_cast<float>(to.greatest - to.least) / span : 0;
    for (int x = 0; x < width; ++x) {
        const float value = (in[x] - from.least) * gain + static_cast<float>(to.least);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): no value is negative.
        out[x] = LimitTo16Bits(static_cast<int>(value + 0.5F));
    }
}

}  // namespace

void MultiScaleParameters::SetLevels(int size, int bits) {
    // The bit width of size - 1 is the base-2 logarithm rounded up: 11 for sizes 1025 to 2048, 12
    // for 2049. With 6 unenhanced levels a size of 2000 gives 5, within the limit of kMaxLevels.
    const int64_t doublings = size > 1 ? std::bit_width(static_cast<uint32_t>(size - 1)) : 0;
    levels = static_cast<int>(std::clamp<int64_t>(doublings - unenhancedLevels, 0, kMaxLevels));
    valueMask = static_cast<uint16_t>((1 << std::clamp(bits, 0, 16)) - 1);
}

void BuildLogLut(std::span<float> table, ConstGrey16 image) {
    if (table.empty()) return;
    const auto top = static_cast<int>(table.size() - 1);
    const auto logOf = [top](int level) {
        return std::log2(static_cast<float>(top + kLogHeadroom - level));
    };
    // Everything starts at the top value. The last entry keeps it, and so does the whole table
    // when the pixels below the top level have fewer than two different values.
    std::fill(table.begin(), table.end(), static_cast<float>(top));
    const ValueRange<int> used = RangeOf(image, top);
    if (used.least >= used.greatest) return;

    const float brightest = logOf(used.greatest);
    const float gain = static_cast<float>(top) / (logOf(used.least) - brightest);
    // Maps the least used level to 0 and the greatest to the top, evenly in the logarithm of the
    // distance from the top plus headroom. For a top of 4095 and used levels 199 to 4039 the
    // logarithms are 12 and 8, so level 3271, with 10, gets 4095 - 2 * 1023.75 = 2047.5.
    for (int level = 0; level < top; ++level) table[level] -= gain * (logOf(level) - brightest);
}

void BuildDensities(ConstGrey16 image, size_t levelCount, Grey16 densities) {
    std::vector<float> curve(levelCount);
    BuildLogLut(curve, image);
    // The entry past the curve is for every pixel beyond it.
    std::vector<uint16_t> table(levelCount + 1, Saturate<uint16_t>(levelCount));
    // Levels below the least used one come out negative in the curve and saturate to 0.
    std::ranges::transform(curve, table.begin(), Saturate<uint16_t, float>);
    ApplyLut16(table, image, densities);
}

bool MultiScaleEnhance(ConstGrey16 input, Grey16 output, const Parameters& parameters) {
    if (!SameSize(input, output) || parameters.levels > Parameters::kMaxLevels) return false;
    // Too few levels for a pyramid is a success: the input goes through unchanged, and the blur
    // settings are not looked at.
    if (parameters.levels < 1) {
        CopyRows(input, output);
        return true;
    }
    if (!IsUsable(parameters.highPass) || !IsUsable(parameters.lowPass)) return false;

    // Each side is rounded up to a multiple of this, so that every halving comes out even. Five
    // levels need four halvings and a block of 16: a width of 1000 becomes 1008, with 4 columns of
    // padding on either side.
    const int block = 1 << (parameters.levels - 1);
    const auto padded = [block](int size) { return (size + block - 1) / block * block; };
    const Level finest{padded(input.width), padded(input.height)};
    if (!finest) return false;
    const Point origin{(finest.width - input.width) / 2, (finest.height - input.height) / 2};
    LoadPadded(input, InputValues(input, parameters), finest, origin);
    if (!EnhanceLevel(finest, 0, parameters)) return false;

    const ValueRange<float> from = RangeOf(finest);
    // Measured before the first output row is written, because input and output may be the same
    // image.
    const ValueRange<int> to = RangeOf(input);
    ForEachRow(output.width, output.height, [&](int y) {
        StretchRow(finest.Row(origin.y + y) + origin.x, from, to, output.Row(y), output.width);
    });
    return true;
}

}  // namespace odentra
