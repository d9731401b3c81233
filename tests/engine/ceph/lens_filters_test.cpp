/*
 * Checks the bone and edge filters of the lens images, from the multi-scale enhancement through
 * the histogram splits to the tone curve. The enhancement is compared with Model, a slow and plain
 * version of the same pyramid, and the later steps with values worked out by hand. An image keeps
 * its enhanced form between calls to FilterInto, so tests that change an enhancement setting or
 * level either make a new image or rely on the old result being reused. Probe classes override
 * EnhanceInto to feed in known levels or to watch the thread's priority.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <valarray>
#include <vector>

#include "engine/devices/ceph/lens_images.h"
#include "platform/priority.h"
#include "platform/settings.h"
#include "primitives/kernels/tone_tables.h"
#include "support/grey_images.h"
#include "support/image_records.h"

namespace odentra {
namespace {

using namespace test;
using enum FilterKind;

constexpr std::string_view kBoneKey = "BELVIX\\CEPH\\Filter_bone";

// Waves on a slope, without any symmetry.
uint32_t Terrain(int x, int y) {
    // The largest image here is 301 by 259, where the sum stays below 900 + 1200 + 774 + 500 + 60
    // = 3434 and so fits into 12 bits.
    return static_cast<uint32_t>(
        900 + 4 * x + 3 * y + 500 * std::sin(x * 0.11) * std::cos(y * 0.07) + (x * 7 + y * y) % 60);
}

template <typename Image>
std::unique_ptr<Image> LensImage(int width, int height, uint16_t deviceCode = 194) {
    SImage source = MakeGreyPixels(width, height, 12, Terrain);
    return std::make_unique<Image>(source, deviceCode);
}

// The result image must have the size of the source. The default level of 3 matters when the image
// has not been enhanced before.
CusCeph Filtered(CusCeph& image, FilterKind kind, int level = 3) {
    CusCeph result{image.Rows(), image.Columns()};
    EXPECT_TRUE(image.FilterInto(&result, kind, level));
    return result;
}

// The pyramid written down plainly, in double precision.
struct Model {
    int width;
    int height;
    std::valarray<double> values;

    static Model Of(int width, int height, const std::function<double(int, int)>& value) {
        Model model{width, height, std::valarray<double>(static_cast<size_t>(width) * height)};
        for (int i = 0; i < width * height; ++i) model.values[i] = value(i % width, i / width);
        return model;
    }

    // Positions outside are reflected with the edge pixel repeated, so -1 reads 0 and width reads
    // width - 1. The loops go on until the position is inside, which narrow images need: with a
    // width of 3, -5 becomes 4 and then 1.
    double At(int x, int y) const {
        while (x < 0 || x >= width) x = x < 0 ? -1 - x : 2 * width - 1 - x;
        while (y < 0 || y >= height) y = y < 0 ? -1 - y : 2 * height - 1 - y;
        return values[y * width + x];
    }

    // Dividing by the sum of the weights keeps the mean level, so the Gaussian needs no factor of
    // its own.
    Model Blurred(MultiScaleParameters::Blur blur) const {
        return Of(width, height, [&](int x, int y) {
            double sum = 0;
            double weights = 0;
            for (int dy = -blur.halfWidth; dy <= blur.halfWidth; ++dy) {
                for (int dx = -blur.halfWidth; dx <= blur.halfWidth; ++dx) {
                    const double weight =
                        std::exp(-(dx * dx + dy * dy) / 2.0 / blur.sigma / blur.sigma);
                    sum += weight * At(x + dx, y + dy);
                    weights += weight;
                }
            }
            return sum / weights;
        });
    }

    // One level splits off the band between two blurs, evens out its strength and adds it back to
    // the smoother one. Coarser levels do the same on a halved image, and their result is enlarged
    // and added on top.
    Model Enhanced(const MultiScaleParameters& parameters, int k) const {
        Model result = Blurred(parameters.lowPass);
        std::valarray<double> band = Blurred(parameters.highPass).values - result.values;
        // The band is centred on zero and divided by a multiple of its standard deviation, so the
        // clip says how many deviations fit before the value is cut. A completely flat band would
        // divide by zero, so the model needs an input with some variation.
        band -= band.sum() / width / height;
        band /= parameters.clips[k] * std::sqrt((band * band).sum() / width / height);
        // Maps -1 to 1 onto 0 to 1, so a value of 0.5 becomes 0.75 and no band lowers the result.
        for (double& value : band) value = (std::clamp(value, -1.0, 1.0) + 1) / 2;
        result.values += 4095.0 * parameters.weights[k] * band;
        if (k + 1 == parameters.levels) return result;

        // Each coarse pixel is the mean of a block of 2 by 2. Width and height must be even at
        // each halving, or the last column or row would be lost.
        const Model coarse = Of(width / 2, height / 2, [&](int x, int y) {
                                 return (At(2 * x, 2 * y) + At(2 * x + 1, 2 * y) +
                                         At(2 * x, 2 * y + 1) + At(2 * x + 1, 2 * y + 1)) /
                                        4;
                             }).Enhanced(parameters, k + 1);
        result.values += Of(width, height, [&](int x, int y) {
                             // The second neighbour lies on the side to which the fine pixel
                             // leans: x = 4 uses coarse 2 and 1, and x = 5 uses 2 and 3. The
                             // nearer one weighs three times as much in each direction, hence 9,
                             // 3, 3 and 1 sixteenths.
                             const int otherX = x / 2 + x % 2 * 2 - 1;
                             const int otherY = y / 2 + y % 2 * 2 - 1;
                             return (9 * coarse.At(x / 2, y / 2) + 3 * coarse.At(otherX, y / 2) +
                                     3 * coarse.At(x / 2, otherY) + coarse.At(otherX, otherY)) /
                                    16;
                         }).values;
        return result;
    }
};

TEST(MultiScale, StaysWithinOneLevelOfThePlainModel) {
    // Neither size is a multiple of 8, and the second is narrower than its padded margin allows
    // for a single reflection of wide blurs.
    for (const Size size : {Size{75, 41}, Size{3, 45}}) {
        for (const bool log : {false, true}) {
            const MultiScaleParameters parameters{.log = log, .valueMask = 4095, .levels = 4};
            const Model input = Model::Of(size.width, size.height, Terrain);
            const double least = input.values.min();
            const double greatest = input.values.max();
            // Four levels halve the image three times, so its sides are padded to multiples of 8
            // and the padding is shared between both sides. A width of 75 needs 5 more columns: 2
            // on the left and 3 on the right.
            const int left = (7 - (size.width - 1) % 8) / 2;
            const int top = (7 - (size.height - 1) % 8) / 2;
            const auto padded = [&](int x, int y) {
                const double value = input.At(x - left, y - top);
                if (!log) return value;
                // The logarithmic curve sends the least value to 0 and the greatest to 4095. As
                // 4295 is 200 above the 12-bit maximum, the divisor stays positive.
                return 4095 * std::log((4295 - least) / (4295 - value)) /
                       std::log((4295 - least) / (4295 - greatest));
            };
            Model model = Model::Of((size.width + 7) / 8 * 8, (size.height + 7) / 8 * 8, padded)
                              .Enhanced(parameters, 0);
            // The sums of all levels run far beyond the input, so the result is stretched back
            // onto the input's own range. The padding counts here too, as it may hold the
            // extremes.
            model.values -= model.values.min();
            model.values = least + model.values * ((greatest - least) / model.values.max());

            SImage image = MakeGreyPixels(size.width, size.height, 12, Terrain);
            const Grey16 view = image.View<uint16_t>();
            // Source and target are the same view, so the enhancement is also checked to work in
            // place.
            ASSERT_TRUE(MultiScaleEnhance(view, view, parameters));
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    ASSERT_NEAR(view.Row(y)[x], model.At(x + left, y + top), 1) << x << ", " << y;
                }
            }
        }
    }
}

TEST(MultiScale, ParametersFollowSizeProgramAndSettings) {
    const CusCephQuenzLensV3 image{1, 1, 192};
    // The number of levels depends on the kind of filter and on the size: 2500 gives 5 for edges
    // and 6 for bone, and the old edges at 128 get none.
    EXPECT_EQ(image.ReadParameters(CephEdges, 2500, 12).levels, 5);
    EXPECT_EQ(image.ReadParameters(CephEdgesOld, 128, 12).levels, 0);
    EXPECT_EQ(image.ReadParameters(CephBone, 2500, 12).levels, 6);
    EXPECT_EQ(image.ReadParameters(CephBone, 1, 12).upperPercentage, 70);

    WriteSetting(SettingsPlace::User, kBoneKey, "UnenhancedLevels", 0);
    // Weights are stored as hundredths, so 50 is read as 0.5. Log is a switch for which 5 counts
    // as on, and the shift and exponent are stored as text.
    WriteSetting(SettingsPlace::User, kBoneKey, "Weight13", 50);
    WriteSetting(SettingsPlace::User, kBoneKey, "Log", 5);
    WriteSetting(SettingsPlace::User, kBoneKey, "s200", "-7");
    WriteSetting(SettingsPlace::User, kBoneKey, "e", "0.5");
    const auto parameters = image.ReadParameters(CephBone, 20000, 14);
    EXPECT_EQ(parameters.levels, 13);
    // The mask follows the bit depth: 2^14 - 1 = 16383.
    EXPECT_EQ(parameters.valueMask, 16383);
    EXPECT_FLOAT_EQ(parameters.weights[13], 0.5F);
    EXPECT_TRUE(parameters.log);
    EXPECT_EQ(parameters.lowerShift, -7);
    EXPECT_EQ(parameters.exponent, 0.5);
}

TEST(MultiScale, DensitiesFollowTheLogCurveAndCapPixelsBeyondIt) {
    // With 4096 levels, 100 and 2000 are the darkest and brightest pixels below 4095; 1000 lies at
    // 4095 - 4095 (log2 3295 - log2 2295) / (log2 4195 - log2 2295) = 1639.51 in single precision.
    std::vector<uint16_t> pixels{100, 1000, 2000, 4095, 4096, 5000, 65535};
    const Grey16 view{pixels.data(), static_cast<int>(pixels.size()), 1};
    BuildDensities(view, kLevelCount12, view);
    // The result is cut, not rounded, so 1639.51 becomes 1639. The value 4095 stays, and
    // everything above it becomes 4096.
    EXPECT_EQ(pixels, (std::vector<uint16_t>{0, 1639, 4095, 4095, 4096, 4096, 4096}));
}

TEST(MultiScale, OnlyTheToneSettingsActOnAnEnhancedImage) {
    const auto image = LensImage<CusCephQuenzLensV3>(300, 260);
    WriteSetting(SettingsPlace::User, kBoneKey, "GaussSigmaLF", 0);
    // A sigma of 0 cannot be used for a blur, so the filter fails, and the setting has to be put
    // right before the image can be enhanced at all.
    EXPECT_FALSE(image->FilterInto(nullptr, CephBone, 3));
    WriteSetting(SettingsPlace::User, kBoneKey, "GaussSigmaLF", 200);

    const Levels first = LevelsOf(Filtered(*image, CephBone));
    // Clip0 belongs to the enhancement, which is already stored with the image, so the change has
    // no effect. The setting s100 belongs to the tone curve, which is worked out again on each
    // call.
    WriteSetting(SettingsPlace::User, kBoneKey, "Clip0", 10);
    EXPECT_TRUE(LevelsOf(Filtered(*image, CephBone)) == first);
    WriteSetting(SettingsPlace::User, kBoneKey, "s100", "90");
    EXPECT_FALSE(LevelsOf(Filtered(*image, CephBone)) == first);
}

TEST(MultiScale, ANegativeSigmaBlursAsItsOpposite) {
    // A tap is exp(-(j - H)^2 / (2 sigma^2)), which knows sigma only by its square.
    const Levels expected = LevelsOf(Filtered(*LensImage<CusCephQuenzLensV3>(300, 260), CephBone));
    WriteSetting(SettingsPlace::User, kBoneKey, "GaussSigmaHF", -100);
    WriteSetting(SettingsPlace::User, kBoneKey, "GaussSigmaLF", -200);
    // A new image is needed here, because the first one would return its stored enhancement and
    // hide the changed settings.
    EXPECT_TRUE(LevelsOf(Filtered(*LensImage<CusCephQuenzLensV3>(300, 260), CephBone)) == expected);
}

TEST(HistogramSplits, CutBetweenThePeaks) {
    // Only every eighth bin counts, and each split lands one such bin above the peak below it.
    std::vector<int> histogram(4096);
    histogram[400] = 900000;
    histogram[2000] = 40000;
    histogram[2800] = histogram[3200] = histogram[3600] = 10000;
    // Bin 1001 is not a multiple of 8, so its five million pixels must not move any split.
    histogram[1001] = 5000000;
    const HistogramSplits splits = AnalyseHistogramSplits(histogram, 4095);
    EXPECT_EQ(splits.first, 408);
    EXPECT_EQ(splits.lowerMean, 400);
    EXPECT_EQ(splits.second, 2008);
    // The three upper peaks are equally high, so their mean is the middle one, 3200.
    EXPECT_EQ(splits.upperMean, 3200);
    EXPECT_EQ(splits.third, 3208);

    const std::array bins{0, 2, 0, 6};
    // The centroid is (1 * 2 + 3 * 6) / 8 = 2.5.
    EXPECT_EQ(HistogramCentroid(bins, 0, 3), 2.5);
    EXPECT_EQ(ClassScatter(bins, 0, 3), 2 * 2.5 * 2.5 + 6 * 0.5 * 0.5);
    // With a flat histogram there is nothing to separate, and the split is 0.
    EXPECT_EQ(FindSplitLevel(std::array{5, 5, 5, 5}), 0);
}

TEST(HistogramSplits, AreOfTheImagesInside) {
    const auto image = ImageOf<CTImgNB<uint16_t>>({{0, 0, 0, 0}, {0, 1, 9, 0}, {0, 0, 0, 0}});
    std::array counts{7, 7, 7};
    // The old counts are cleared first. A margin of 1 leaves the pixels 1 and 9, and 9 goes into
    // the last bin because there is none of its own.
    CountInnerHistogram(image.View(), counts, 1);
    EXPECT_EQ(counts, (std::array{0, 1, 1}));
    // A margin of 2 leaves no pixel at all, so the counts are only cleared.
    CountInnerHistogram(image.View(), counts, 2);
    EXPECT_EQ(counts, (std::array{0, 0, 0}));
    // A negative margin acts as none: all 12 pixels are counted, ten of them 0.
    CountInnerHistogram(image.View(), counts, -5);
    EXPECT_EQ(counts, (std::array{10, 1, 1}));
}

TEST(LensFilters, ResultFollowsEveryTurnOfTheImage) {
    const std::function<bool(CImg&)> turns[] = {
        &CImg::Mirror,
        [](CImg& image) { return image.Rotate(90, true); },
        &CImg::Flip,
        [](CImg& image) { return image.Rotate(270, true); },
        [](CImg& image) { return image.Rotate(90, false); },
        [](CImg& image) { return image.Rotate(180, false); },
        [](CImg& image) { return image.Rotate(270, false); }};
    // The odd and unequal sides show up a turn that mixes up rows and columns, and the last image
    // is a single column.
    const std::unique_ptr<CusCeph> images[] = {LensImage<CusCephQuenzLens>(301, 259),
                                               LensImage<CusCephQuenzLensV3>(301, 259),
                                               LensImage<CusCephQuenzLensV3>(1, 200)};
    for (const auto& image : images) {
        for (const FilterKind kind : {CephBone, CephEdges}) {
            CusCeph expected = Filtered(*image, kind);
            for (const auto& turn : turns) {
                // The turns add up, as both images keep each one for the next step. The filtered
                // copy is turned as pixels, while the source must turn its stored enhancement to
                // match.
                ASSERT_TRUE(turn(*image) && turn(expected));
                // The other level would show if the image were enhanced anew.
                EXPECT_TRUE(LevelsOf(Filtered(*image, kind, 7)) == LevelsOf(expected));
            }
        }
    }
}

TEST(LensFilters, BoneLevelsAboveEightActAsEight) {
    // Each call makes a new image, since a stored enhancement would ignore the level.
    const auto bone = [](int level) {
        return LevelsOf(Filtered(*LensImage<CusCephQuenzLens>(256, 256), CephBone, level));
    };
    EXPECT_FALSE(bone(7) == bone(8));
    for (const int level : {9, 11}) EXPECT_TRUE(bone(level) == bone(8));
}

// Has every level once as its enhanced image, so that the filter writes out its tone table.
template <typename Lens>
class ToneProbe : public Lens {
public:
    // One row of 4096 pixels gives each 12-bit level a place, and the depth is set to match.
    explicit ToneProbe(uint16_t deviceCode) : Lens{1, kLevelCount12, deviceCode} {
        this->SetBitDepth(12);
    }

protected:
    bool EnhanceInto(CephFilterRecord& record, FilterKind /*kind*/, int /*level*/) const override {
        CTMatrix<uint16_t> levels{1, kLevelCount12};
        std::iota(levels.Elements().begin(), levels.Elements().end(), 0);
        // These splits stand in for those of a real histogram, so the expected ramps below follow
        // from known numbers.
        record.Store(levels, {.lowerMean = 500.6, .first = 1000, .second = 2000, .third = 3095});
        return true;
    }
};

TEST(LensFilters, ToneCurveFollowsKindAndProgram) {
    using Third = ToneProbe<CusCephQuenzLens>;
    using Newer = ToneProbe<CusCephQuenzLensV3>;
    // In each ramp 3095 is the probe's third split. Other entries derive from the rest: 500 is the
    // lower mean cut to a whole number, 1000 the first split, and 1500 is halfway between the
    // first and the second.
    const struct {
        std::unique_ptr<CusCeph> image;
        FilterKind kind;
        PowerRamp ramp;
    } cases[] = {{std::make_unique<Third>(194), CephBone, {500, 3945, 1000, 3095, 0.85, 60}},
                 {std::make_unique<Third>(197), CephBone, {1000, 3945, 1000, 3095, 0.85, 60}},
                 {std::make_unique<Third>(193), CephBone, {750, 3795, 1500, 3095, 0.75, 50}},
                 {std::make_unique<Third>(0), CephEdges, {750, 3795, 501, 3095, 0.85, 60}},
                 {std::make_unique<Newer>(194), CephBone, {800, 3295, 1000, 3095, 1, 60}},
                 {std::make_unique<Newer>(196), CephEdges, {1950, 3395, 1500, 3095, 1, 50}}};
    for (const auto& [image, kind, ramp] : cases) {
        const auto expected = SmoothedPowerRamp(kLevelCount12, ramp, 500);
        // Pixel i holds level i before the tone table is applied, so the filtered row is the table
        // itself.
        EXPECT_TRUE(std::ranges::equal(Filtered(*image, kind).Pixels().Elements(), expected))
            << ramp.firstValue << " to " << ramp.lastValue;
    }
}

// Notes the priorities in the midst of the filter, and fails it there when asked.
template <typename Lens>
class PriorityProbe : public Lens {
public:
    using Lens::Lens;

    // It has to be mutable because EnhanceInto is const, and it stays empty if the filter never
    // gets there.
    mutable std::optional<Priorities> during;
    bool fails = false;

protected:
    bool EnhanceInto(CephFilterRecord& record, FilterKind kind, int level) const override {
        // The priorities are noted before the failure is decided, so a failing run is checked for
        // raised priorities too.
        during = GetPriorities();
        return !fails && Lens::EnhanceInto(record, kind, level);
    }
};

template <typename Lens>
void ExpectPrioritiesRaisedOnlyDuringTheFilter() {
    // Only a privileged program may raise itself, and it does so to these.
    const bool privileged = geteuid() == 0;
    // On a thread of its own, so that the process and the thread are told apart.
    std::thread{[privileged] {
        // On Linux a thread number with PRIO_PROCESS changes that thread alone, so thread and
        // process now differ. Raising the nice value needs no privilege.
        ASSERT_EQ(setpriority(PRIO_PROCESS, gettid(), 3), 0);
        const Priorities before = GetPriorities();
        const Priorities raised = privileged ? Priorities{.process = -10, .thread = -20} : before;
        const struct {
            FilterKind kind;
            bool fails;
        } cases[] = {{CephBone, true}, {CephEdges, false}, {Enhance, false}, {Emboss, false}};
        for (const auto& [kind, fails] : cases) {
            auto image = LensImage<PriorityProbe<Lens>>(64, 48);
            image->fails = fails;
            CusCeph result{image->Rows(), image->Columns()};
            // Emboss is expected to fail on these images, and the priorities have to be back in
            // place after that return as well.
            EXPECT_EQ(image->FilterInto(&result, kind, 3), !fails && kind != Emboss);
            EXPECT_EQ(GetPriorities(), before) << static_cast<int>(kind);
            const bool enhances = kind == CephBone || kind == CephEdges;
            // Enhance and Emboss do not pass through EnhanceInto, so nothing is noted for them.
            EXPECT_EQ(image->during, enhances ? std::optional{raised} : std::nullopt);
        }
    }}.join();
}

TEST(LensFilters, RunAtRaisedPriorityAndSetItBackOnEveryReturn) {
    ExpectPrioritiesRaisedOnlyDuringTheFilter<CusCephQuenzLens>();
    ExpectPrioritiesRaisedOnlyDuringTheFilter<CusCephQuenzLensV3>();
}

TEST(LensFilters, HistogramWithoutClassesGetsTheStraightCurve) {
    // Too small for a pyramid, so that the two levels become 0 and 4095. The moving average of the
    // 500 entries before the last one is 3844.5.
    SImage source = MakeGreyPixels(2, 1, 12, [](int x, int) { return 1000 + 1000 * x; });
    CusCephQuenzLensV3 image{source, 194};
    // The entries 3595 to 4094 of a straight curve average (3595 + 4094) / 2 = 3844.5, which is
    // cut to 3844.
    EXPECT_EQ(LevelsOf(Filtered(image, CephEdges)), (Levels{{0, 3844}}));
}

}  // namespace
}  // namespace odentra
