/*
 * Compares the fast 12-bit pyramid enhancement with a slow, plainly written model of it, level for
 * level, and then checks that unusable parameters are refused. PlainLevel calls itself on a
 * reduced image for the coarser bands and adds its own band to the enlarged result. The test does
 * the padding, cropping and final stretch around it, so the comparison covers the whole function.
 */
#include "engine/devices/lens_pyramid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "primitives/kernels/convolve16.h"
#include "primitives/kernels/resample16.h"
#include "support/grey_images.h"

namespace odentra {
namespace {

using namespace test;
using Image = CTMatrix<uint16_t>;

// The second band is cut off beyond both ends of the levels, the third at a single level.
LensPyramid ThreeBands(int factor) {
    return {.bands = {{140, 200}, {93, 3000}, {47, 0}},
            .factor = factor,
            .highPass = {7, 100},
            .lowPass = {25, 400},
            .histogramBorder = 2};
}

// One level written down plainly, over kernels that have tests of their own.
Image PlainLevel(const Image& source, const LensPyramid& pyramid, size_t k) {
    const auto blank = [&] { return Image{source.Rows(), source.Columns()}; };
    Image enlarged = blank();
    // The image is reduced for each further band, so its sides must divide by the factor every
    // time. The coarsest band has nothing below it and starts from the blank image.
    if (k + 1 < pyramid.bands.size()) {
        Image small{source.Rows() / pyramid.factor, source.Columns() / pyramid.factor};
        BlockMean16(source.View(), small.View(), pyramid.factor);
        BilinearUpsample16(PlainLevel(small, pyramid, k + 1).View(), enlarged.View(),
                           pyramid.factor);
    }
    std::array<uint16_t, 7> narrow{};
    std::array<uint16_t, 25> wide{};
    Image low = blank();
    Image band = blank();
    const int64_t mean = SeparableFilterNormalize16({source.View(),
                                                     {narrow, GaussianKernel16(narrow, 100)},
                                                     low.View(),
                                                     {wide, GaussianKernel16(wide, 400)},
                                                     band.View(),
                                                     blank().View()})
                             .value_or(0);

    double squares = 0;
    // The mean comes in units of 1/128 of a level, so the levels are multiplied by 128 to match.
    for (const int level : band.Elements()) squares += std::pow(128.0 * level - mean, 2);
    const auto deviation = static_cast<int64_t>(std::sqrt(squares / band.Elements().size()));
    const int64_t reach = deviation * pyramid.bands[k].gain / 128;
    const auto first = static_cast<int>(std::max<int64_t>(mean - reach, 0) / 128);
    const auto last = static_cast<int>(std::min<int64_t>((mean + reach) / 128, 4095));
    std::array<int, 4096> ramp{};
    std::iota(ramp.begin(), ramp.end(), 0);
    // With a gain of 0 the reach is 0 and first equals last, so the ramp stays the identity made
    // by iota.
    if (first < last) BuildPowerRampTable(ramp, {0, 4095, first, last});

    for (size_t i = 0; i < band.Elements().size(); ++i) {
        const int level = band.Data()[i];
        // This sums up to 100 entries just below the level, without the level's own, and divides
        // by 100 even if there are fewer. With an identity ramp, level 200 gives 14950 / 100 = 149
        // and level 50 gives 1225 / 100 = 12.
        const int table = std::accumulate(&ramp[std::max(level - 100, 0)], &ramp[level], 0) / 100;
        // The fraction is cut off after the two terms are added; rounding them separately could
        // differ by one from the expected level.
        enlarged.Data()[i] +=
            static_cast<uint16_t>(pyramid.bands[k].weight / 100.0 * table + low.Data()[i]);
    }
    return enlarged;
}

TEST(LensPyramid, EqualsThePlainModel) {
    for (const int factor : {2, 3}) {
        const auto source = ImageOf<CTImgNB<uint16_t>>(NoiseLevels(35, 50, 4095));
        // The sides go up to the next multiple of the factor's third power, one factor for each
        // band: 35 and 50 become 40 and 56 for 8, and 54 and 54 for 27.
        Image padded{factor == 2 ? 40 : 54, factor == 2 ? 56 : 54};
        const Point origin = MirrorPad16(source.View(), padded.View()).value_or(Point{});
        const Image sum = PlainLevel(padded, ThreeBands(factor), 0);
        Levels expected = LevelsOf(sum.View().Cropped(Rect::At(origin, {50, 35})));
        int64_t least = 0xFFFF;
        int64_t greatest = 0;
        for (const auto& row : expected) {
            least = std::min(least, std::ranges::min(row));
            greatest = std::max(greatest, std::ranges::max(row));
        }
        for (auto& row : expected) {
            // The cropped part alone sets the range, so the padding has no say in the stretch. The
            // noise keeps greatest above least, without which this would divide by zero.
            for (int64_t& level : row) level = (level - least) * 4095 / (greatest - least);
        }

        Image output{35, 50};
        // The first count starts at 7, so the total below is right only if the function clears the
        // histogram. A border of 2 on each side leaves 31 rows of 46.
        std::array<int, kLevelCount12> histogram{7};
        ASSERT_TRUE(
            LensPyramidEnhance16(source.View(), output.View(), histogram, ThreeBands(factor)));
        EXPECT_EQ(LevelsOf(output.View()), expected);
        EXPECT_EQ(std::accumulate(histogram.begin(), histogram.end(), 0), 31 * 46);
    }
}

TEST(LensPyramid, RefusesWhatDoesNotFit) {
    Image image{8, 8};
    std::array<int, kLevelCount12> histogram{};
    const auto runs = [&](auto change) {
        LensPyramid pyramid = ThreeBands(2);
        change(pyramid);
        // Source and output are the same image, so the enhancement must also work in place.
        return LensPyramidEnhance16(image.View(), image.View(), histogram, pyramid);
    };
    // The unchanged pyramid has to succeed, or the refusals below would prove nothing about the
    // value each one alters.
    EXPECT_TRUE(runs([](LensPyramid&) {}));
    EXPECT_FALSE(runs([](LensPyramid& pyramid) { pyramid.bands.resize(4); }));
    EXPECT_FALSE(runs([](LensPyramid& pyramid) { pyramid.bands.clear(); }));
    EXPECT_FALSE(runs([](LensPyramid& pyramid) { pyramid.factor = 1; }));
    // The third power of this factor is 2^90, too large for 64 bits, so the size check must not
    // rely on computing it.
    EXPECT_FALSE(runs([](LensPyramid& pyramid) { pyramid.factor = 1 << 30; }));
    EXPECT_FALSE(runs([](LensPyramid& pyramid) { pyramid.highPass.taps = 0; }));
    EXPECT_FALSE(runs([](LensPyramid& pyramid) { pyramid.lowPass.sigma = 0; }));
}

}  // namespace
}  // namespace odentra
