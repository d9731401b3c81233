/*
 * Compares the 8-bit kernels with definitions written as rules over small windows. Filtered
 * gathers a window around each inner sample, passes it to a rule and copies the border, and the
 * larger enhancements are composed from such filters and block means. Output runs the real kernel
 * on a prefilled destination and returns the result for comparison. The sizes are awkward on
 * purpose, and the last test covers destinations that do not match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "primitives/kernels/detail8.h"
#include "primitives/kernels/enhance8.h"
#include "primitives/kernels/neighbourhood.h"
#include "support/plane.h"

namespace odentra {
namespace {

using namespace test;
using Image = Plane<uint8_t>;
using Values = std::vector<int>;

// The plain form of a window filter. `rule` gets the window's values in reading order.
template <typename T>
Plane<T> Filtered(const Plane<T>& image, int radius, const std::function<int(Values)>& rule) {
    // Samples closer to the edge than the radius are copied, so a rule can rely on a full window.
    // Its centre is index 4 for radius 1, 12 for radius 2 and 60 for radius 5.
    return MakePlane<T>({image.width, image.height}, [&](int x, int y) -> int {
        if (!image.IsInner(x, y, radius)) return image(x, y);
        Values window;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) window.push_back(image(x + dx, y + dy));
        }
        return rule(window);
    });
}

Values Sorted(Values values) {
    std::sort(values.begin(), values.end());
    return values;
}

int Sum(const Values& values) { return std::accumulate(values.begin(), values.end(), 0); }
int Mean(const Values& values) { return Sum(values) / static_cast<int>(values.size()); }
int Least(const Values& values) { return Sorted(values).front(); }
int Greatest(const Values& values) { return Sorted(values).back(); }
// Index 4 is the middle of nine values, so this rule fits 3x3 windows only.
int Median(const Values& values) { return Sorted(values)[4]; }
int Byte(int value) { return std::clamp(value, 0, 255); }

int TrimmedMean(const Values& values) {
    const Values sorted = Sorted(values);
    // Dropping two values at each end leaves five of a 3x3 window.
    return Mean({sorted.begin() + 2, sorted.end() - 2});
}

int Despeckled(Values values) {
    const int centre = values[4];
    // The centre is taken out first so that it cannot widen its own range. A lone 255 among
    // neighbours from 10 to 20 becomes 20.
    values.erase(values.begin() + 4);
    return std::clamp(centre, Least(values), Greatest(values));
}

Image Dilated(const Image& image) { return Filtered(image, 1, Greatest); }
Image Eroded(const Image& image) { return Filtered(image, 1, Least); }

Image BlockMeans(const Image& image, int side) {
    return MakePlane<uint8_t>({image.width / side, image.height / side}, [&](int x, int y) {
        int sum = 0;
        for (int i = 0; i < side * side; ++i)
            sum += image(x * side + i % side, y * side + i / side);
        return sum / side / side;
    });
}

template <typename Kernel, typename... Arguments>
Image Output(Kernel kernel, const Image& source, Arguments... arguments) {
    // The fill of 99 makes samples that a kernel fails to write, borders included, show up in the
    // comparison.
    Image destination = FlatPlane<uint8_t>({source.width, source.height}, 99);
    kernel(source, destination, arguments...);
    return destination;
}

TEST(Kernels8, WindowFiltersEqualTheirDefinitions) {
    // The top, top right and right neighbours count against the bottom, bottom left and left ones,
    // so a flat area becomes 150.
    const auto relief = [](const Values& v) {
        return Byte((v[1] + v[2] + v[5] - v[7] - v[6] - v[3]) * 3 / 2 + 150);
    };
    for (const Size size : AwkwardSizes()) {
        const Image image = NoisePlane<uint8_t>(size, 0, 255);
        EXPECT_EQ(Output(Median3x3_8, image), Filtered(image, 1, Median));
        EXPECT_EQ(Output(Max3x3_8, image), Dilated(image));
        EXPECT_EQ(Output(Min3x3_8, image), Eroded(image));
        EXPECT_EQ(Output(BoxMean3x3_8, image), Filtered(image, 1, Mean));
        EXPECT_EQ(Output(BoxMean5x5_8, image), Filtered(image, 2, Mean));
        EXPECT_EQ(Output(TrimmedMean3x3_8, image), Filtered(image, 1, TrimmedMean));
        EXPECT_EQ(Output(Despeckle8, image), Filtered(image, 1, Despeckled));
        EXPECT_EQ(Output(Emboss8, image), Filtered(image, 1, relief));

        const auto deep = NoisePlane<uint16_t>(size, 0, 65535);
        // Starts as a copy of the input, so the border matches whether the kernel writes it or
        // leaves it.
        auto maxima = deep;
        Max3x3Filter16(deep, maxima);
        ASSERT_EQ(maxima, Filtered(deep, 1, Greatest));
    }
}

TEST(Kernels8, LocalContrastEqualsItsDefinition) {
    const auto boosted = [](const Values& window) {
        const int centre = window[60];
        const int mean = (Sum(window) + 60) / 121;
        // Gives 1 for a centre more than 5 above the rounded mean, -1 for one more than 5 below
        // and 0 between, where the product below is 0 and the sample stays as it is.
        const int side = (centre > mean + 5) - (centre < mean - 5);
        int result = centre;
        for (int i = 0; i < 9; ++i) {
            // Index 48 is row 4, column 4 of the 11x11 window, so the loop walks the 3x3 block
            // around the centre.
            const int difference = centre - window[48 + i / 3 * 11 + i % 3];
            if (difference * side <= 0) continue;
            // Side neighbours count one and a half times and corners half. Shifts round down while
            // the division at the bottom left corner rounds towards zero: a difference of -3 adds
            // -5 at a side, -2 at three corners and -1 at that one.
            result += i % 2 ? difference * 3 >> 1 : i == 6 ? difference / 2 : difference >> 1;
        }
        return Byte(result);
    };
    for (const Size size : AwkwardSizes()) {
        const Image image = NoisePlane<uint8_t>(size, 110, 145);
        ASSERT_EQ(Output(EnhanceLocalContrast8, image), Filtered(image, 5, boosted));
    }
}

TEST(Kernels8, SquareLawEqualsItsDefinition) {
    // The two branches meet at 16, where 16 * 16 / 8 equals 2 * 16. Multiplying by the absolute
    // value keeps the sign, so -4 gives -2.
    const auto gain = [](int d) { return std::abs(d) < 16 ? d * std::abs(d) / 8 : 2 * d; };
    for (const Size size : AwkwardSizes()) {
        const Image image = NoisePlane<uint8_t>(size, 0, 255);
        const Image smooth = Filtered(Filtered(image, 1, Median), 2, Mean);
        // The maximum is at least the smoothed value and the minimum at most, so the first gain
        // term below darkens and the second brightens.
        const Image high = Dilated(Dilated(Dilated(smooth)));
        const Image low = Eroded(Eroded(smooth));
        ASSERT_EQ(Output(EnhanceSquareLaw8, image), MakePlane<uint8_t>(size, [&](int x, int y) {
                      return Byte(image(x, y) + gain(smooth(x, y) - high(x, y)) +
                                  gain(smooth(x, y) - low(x, y)));
                  }));
    }
}

Image Unsharp(const Image& image, int gain) {
    // Nine samples make three blocks of 3, the fewest that include an inner block.
    if (std::min(image.width, image.height) < 9) return image;
    const Size size{image.width, image.height};
    const Image smooth = Filtered(image, 1, TrimmedMean);
    const Image low = Eroded(Eroded(smooth));
    const Image coarse = BlockMeans(smooth, 3);
    const Image high = Dilated(Dilated(coarse));
    const Image blocks = MakePlane<uint8_t>(size, [&](int x, int y) {
        // Blocks on the rim, and samples past the last whole block, contribute nothing.
        return coarse.IsInner(x / 3, y / 3, 1) ? high(x / 3, y / 3) - coarse(x / 3, y / 3) : 0;
    });
    const Image dark = Filtered(blocks, 1, Mean);
    return MakePlane<uint8_t>(size, [&](int x, int y) -> int {
        if (!image.IsInner(x, y, 1)) return image(x, y);
        // The gain is in quarters. The two terms must be shifted separately: with gain 5 and
        // differences 1 and 3 they give 1 - 3 = -2, but shifting the combined -10 would give -3.
        return Byte(((smooth(x, y) - low(x, y)) * gain >> 2) + image(x, y) -
                    (dark(x, y) * gain >> 2));
    });
}

TEST(Kernels8, UnsharpEqualsItsDefinitionAndCopiesTinyImages) {
    for (const Size size : AwkwardSizes()) {
        const Image image = NoisePlane<uint8_t>(size, 60, 200);
        for (const int gain : {0, 5, -3, 100'000}) {
            ASSERT_EQ(Output(EnhanceUnsharp8, image, gain), Unsharp(image, gain)) << gain;
        }
    }
}

// Works on block means: despeckles them, takes a high pass, smooths it, spreads the blocks back to
// full size and adds the result to the image.
Image Detailed(const Image& image, DetailPass pass) {
    const int side = 2 * pass.step + 1;
    const Size size{image.width, image.height};
    const Image coarse = Filtered(BlockMeans(image, side), 1, Despeckled);
    const auto highPass = MakePlane<int>({coarse.width, coarse.height}, [&](int x, int y) {
        if (!coarse.IsInner(x, y, 2)) return 0;
        // Sums a sample and its three quarter turns around the centre, which covers four
        // neighbours at one distance.
        const auto cross = [&](int dx, int dy) {
            return coarse(x + dx, y + dy) + coarse(x - dx, y - dy) + coarse(x - dy, y + dx) +
                   coarse(x + dy, y - dx);
        };
        // The weights cancel, 16 - 8 - 4 - 4 = 0, so flat areas give no detail.
        const int g = 16 * coarse(x, y) - 2 * cross(1, 0) - cross(1, 1) - cross(2, 0);
        if (pass.response == DetailResponse::Halved) return g / 2;
        // Pulls values towards zero by 8 without a jump: 9 becomes 1, and 8 or less in size
        // becomes 0.
        return g > 8 ? g - 8 : g < -8 ? g + 8 : 0;
    });
    // Averages the inner 3x3 of a 5x5 window, so the outer two blocks keep their zeros.
    const auto smooth = Filtered(highPass, 2, [](const Values& v) {
        return (v[6] + v[7] + v[8] + v[11] + v[12] + v[13] + v[16] + v[17] + v[18]) / 9;
    });
    const auto blocks = MakePlane<int>(size, [&](int x, int y) {
        return smooth.IsInner(x / side, y / side, 2) ? smooth(x / side, y / side) : 0;
    });
    const auto sums = Filtered(blocks, 1, Sum);
    return MakePlane<uint8_t>(size, [&](int x, int y) {
        // The divisor 36 is nine summed samples times 4, which puts the gain in quarters.
        return Byte(image(x, y) + (image.IsInner(x, y, 2) ? pass.gain * sums(x, y) / 36 : 0));
    });
}

TEST(Kernels8, DetailEqualsItsDefinitionInEveryForm) {
    for (const Size size : AwkwardSizes()) {
        const Image image = NoisePlane<uint8_t>(size, 100, 150);
        for (const DetailPass pass : {DetailPass{}, DetailPass{.response = DetailResponse::Halved},
                                      DetailPass{0, 3, DetailResponse::Halved}}) {
            ASSERT_EQ(Output(EnhanceDetail8, image, pass), Detailed(image, pass));
        }
    }
}

TEST(Kernels8, HalvedDetailRingsAroundAnEdge) {
    const Image edge = MakePlane<uint8_t>({36, 36}, [](int x, int) { return x < 18 ? 100 : 130; });
    const auto row =
        Output(EnhanceDetail8, edge, DetailPass{.response = DetailResponse::Halved}).Row(18);
    // The values fit blocks of 3 and a gain of 8. In column 13 the high pass blocks 0, -15 and -75
    // average -30, nine of them sum to -270, and 8 * -270 / 36 = -60 takes 100 down to 40.
    EXPECT_EQ(Values(row.begin() + 8, row.begin() + 28),
              (Values{97,  94,  90,  74,  57,  40,  57,  74,  90,  97,
                      133, 140, 156, 173, 190, 173, 156, 140, 136, 133}));
}

TEST(Kernels8, ADestinationOfAnotherSizeIsLeftAlone) {
    const Image image = NoisePlane<uint8_t>({20, 20}, 0, 255);
    Image smaller = FlatPlane<uint8_t>({20, 19}, 7);
    Median3x3_8(image, smaller);
    EXPECT_FALSE(EnhanceUnsharp8(image, smaller, 4));
    // Empty planes are refused as well.
    EXPECT_FALSE(EnhanceDetail8({}, {}));
    EXPECT_EQ(smaller, FlatPlane<uint8_t>({20, 19}, 7));
}

}  // namespace
}  // namespace odentra
