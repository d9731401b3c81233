/*
 * Exercises images through the common CImg interface: empty ones, grey device images and colour
 * images. Small pictures with known levels go in, an operation runs, and the levels, cut corners,
 * window or palette are compared with values worked out by hand. Many calls report a refusal by
 * returning false, so the tests check that result as well as the pixels.
 */
#include <gmock/gmock.h>

#include "header/interface/colour_image.h"
#include "header/interface/device_image.h"
#include "primitives/images/pano_image.h"
#include "primitives/images/sensor_image.h"
#include "support/grey_images.h"

namespace odentra::test {
namespace {

using testing::ElementsAre;

using ByteImage = DeviceImage<CTImgNB<uint8_t>, CImgNB>;
using DeepImage = DeviceImage<CTImgNB<uint16_t>, CImgNB>;
using PanoImage = PanoDeviceImage<CTImgPano<uint16_t>>;

std::vector<uint8_t> BytesOf(const SImage& image) {
    return {image.pixels.data(), image.pixels.data() + image.pixels.size()};
}

// Expects no more than width * height * 3 bytes, as the copy runs to the end of bytes without
// looking at the size of the image.
SImage ColourImage(int width, int height, const std::vector<uint8_t>& bytes) {
    SImage image = std::move(*SImageCreate(width, height, kColourSamples, 8));
    std::ranges::copy(bytes, image.pixels.data());
    return image;
}

TEST(ImageInterface, WithoutPixelsOffersNothing) {
    CImgQUIL plate;
    UniqueDib dib;
    EXPECT_EQ(plate.GetSamplesPerPixel(), 1);
    EXPECT_EQ(plate.GetHeight(), 0);
    EXPECT_FALSE(plate.Mirror());
    EXPECT_FALSE(plate.MakeDisplayDib(dib));
    EXPECT_EQ(plate.LutInfo(), nullptr);
}

TEST(ImageInterface, CornersAreCopiedOrDropped) {
    CImgNB image;
    CImgNB other;
    other.SetCorners({.topLeft = {3, 4}});
    image.CopyCorners(other);
    // Setting the corners from the image's own value must not lose them.
    image.SetCorners(*image.Corners());
    EXPECT_EQ(image.CornerLegs().topLeft, (Point{3, 4}));

    // Copying from an image without corners removes those that are there instead of keeping the
    // old ones.
    image.CopyCorners(CImgNB{});
    EXPECT_FALSE(image.Corners());
}

TEST(DeviceImage, CutCornerFollowsItsPixel) {
    auto device = ImageOf<ByteImage>({{9, 0, 0}, {0, 0, 0}});
    CImg& image = device;
    image.SetCorners({.topLeft = {3, 4}});

    // A quarter turn makes 3 x 2 pixels into 2 x 3 and takes the 9 from the top left to the bottom
    // left. The corner goes with it, and its legs change places: {3, 4} becomes {4, 3}.
    ASSERT_TRUE(image.Rotate(90, false));
    EXPECT_EQ(LevelsOf(device), (Levels{{0, 0}, {0, 0}, {9, 0}}));
    EXPECT_EQ(image.Corners(), (CInfosCorners{.bottomLeft = {4, 3}}));
    EXPECT_EQ(image.GetHeight(), 3);
    EXPECT_EQ(image.GetWidth(), 2);

    ASSERT_TRUE(image.Mirror());
    EXPECT_EQ(image.Corners(), (CInfosCorners{.bottomRight = {4, 3}}));
    ASSERT_TRUE(image.Flip());
    EXPECT_EQ(image.Corners(), (CInfosCorners{.topRight = {4, 3}}));
    EXPECT_EQ(LevelsOf(device), (Levels{{0, 9}, {0, 0}, {0, 0}}));
}

TEST(DeviceImage, MorphologyReachesTheRightOperation) {
    // The calls go through pointers to members of CImg, so they reach the device image by virtual
    // dispatch. The contrast case adds the top hat and subtracts the bottom hat: 9 + 4 = 13, while
    // 2 - 3 = -1 is cut to 0.
    const struct {
        bool (CImg::*operation)(const StructuringElement&);
        Levels expected;
    } cases[] = {
        {&CImg::Erode, {{5, 5, 5, 5, 2, 2, 2, 5}}},
        {&CImg::Dilate, {{5, 9, 9, 9, 5, 5, 5, 5}}},
        {&CImg::Open, {{5, 5, 5, 5, 5, 2, 5, 5}}},
        {&CImg::Close, {{5, 5, 9, 5, 5, 5, 5, 5}}},
        {&CImg::TopHat, {{0, 0, 4, 0, 0, 0, 0, 0}}},
        {&CImg::BottomHat, {{0, 0, 0, 0, 0, 3, 0, 0}}},
        {&CImg::TopHatContrast, {{5, 5, 13, 5, 5, 0, 5, 5}}},
    };
    for (const auto& c : cases) {
        auto image = ImageOf<DeepImage>({{5, 5, 9, 5, 5, 2, 5, 5}}, 12);
        ASSERT_TRUE((image.*c.operation)(StructuringElement{1, 3}));
        EXPECT_EQ(LevelsOf(image), c.expected);
        EXPECT_EQ(image.GetBitsPerSample(), 12);
    }
}

TEST(DeviceImage, ResizedExportOfDeepImageShowsItsWindowIn8Bits) {
    const auto image = ImageOf<DeepImage>({{1000, 1000, 3000, 2000}, {1000, 1000, 3000, 2000}}, 12);
    SImage small;
    ASSERT_TRUE(image.ExportResized(small, 0.5));
    EXPECT_EQ(small.bits, 8);
    // The window runs from 1000 to 3000, so level 2000 gives (2000 - 1000) * 255 / 2000 = 127.5,
    // cut to 127.
    EXPECT_THAT(BytesOf(small), ElementsAre(0, 127));
    // An export needs an empty target and is refused here because small already holds an image.
    EXPECT_FALSE(image.ExportResized(small, 0.5));
}

TEST(DeviceImage, EmbossTurnsFlatGroundMidGrey) {
    auto bytes = ImageOf<ByteImage>(FlatLevels(3, 3, 20));
    ASSERT_TRUE(bytes.Emboss());
    // Just the inner pixel has all its neighbours; those at the edge keep their level.
    EXPECT_THAT(LevelsOf(bytes)[1], ElementsAre(20, 150, 20));

    auto deep = ImageOf<DeepImage>(FlatLevels(3, 3, 700), 12);
    ASSERT_TRUE(deep.Emboss());
    EXPECT_THAT(LevelsOf(deep)[1], ElementsAre(700, 2400, 700));
    // After embossing, the window covers the whole range of 12 bits, 0 to 4095.
    EXPECT_EQ(deep.Window(), (LevelWindow{0, 4095}));
    EXPECT_EQ(deep.Range(), 1);
}

TEST(DeviceImage, OnlyPanoramicImagesConvolve) {
    CTFilter<double> doubling{1};
    doubling[0][0] = 2;
    EXPECT_FALSE(ImageOf<DeepImage>({{7}}).Convolve(doubling));

    auto pano = ImageOf<PanoImage>({{7}});
    ASSERT_TRUE(pano.Convolve(doubling));
    EXPECT_EQ(LevelsOf(pano), (Levels{{14}}));
}

TEST(DeviceImage, CopyHasItsOwnLutThatFollowsItsOwnMode) {
    auto original = ImageOf<PanoImage>({{1, 2}});
    EXPECT_EQ(original.UnitCode(), 17);
    original.SetUnitCode(21);
    original.LutInfo()->SetBrightness(30);

    PanoImage copy{original};
    EXPECT_EQ(copy.UnitCode(), 21);
    // The copy constructor takes over the unit code but starts with a default LUT. CopyInfoFrom
    // has to be called to bring the brightness across.
    EXPECT_EQ(copy.LutInfo()->GetBrightness(), 0);
    copy.CopyInfoFrom(original);
    EXPECT_EQ(copy.LutInfo()->GetBrightness(), 30);

    // The LUT of the copy listens to the copy's own processing state, so the original keeps its
    // 30.
    copy.ProcessingState().ChangeProcessingMode(2);
    EXPECT_EQ(copy.LutInfo()->GetBrightness(), 0);
    EXPECT_EQ(original.LutInfo()->GetBrightness(), 30);
}

TEST(DeviceImage, PaletteShowsTheLutThroughTheColourMap) {
    auto image = ImageOf<ByteImage>({{0}});
    UniqueDib dib;
    ASSERT_TRUE(image.MakeDisplayDib(dib));
    image.LutInfo()->Invert();
    image.Display().SetColorLUT(2);
    // Level 0 first becomes 255 through the inverted LUT, and the colour map then turns that into
    // the entry below. The bitmap was made before these changes, so the palette alone is renewed.
    image.ApplyColorPalette(dib.get());
    EXPECT_EQ(DibPalette(dib.get())[0], (PaletteEntry{252, 255, 255}));
}

TEST(DeviceImage, TypedPartIsFoundBehindTheInterface) {
    auto sensor = ImageOf<DeviceImage<CTImgNSQ<uint16_t, uint8_t>, CImgNB>>({{300, 900}}, 12);
    CImg& image = sensor;
    EXPECT_EQ(image.GetResults().exposureClass, ExposureClass::Good);
    EXPECT_TRUE(WithTypedPart(image, [](auto& typed) { return typed.Window().high == 900; }));
    // The part asked for is of another kind, so the result is false although the function given
    // would return true.
    EXPECT_FALSE(WithTypedPart<CTImgPano>(image, [](auto&) { return true; }));
}

TEST(ColourImage, TakesOnlyThreeSamplesOf8Bits) {
    CImgLEADColor image;
    EXPECT_FALSE(image.LoadSImage(*SImageCreate(4, 4, kGreySamples, 8)));
    EXPECT_FALSE(image.LoadSImage(*SImageCreate(4, 4, kColourSamples, 16)));

    UniqueDib dib;
    SImage exported;
    EXPECT_FALSE(image.MakeDisplayDib(dib));
    EXPECT_FALSE(image.ExportToSImage(exported));
    EXPECT_FALSE(image.ExportResized(exported, 1));
    EXPECT_FALSE(image.Mirror());
    EXPECT_EQ(image.GetSamplesPerPixel(), 0);
}

TEST(ColourImage, KeepsItsChannelsThroughDisplayAndTurns) {
    CImgLEADColor image;
    ASSERT_TRUE(image.LoadSImage(ColourImage(2, 1, {1, 2, 3, 4, 5, 6})));
    UniqueDib dib;
    ASSERT_TRUE(image.MakeDisplayDib(dib));
    const uint8_t* row = DibLockBits(dib.get());
    // A bitmap row holds blue, green, red and is padded to a multiple of 4 bytes: two pixels take
    // 6 bytes, and two zeros follow.
    EXPECT_THAT(std::vector(row, row + 8), ElementsAre(3, 2, 1, 6, 5, 4, 0, 0));

    ASSERT_TRUE(image.Mirror());
    ASSERT_TRUE(image.Rotate(90, false));
    EXPECT_FALSE(image.Rotate(45, true));
    SImage exported;
    ASSERT_TRUE(image.ExportToSImage(exported));
    EXPECT_EQ(exported.height, 2);
    // The pixels have changed places, but the three samples within a pixel keep their order.
    EXPECT_THAT(BytesOf(exported), ElementsAre(4, 5, 6, 1, 2, 3));
    EXPECT_FALSE(image.ExportToSImage(exported));
}

TEST(ColourImage, ResizesEachChannel) {
    CImgLEADColor image;
    ASSERT_TRUE(image.LoadSImage(ColourImage(1, 2, {10, 20, 30, 50, 80, 110})));
    SImage resized;
    ASSERT_TRUE(image.ExportResized(resized, 1));
    // Even at scale 1 the rows are interpolated: the first becomes the mean of both, (10 + 50) / 2
    // = 30 for the first channel. The last has no row below it and stays as it is.
    EXPECT_THAT(BytesOf(resized), ElementsAre(30, 50, 70, 50, 80, 110));
}

}  // namespace
}  // namespace odentra::test
