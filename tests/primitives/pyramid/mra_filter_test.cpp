/*
 * Tests the multi-resolution filter from its gain curves up to complete jobs and the parameter
 * file. CMRAFilter builds levels from an image, applies a gain curve to them and reconstructs the
 * image, and the job class wraps this behind SetParameters and Run. Because levels hold floating
 * point samples, image comparisons allow a difference of one, while curves, variances and file
 * contents are checked exactly. The state tests show that calls out of order fail and what makes
 * the filter usable again.
 */
#include "primitives/pyramid/mra_filter.h"

#include <gtest/gtest.h>

#include "primitives/pyramid/level_operations.h"
#include "primitives/pyramid/multi_resolution_filter.h"
#include "support/plane.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;
using Image = Plane<uint16_t>;

// Expects planes of equal size, as the index runs over the first one. The subtraction is done in
// int, so it can go negative.
int LargestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (size_t i = 0; i < a.samples.size(); ++i) {
        largest = std::max(largest, std::abs(a.samples[i] - b.samples[i]));
    }
    return largest;
}

Image Filtered(const Image& image, int mode) {
    Image out{image.width, image.height};
    EXPECT_TRUE(AlgorithmMultiResolutionFilter{}.SetAndRun(
        {MRAMode{mode}, image.samples.data(), out.samples.data(), image.width, image.height, 12}));
    return out;
}

TEST(MRAFilter, GainCurvesHaveThreeContinuousBands) {
    const Plane<float> level{6, 1, {0, 1, -2, 6, 10, -30}};
    const auto through = [&](const MRALevelParams& params) {
        auto result = level;
        ApplyGainCurve(result, params);
        return result.samples;
    };
    // Up to 2 the slope is 4 * 0.5 = 2, up to 10 it is 4, and beyond that 1. So 6 gives 4 + 4 * 4
    // = 20, 10 gives 36, and -30 gives -(36 + 20) = -56.
    EXPECT_EQ(through({4, 10, 0.5F, 2, 1}), (std::vector<float>{0, 2, -4, 20, 36, -56}));
    // The upper threshold 1 lies below the noise threshold 6, so the middle band vanishes and
    // slope 1 starts at 6, where the curve has reached 12.
    EXPECT_EQ(through({4, 1, 0.5F, 6, 1}), (std::vector<float>{0, 2, -4, 12, 16, -36}));
    // A factor below 1 holds over the full range, -30 giving -15. The default curve below returns
    // to slope 1 past 10 and gives -(5 + 20) = -25.
    EXPECT_EQ(through({0.5F, 10, 1, 0, 1}), (std::vector<float>{0, 0.5F, -1, 3, 5, -15}));

    auto result = level;
    ApplyDefaultGainCurve(result, 0.5F, 10);
    EXPECT_EQ(result.samples, (std::vector<float>{0, 0.5F, -1, 3, 5, -25}));
}

TEST(MRAFilter, IdentityCurvesReturnTheImageLimitedToTwelveBits) {
    MRAParameterTable identity;
    identity.fill({1, 25, 1, 0, 1});
    for (const Size size : {Size{1, 1}, {2, 3}, {3, 1}, {1, 70}, {33, 33}, {64, 37}, kBandedSize}) {
        Image image = NoisePlane<uint16_t>(size, 0, 5000);
        // The noise goes up to 5000 so that the limit of 4095 is exercised too.
        const Image limited = MakePlane<uint16_t>(
            size, [&](int x, int y) { return std::min<int>(image(x, y), 4095); });
        EXPECT_TRUE(MRAFilterWithTable(image, image, identity));
        EXPECT_LE(LargestDifference(image, limited), 1) << size.width;
    }
}

TEST(MRAFilter, EachModeKeepsFlatAreasAndScalesTheFinestDetail) {
    // A chequerboard lies in the finest level alone.
    const auto board = [](int swing) {
        return MakePlane<uint16_t>(
            {65, 65}, [=](int x, int y) { return 2000 + ((x + y) % 2 ? swing : -swing); });
    };
    // Indexed by mode. Modes 1 and 2 scale a swing of 100 to 98 and 118, and the others remove
    // this detail.
    const int swingOf100[] = {0, 98, 118, 0, 0, 0};
    for (int mode = 0; mode < 6; ++mode) {
        EXPECT_LE(LargestDifference(Filtered(board(0), mode), board(0)), 1) << mode;
        EXPECT_LE(LargestDifference(Filtered(board(100), mode), board(swingOf100[mode])), 1)
            << mode;
    }
}

TEST(MRAFilter, OvershootAndWildGainsAreLimited) {
    Image edge = MakePlane<uint16_t>({64, 8}, [](int x, int) { return x < 32 ? 0 : 4095; });
    const Image out = Filtered(edge, 2);
    // Mode 2 strengthens detail, which would push the samples beside the step past both ends of
    // the range.
    EXPECT_EQ(out(30, 4), 0);
    EXPECT_EQ(out(33, 4), 4095);

    MRAParameterTable wild;
    // Factors this close to the largest float can overflow to infinity when multiplied, and the
    // output must still respect the limit.
    wild.fill({1e38F, 1e38F, 1, 0, 1});
    EXPECT_TRUE(MRAFilterWithTable(edge, edge, wild));
    EXPECT_LE(std::ranges::max(edge.samples), 4095);
}

TEST(MRAFilter, PaddedRowsGiveTheSamePixels) {
    const Image wide = NoisePlane<uint16_t>({50, 35}, 0, 4095);
    const Image packed = Filtered(MakePlane<uint16_t>({41, 35}, wide), 2);
    Image out{44, 35};
    ASSERT_TRUE(AlgorithmMultiResolutionFilter{}.SetAndRun(
        {MRAMode::Fine, wide.samples.data(), out.samples.data(), 41, 35, 12, 2, 100, 88}));
    EXPECT_EQ(out, MakePlane<uint16_t>({44, 35},
                                       [&](int x, int y) { return x < 41 ? packed(x, y) : 0; }));
}

TEST(MRAFilter, InconsistentJobsAreRefused) {
    // Elements of 32 bits leave room for the case with 4 bytes per sample.
    uint32_t pixels[4] = {};
    const MultiResolutionJob sound{MRAMode::Fine, pixels, pixels, 2, 2, 12};
    // Changes one field of a sound job and returns whether it was accepted and whether it ran. Run
    // is called even after a refusal, which must make it fail.
    const auto outcome = [&](auto field, auto value) {
        MultiResolutionJob job = sound;
        job.*field = value;
        AlgorithmMultiResolutionFilter filter;
        const bool accepted = filter.SetParameters(job);
        return std::pair{accepted, filter.Run()};
    };
    using Job = MultiResolutionJob;
    EXPECT_EQ(outcome(&Job::bytesPerSample, 4), std::pair(true, true));
    // Depths of 8 and 32 pass SetParameters and fail in Run, whereas 24 is refused at once.
    EXPECT_EQ(outcome(&Job::bits, 8), std::pair(true, false));
    EXPECT_EQ(outcome(&Job::bits, 32), std::pair(true, false));
    EXPECT_EQ(outcome(&Job::bits, 24), std::pair(false, false));
    EXPECT_EQ(outcome(&Job::mode, MRAMode{6}), std::pair(false, false));
    // Two samples of 2 bytes need 4 bytes a row, so a stride of 2 is too short.
    EXPECT_EQ(outcome(&Job::sourceStride, 2), std::pair(false, false));
    EXPECT_EQ(outcome(&Job::source, nullptr), std::pair(false, false));
}

TEST(MRAFilter, ARefusedStepFailsTheFilterUntilItIsReleased) {
    Image image = FlatPlane<uint16_t>({40, 40}, 9);
    Image smaller{40, 39};
    CMRAFilter filter;
    EXPECT_EQ(filter.Reconstruct(image), MRAStatus::Failed);
    // The same Build succeeds after Release, so this failure comes from the refused Reconstruct
    // and not from the image.
    EXPECT_EQ(filter.Build(image), MRAStatus::Failed);
    filter.Release();
    ASSERT_EQ(filter.Build(image), MRAStatus::Ok);
    // A flat image reports a variance of 1 rather than 0, and -1 marks a level that does not
    // exist.
    EXPECT_EQ(filter.GetLevelVariance(5), 1);
    EXPECT_EQ(filter.GetLevelVariance(6), -1);
    EXPECT_EQ(filter.ApplyGainCurves(InitMRAParameterTable()), MRAStatus::Failed);
    filter.Init(12);
    ASSERT_EQ(filter.Build(image), MRAStatus::Ok);
    EXPECT_EQ(filter.Reconstruct(smaller), MRAStatus::Failed);
}

TEST(MRAFilter, RobustVarianceDropsOutliers) {
    auto level = MakePlane<float>({30, 30}, [](int x, int y) { return (x + y) % 2 ? 4 : -4; });
    // The outliers replace one -4 and one 4, so the remaining samples still average 0. With them
    // the variance would be (898 * 16 + 500000) / 900, about 571; without them it is 16.
    level(3, 3) = 500;
    level(3, 4) = -500;
    EXPECT_DOUBLE_EQ(MRARobustVariance(level), 16);

    // Far from zero no sample is kept, and the first estimate stands.
    const auto offset = MakePlane<float>({6, 6}, [](int x, int) { return x < 3 ? 100 : 104; });
    // The samples lie 2 either side of their mean of 102, which gives 4.
    EXPECT_DOUBLE_EQ(MRARobustVariance(offset), 4);
}

TEST(MRAParameterFile, NoiseKeysGoToTheCoarseLevelsAndMissingKeysAreZero) {
    // The lines cover a foreign section, a line without a key, spaces and mixed case in names, a
    // commented key, a repeated key and a last line without an ending.
    const CEnhanceFilterParamFile file{WriteTestFile("filter.ini",
                                                     "[Other]\r\nENHFACTOR1=9\r\n"
                                                     "nonsense\r\n"
                                                     "[ crioSharpness ]\r\n"
                                                     ";ENHFACTOR0=7\r\n"
                                                     "EnhFactor0 = 2.5 ; first\r\n"
                                                     "ENHFACTOR0=8\r\n"
                                                     "ENHFACTOR2=\"1,5\"\r\n"
                                                     "LARGESCALETHRESHOLD5=00000002599\r\n"
                                                     "NOISESUPPRESSFACTOR0=0.25\r\n"
                                                     "NOISETHRESHOLD2=3\r\n"
                                                     "LARGESCALEBOOSTFACTOR=.5")};
    // The first ENHFACTOR0 wins, and "1,5" is read up to its comma. The long threshold gives 25,
    // its first nine characters. Noise keys 0 to 2 belong to levels 3 to 5, so key 2 fills the
    // last row; levels 0 to 2 keep a suppression factor of 1. The boost factor applies to all six
    // levels.
    EXPECT_EQ(file.ReadSection("CRIOSHARPNESS"), (MRAParameterTable{{{2.5F, 0, 1, 0, 0.5F},
                                                                     {0, 0, 1, 0, 0.5F},
                                                                     {1, 0, 1, 0, 0.5F},
                                                                     {0, 0, 0.25F, 0, 0.5F},
                                                                     {0, 0, 0, 0, 0.5F},
                                                                     {0, 25, 0, 3, 0.5F}}}));
}

}  // namespace
}  // namespace odentra
