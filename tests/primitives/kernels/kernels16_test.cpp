/*
 * Checks the 16-bit image kernels by running them beside slow, plain versions written here and
 * demanding equal samples. The helpers build on one another: two transposing convolutions make a
 * blur, and blurs, block means and enlargement make the background that the whole enhancement
 * chain is compared with. Noise planes of awkward sizes feed the comparisons, while short rows
 * worked out by hand pin down saturation, margins and refusals. Several kernels run in place, so
 * those tests keep the unmodified image as input for the plain version.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "primitives/kernels/convolve16.h"
#include "primitives/kernels/despeckle16.h"
#include "primitives/kernels/enhance16.h"
#include "primitives/kernels/neighbourhood.h"
#include "primitives/kernels/resample16.h"
#include "support/plane.h"

namespace odentra {
namespace {

using namespace test;
using Image = Plane<uint16_t>;
using Samples = std::vector<uint16_t>;

std::vector<Size> AllSizes() {
    auto sizes = AwkwardSizes();
    sizes.push_back(kBandedSize);
    return sizes;
}

// The weights must stay declared before the sum: members are initialised in declaration order, and
// GaussianKernel16 fills the already sized weights while returning the sum. The conversion hands
// that sum on as the divisor.
struct Gaussian {
    Gaussian(int taps, int scale) : weights(taps), sum{GaussianKernel16(weights, scale)} {}
    operator IntegerKernel() const { return {weights, sum}; }

    Samples weights;
    uint32_t sum;
};

// The plain form of one pass: convolves the rows and writes them as columns.
Image ConvolvedAndTransposed(const Image& image, IntegerKernel kernel) {
    const int n = image.width;
    const int taps = static_cast<int>(kernel.weights.size());
    // The arguments are named y, x because the output's column is the input's row.
    return MakePlane<uint16_t>({image.height, n}, [&](int y, int x) {
        uint64_t sum = 0;
        for (int tap = 0; tap < taps; ++tap) {
            const int at = x - taps / 2 + tap;
            // Mirrors with the edge sample repeated. For n = 3, positions -1, -2, -3, -4 read 0,
            // 1, 2, 0 and positions 3, 4, 5, 6 read 2, 1, 0, 2. The remainder keeps the index in
            // range when the kernel reaches further than the image is wide.
            const int inside = at < 0 ? (-at - 1) % n : at >= n ? n - 1 - (at - n) % n : at;
            // Widened before multiplying, since the product of two 16-bit values can overflow int
            // and a sum of such products can overflow 32 bits.
            sum += uint64_t{kernel.weights[tap]} * image(inside, y);
        }
        return sum / kernel.divisor;
    });
}

// The second pass transposes back to the image's orientation. Both passes floor their own
// division, which one two-dimensional sum would not reproduce.
Image Blurred(const Image& image, IntegerKernel kernel) {
    return ConvolvedAndTransposed(ConvolvedAndTransposed(image, kernel), kernel);
}

TEST(Convolution16, GaussianWeightsAreRoundedSharesOf65535) {
    const Gaussian nine{9, 100};
    // The scale is in hundredths of a sample: at 100 the ratio 15858 / 26145 is exp(-1/2), the
    // fall over one standard deviation.
    EXPECT_EQ(nine.weights, (Samples{9, 290, 3538, 15858, 26145, 15858, 3538, 290, 9}));
    EXPECT_EQ(nine.sum, 65535U);
    // The larger weight is at index 1, which is taps / 2, the centre that the convolution assumes.
    EXPECT_EQ(Gaussian(2, 100).weights, (Samples{24742, 40793}));
    EXPECT_EQ(Gaussian(3, 0).weights, (Samples{0, 65535, 0}));
}

TEST(Convolution16, BlurEqualsTwoFlooredPassesAlsoInPlace) {
    for (const Size size : AllSizes()) {
        const Image image = NoisePlane<uint16_t>(size, 0, 65535);
        Image blurred = image;
        EXPECT_TRUE(GaussianBlur16(blurred, blurred, 4095, 200));
        ASSERT_EQ(blurred, Blurred(image, Gaussian{17, 200}));
        // Scale 0 gives a copy, and samples above the 4095 argument must come through it
        // unchanged.
        EXPECT_TRUE(GaussianBlur16(image, blurred, 4095, 0));
        ASSERT_EQ(blurred, image);
    }
}

TEST(Convolution16, BlurKeepsEveryFlatLevel) {
    // Each sum is an exact multiple of the divisor, where an inexact division would lose a level.
    const Image ramp = MakePlane<uint16_t>({3, 65536}, [](int, int y) { return y; });
    // All three kernels are wider than the rows of 3 samples, so the mirrored index has to wrap as
    // well.
    for (const Gaussian& kernel : {Gaussian{5, 70}, Gaussian{9, 100}, Gaussian{59, 700}}) {
        Image convolved{ramp.width, ramp.height};
        EXPECT_TRUE(ConvolveRowsMirrored16(ramp, convolved.samples.data(), kernel));
        EXPECT_EQ(convolved, ramp);
    }
}

TEST(Convolution16, StepsTransposeAndAnEvenKernelLeansLeft) {
    const Image image = NoisePlane<uint16_t>({7, 5}, 0, 65535);
    const Samples weights{1, 2, 3, 4};
    // Every input sample moves the output down one row of 5. After 7 samples that makes 35, and
    // adding 1 - 35 lands at the top of the next column.
    const OutputSteps transposing{5, 1 - 5 * 7};
    // Taps 0 to 3 read x - 2 to x + 1, so the weight 3 falls on the sample itself.
    const Image expected = ConvolvedAndTransposed(image, {weights, 10});
    Image out{5, 7};
    EXPECT_TRUE(ConvolveRowsMirrored16(image, out.samples.data(), {weights, 10}, transposing));
    EXPECT_EQ(out, expected);

    const Image reference = NoisePlane<uint16_t>({5, 7}, 0, 65535);
    // The reference is read in the transposed layout of the output, 5 by 7. The reported range
    // describes the values after clamping, so its minimum is 0 once a reference exceeds the
    // convolved value by 4095 or more.
    const auto range = ConvolveRowsMirroredOffset16(image, out.samples.data(), {weights, 10},
                                                    transposing, reference.samples.data(), 4095);
    EXPECT_EQ(out, MakePlane<uint16_t>({5, 7}, [&](int x, int y) {
                  return std::clamp(expected(x, y) + 4095 - reference(x, y), 0, 65535);
              }));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->minimum, 0);
    EXPECT_EQ(range->maximum, std::ranges::max(out.samples));
}

TEST(Convolution16, BandPassIsStretchedOntoTwelveBitsInPlace) {
    const Gaussian narrow{7, 100};
    const Gaussian wide{25, 400};
    for (const Size size : AllSizes()) {
        const Image image = NoisePlane<uint16_t>(size, 0, 4095);
        const Image fine = Blurred(image, narrow);
        const Image coarse = Blurred(image, wide);
        // Both blurs stay within 0 to 4095, so the offset difference lies between 0 and 8190 and
        // fits the sample type.
        Image expected = MakePlane<uint16_t>(
            size, [&](int x, int y) { return fine(x, y) + 4095 - coarse(x, y); });
        const int low = std::ranges::min(expected.samples);
        const int high = std::ranges::max(expected.samples);
        int64_t rowMeans = 0;
        for (int y = 0; y < size.height; ++y) {
            int64_t sum = 0;
            for (int x = 0; x < size.width; ++x) {
                // An image whose differences are all equal has no range to divide by and stays
                // unstretched. A single sample, for example, equals both of its blurs and remains
                // 4095.
                if (low < high) expected(x, y) = (expected(x, y) - low) * 4095 / (high - low);
                sum += expected(x, y);
            }
            // The expected return value is 128 times the mean, floored for each row and once more
            // over the rows. Dividing the grand total once could give a different number.
            rowMeans += 128 * sum / size.width;
        }

        Image output = image;
        Image smoothed = image;
        Image scratch = image;
        // The output and smoothed planes both start as the image and are overwritten. Afterwards
        // smoothed holds the wide blur, while the scratch contents are left unchecked.
        EXPECT_EQ(SeparableFilterNormalize16({output, narrow, smoothed, wide, output, scratch}),
                  rowMeans / size.height);
        EXPECT_EQ(smoothed, coarse);
        ASSERT_EQ(output, expected);
    }
}

// Clamps the inside of each window to the range of the ring around it. The rings are read from the
// untouched image, but the clamps pile up in the result, so for radii above 1 overlapping windows
// make the row order matter. A radius of at least half the width changes nothing: width 8 takes
// radius 3 but not 4.
Image Despeckled(const Image& image, int r) {
    Image result = image;
    if (r >= image.width / 2) return result;
    for (int y = r; y < image.height - r; ++y) {
        for (int x = r; x < image.width - r; ++x) {
            uint16_t low = 65535;
            uint16_t high = 0;
            for (int i = -r; i <= r; ++i) {
                const auto ring = {image(x + i, y - r), image(x + i, y + r), image(x - r, y + i),
                                   image(x + r, y + i)};
                low = std::min(low, std::min(ring));
                high = std::max(high, std::max(ring));
            }
            for (int v = y - r + 1; v < y + r; ++v) {
                for (int u = x - r + 1; u < x + r; ++u) {
                    result(u, v) = std::clamp(result(u, v), low, high);
                }
            }
        }
    }
    return result;
}

TEST(Despeckle16, WindowsClampInRowOrder) {
    for (const Size size : AllSizes()) {
        // On a lattice of dark lines neighbouring rings have ranges that do not meet, so the
        // order of their clamps shows.
        Image image = NoisePlane<uint16_t>(size, 0, 65535);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                if (x % 4 == 0 || y % 4 == 0) image(x, y) /= 64;
            }
        }
        for (const int radius : {1, 2, 3}) {
            Image out{size.width, size.height};
            const Image expected = Despeckled(image, radius);
            // The return value says whether a sample changed, not whether the radius was accepted.
            EXPECT_EQ(ClampDespeckleIterated16(image, out, radius), expected != image);
            ASSERT_EQ(out, expected) << radius;
        }
        Image out{size.width, size.height};
        // Adding 2 to the constant asks for radius 1 and then radius 2 on the result of the first.
        ClampDespeckleIterated16(image, out, kEveryRadiusUpTo + 2);
        ASSERT_EQ(out, Despeckled(Despeckled(image, 1), 2));
    }
}

TEST(Despeckle16, ARefusedRadiusWritesNothingUnlessIterated) {
    const Image image = NoisePlane<uint16_t>({8, 12}, 1, 4095);
    Image out{8, 12};
    EXPECT_FALSE(ClampDespeckle16(image, out, 0));
    EXPECT_FALSE(ClampDespeckle16(image, out, 4));
    EXPECT_EQ(out, (Image{8, 12}));
    // With nothing added to the constant no radius is run, yet the image is still copied.
    EXPECT_FALSE(ClampDespeckleIterated16(image, out, kEveryRadiusUpTo));
    EXPECT_EQ(out, image);
}

Image BlockMeans(const Image& image, int k) {
    return MakePlane<uint16_t>({image.width / k, image.height / k}, [&](int x, int y) {
        double sum = 0;
        for (int i = 0; i < k * k; ++i) sum += image(x * k + i % k, y * k + i / k);
        // Adding a half before the conversion truncates rounds halves up, so a mean of 1.5 becomes
        // 2. Columns and rows that do not fill a block are dropped.
        return sum / (k * k) + 0.5;
    });
}

Image Enlarged(const Image& small, int k, const Image& margins) {
    return MakePlane<uint16_t>({margins.width, margins.height}, [&](int x, int y) -> double {
        if (x >= small.width * k || y >= small.height * k) return margins(x, y);
        // Small samples sit at block centres. For k = 5, x = 2 gives u = 0 and reads the first
        // sample alone, while x = 4 gives u = 2 and mixes the first two as 3 to 2. The clamp holds
        // the outer half blocks at the edge sample.
        const int u = std::clamp(x - k / 2, 0, (small.width - 1) * k);
        const int v = std::clamp(y - k / 2, 0, (small.height - 1) * k);
        const auto term = [&](int dx, int dy) {
            const int weight = (dx ? u % k : k - u % k) * (dy ? v % k : k - v % k);
            // At the last sample the remainder is 0, so its neighbour has no weight and must not
            // be read, as it lies outside the plane.
            return weight ? weight * small(u / k + dx, v / k + dy) : 0;
        };
        return (term(0, 0) + term(1, 0) + term(0, 1) + term(1, 1)) / (1.0 * k * k) + 0.5;
    });
}

TEST(Resample16, BlockMeansAndEnlargementRoundHalfUp) {
    for (const Size size : AllSizes()) {
        const Image image = NoisePlane<uint16_t>(size, 0, 65535);
        for (const int k : {1, 2, 5}) {
            const bool fits = k <= std::min(size.width, size.height);
            Image small{size.width / k, size.height / k};
            EXPECT_EQ(BlockMean16(image, small, k), fits);
            ASSERT_EQ(small, BlockMeans(image, k));

            Image large{size.width, size.height};
            EXPECT_EQ(BilinearUpsample16(small, large, k, image), fits);
            // If the height alone is too small for k, the small plane has no rows and the expected
            // result is the margins image throughout. If the width is too small, the large plane
            // is not compared.
            if (k > size.width) continue;
            ASSERT_EQ(large, Enlarged(small, k, image)) << k;
        }
    }
}

TEST(Resample16, OnlyTheTopMarginSkipsTheEdge) {
    const Image image{3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    Image padded{6, 6};
    // The returned point is where the image's first sample lands. Above it come rows 1 and 2 of
    // the image, without row 0 again, whereas the other three sides repeat their edge sample.
    EXPECT_EQ(MirrorPad16(image, padded), (Point{2, 2}));
    EXPECT_EQ(padded.samples, (Samples{8, 7, 7, 8, 9, 9,  //
                                       5, 4, 4, 5, 6, 6,  //
                                       2, 1, 1, 2, 3, 3,  //
                                       5, 4, 4, 5, 6, 6,  //
                                       8, 7, 7, 8, 9, 9,  //
                                       8, 7, 7, 8, 9, 9}));
    Image tooSmall{2, 6};
    EXPECT_FALSE(MirrorPad16(image, tooSmall));
    EXPECT_TRUE(MirrorPad16(FlatPlane<uint16_t>({1, 1}, 5), padded));
    EXPECT_EQ(padded, FlatPlane<uint16_t>({6, 6}, 5));
}

TEST(Enhance16, SampleOperationsSaturate) {
    const Image a{4, 1, {0, 100, 65535, 4000}};
    const Image b{4, 1, {65535, 32767, 0, 32868}};
    Image out{4, 1};
    DifferenceOffset16(a, b, out, 32768);
    EXPECT_EQ(out.samples, (Samples{0, 101, 65535, 3900}));
    AddScaledDifference16(a, b, out, 32768, 15, 4095);
    // The 98 shows that the detail is rounded down: 32767 - 32768 is -1, which 15 tenths turn into
    // -1.5 and then -2.
    EXPECT_EQ(out.samples, (Samples{4095, 98, 4095, 4095}));
}

TEST(Enhance16, ProductIsScaledByTheWindowInsideTheMargins) {
    const Image a{5, 1, {65535, 1000, 33000, 65000, 0}};
    const Image b{5, 1, {65535, 9, 32009, 64009, 500}};
    Image out{5, 1};
    // The margin leaves the middle three samples to set the windows, 1000 to 65000 in a and 9 to
    // 64009 in b. The third result is 1000 + 32000 * 32000 / 64000 = 17000, and the outer two are
    // clamped to the window of a.
    ProductNormalize16(a, b, out, 1, 0);
    EXPECT_EQ(out.samples, (Samples{65000, 1000, 17000, 65000, 1000}));
    // A margin of one row above and below leaves nothing of a single row, and the first input is
    // copied.
    ProductNormalize16(a, b, out, 1, 1);
    EXPECT_EQ(out, a);
}

TEST(Enhance16, CephChainEqualsItsSteps) {
    const Size size{103, 142};
    const Image noise = NoisePlane<uint16_t>(size, 0, 300);
    const Image image = MakePlane<uint16_t>(
        size, [&](int x, int y) { return 1900 + 1500 * std::sin(x * y / 700.0) + noise(x, y); });

    const Image smooth = Blurred(image, Gaussian{17, 200});
    Image small = Blurred(BlockMeans(smooth, 5), Gaussian{59, 700});
    // The temporary copy keeps the source of each pass unchanged while small is overwritten.
    for (int pass = 0; pass < 2; ++pass) Max3x3Filter16(Image{small}, small);
    const Image background = Blurred(Enlarged(small, 5, smooth), Gaussian{25, 300});
    Image weighted = MakePlane<uint16_t>(
        size, [&](int x, int y) { return smooth(x, y) + 32768 - background(x, y); });
    // Margins of 40 columns and 60 rows leave 23 by 22 samples of this size to set the windows.
    ProductNormalize16(smooth, weighted, weighted, 40, 60);

    Image out{size.width, size.height};
    EXPECT_TRUE(EnhanceCeph16(image, out, 4095));
    EXPECT_EQ(out, MakePlane<uint16_t>(size, [&](int x, int y) {
                  // Floored rather than truncated, so a difference of -1 contributes -2.
                  const double fine = std::floor(1.5 * (image(x, y) - smooth(x, y)));
                  return std::clamp(weighted(x, y) + fine, 0.0, 4095.0);
              }));
}

TEST(Enhance16, CephCopiesTinyImagesAndLimitsTheRestToThePeak) {
    for (const Size size : AwkwardSizes()) {
        const Image image = FlatPlane<uint16_t>(size, 65535);
        Image out{size.width, size.height};
        EXPECT_TRUE(EnhanceCeph16(image, out, 4095));
        // Below 5 samples on a side the image is copied as it is, even above the peak.
        ASSERT_EQ(out,
                  FlatPlane<uint16_t>(size, std::min(size.width, size.height) < 5 ? 65535 : 4095));
    }
}

}  // namespace
}  // namespace odentra
