#include "primitives/dib.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>

#include "platform/bytes.h"
#include "primitives/display_helpers.h"
#include "primitives/resample.h"

namespace odentra {
namespace {

// The bytes count 1, 2, 3... from the top-left corner.
UniqueDib CountingDib(int width, int height, int bits) {
    UniqueDib dib = DibCreate(width, height, bits);
    const int rowBytes = width * bits / 8;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = DibLockBits(dib.get()) + (height - 1 - y) * DibGetStride(dib.get());
        std::iota(row, row + rowBytes, 1 + y * rowBytes);
    }
    return dib;
}

Bytes SamplesOf(const UniqueDib& dib) {
    SImage image;
    EXPECT_TRUE(DibToSImage(dib.get(), image));
    return {image.pixels.data(), image.pixels.data() + image.ByteCount()};
}

TEST(Dib, RowsArePaddedToFourBytes) {
    EXPECT_EQ(DibCreate(3, 2, 24)->biSizeImage, 24U);
    UniqueDib grey = DibCreate(3, 2, 8);
    EXPECT_EQ(DibGetStride(grey.get()), 4);
    EXPECT_EQ(DibPalette(grey.get())[200], (PaletteEntry{200, 200, 200}));
    EXPECT_EQ(GlobalBlock::Adopt(grey.release()).size(), 1072U);
}

TEST(Dib, ImpossibleSizesAndDepthsGiveNull) {
    EXPECT_FALSE(DibCreate(3, 2, 16));
    EXPECT_FALSE(DibCreate(-1, 2, 8));
    EXPECT_FALSE(DibCreate(65536, 65536, 8));
    EXPECT_FALSE(AllocGlobalArray(INT64_MAX, 2, 2));
    EXPECT_FALSE(AllocPixelBuffer(-2, -2, 1, 8));
    EXPECT_FALSE(AllocPixelBuffer(2, 2, 1, 13));
    EXPECT_FALSE(SImageCreate(INT_MAX, INT_MAX, 4, 32));
    EXPECT_FALSE(SImageCreate(2, 2, 1, 40));
}

TEST(Dib, TurnsClockwiseAndMirrors) {
    const UniqueDib dib = CountingDib(3, 2, 8);
    DibPalette(dib.get())[1].red = 99;
    EXPECT_EQ(SamplesOf(DibRotate(dib.get(), 0)), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(SamplesOf(DibRotate(dib.get(), 90)), (Bytes{4, 1, 5, 2, 6, 3}));
    EXPECT_EQ(SamplesOf(DibRotate(dib.get(), 180)), (Bytes{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(SamplesOf(DibRotate(dib.get(), 270)), (Bytes{3, 6, 2, 5, 1, 4}));
    EXPECT_EQ(SamplesOf(DibMirror(dib.get())), (Bytes{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(DibPalette(DibMirror(dib.get()).get())[1].red, 99);
    EXPECT_EQ(DibPalette(DibDuplicate(dib.get()).get())[1].red, 99);
    EXPECT_FALSE(DibRotate(dib.get(), 45));
}

TEST(Dib, ColourPixelsStayWholeAndBecomeRedGreenBlue) {
    const UniqueDib dib = CountingDib(2, 1, 24);
    EXPECT_EQ(SamplesOf(dib), (Bytes{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(SamplesOf(DibRotate(dib.get(), 270)), (Bytes{6, 5, 4, 3, 2, 1}));
}

TEST(Dib, DoublesASmallSensorPicture) {
    const UniqueDib small = CountingDib(190, 240, 8);
    const Bytes before = SamplesOf(small);
    const Bytes after = SamplesOf(DibResizeTo380x480(small.get(), 190, 240));
    ASSERT_EQ(after.size(), 380U * 480);
    for (int i = 0; i < 380 * 480; ++i)
        ASSERT_EQ(after[i], before[i / 380 / 2 * 190 + i % 380 / 2]) << i;
    EXPECT_FALSE(DibResizeTo380x480(small.get(), 191, 240));
}

Bytes ResampledRow(const Bytes& row, int width, ResampleFlags flags = {}) {
    Bytes result(width);
    const int rowWidth = static_cast<int>(row.size());
    EXPECT_TRUE(ResampleNearest({result.data(), 0, {0, 0, width, 1}},
                                {row.data(), 0, {0, 0, rowWidth, 1}}, 8, flags));
    return result;
}

TEST(ResampleNearest, FollowsTheLineWalk) {
    EXPECT_EQ(ResampledRow({0, 1, 2, 3}, 2), (Bytes{0, 2}));
    EXPECT_EQ(ResampledRow({0, 1, 2, 3}, 1), (Bytes{0}));
    EXPECT_EQ(ResampledRow({0, 1}, 5, {.mirror = true}), (Bytes{1, 1, 1, 0, 0}));

    Bytes wide(40000);
    wide.back() = 1;
    EXPECT_EQ(ResampledRow(wide, 40001).back(), 1);
    EXPECT_FALSE(
        ResampleNearest({wide.data(), 0, {0, 0, 1, 1}}, {wide.data(), 0, {1, 0, 2, 1}}, 32));
}

TEST(RawImage, MirrorsKnownLayoutsOnly) {
    auto grey = SImageCreate(2, 1, 1, 12);
    grey->pixels.As<uint16_t>()[0] = 4000;
    const auto copy = SImageDuplicate(*grey);
    ASSERT_TRUE(SImageMirror(*grey));
    EXPECT_EQ(grey->pixels.As<uint16_t>()[1], 4000);
    EXPECT_EQ(copy->pixels.As<uint16_t>()[0], 4000);

    EXPECT_FALSE(SImageMirror(*SImageCreate(2, 1, 2, 8)));
    EXPECT_FALSE(SImageMirror(*SImageCreate(2, 1, 1, 13)));
    EXPECT_FALSE(SImageDuplicate(*SImageCreate(2, 1, 1, 11)));
}

TEST(FitSizeToAspectRatio, KeepsTheShapeOfTheImage) {
    EXPECT_EQ(FitSizeToAspectRatio({1000, 500}, {400, 300}), (Size{667, 500}));
    EXPECT_EQ(FitSizeToAspectRatio({500, 1000}, {400, 300}), (Size{500, 375}));
    EXPECT_EQ(FitSizeToAspectRatio({1000, 810}, {1200, 1600}), (Size{608, 811}));
}

}  // namespace
}  // namespace odentra
