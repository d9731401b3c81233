#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "primitives/containers/lut.h"
#include "primitives/containers/matrix.h"
#include "primitives/containers/vector.h"

namespace odentra {
namespace {

using testing::ElementsAre;

template <typename T>
std::vector<int64_t> Entries(const CTVector<T>& table, std::vector<int64_t> indexes) {
    for (int64_t& index : indexes) index = table[index];
    return indexes;
}

TEST(Vector, IndexPastTheEndIsMasked) {
    const auto table = CTVector<uint8_t>::Create(256);
    EXPECT_EQ(&table.At(256), &table[0]);
    EXPECT_EQ(&table.At(0xFFFFFFFF), &table[255]);
    const auto uneven = CTVector<double>::Create(100);
    EXPECT_EQ(&uneven.At(36), &uneven[36]);
    EXPECT_EQ(&uneven.At(300), &uneven[32]);
}

TEST(Vector, SearchesFindTheFirstExtremeOfAHalfOpenRange) {
    const auto values = CTVector<uint32_t>::CreateFrom(std::vector<uint32_t>{4, 7, 0, 7, 0, 9});
    EXPECT_EQ(values.FindMax(0, 5).value, 7U);
    EXPECT_EQ(values.FindMax(0, 5).index, 1U);
    EXPECT_EQ(values.FindMax(3, 1).index, 3U);
    EXPECT_EQ(values.FindMin(0, 6).index, 2U);
    EXPECT_EQ(values.CountNonZero(1, 3), 2U);
    EXPECT_EQ(values.CountNonZero(3, 1000), 2U);
    EXPECT_EQ(values.CountNonZero(5, 3), 0U);
}

TEST(Matrix, TakesOverOnlyABlockThatHoldsIt) {
    GlobalBlock block = GlobalBlock::Allocate(12);
    const void* memory = block.data();
    EXPECT_TRUE(CTMatrix<uint16_t>(2, 4, std::move(block)).IsEmpty());
    const CTMatrix<uint16_t> matrix{2, 3, std::move(block)};
    EXPECT_EQ(matrix.Data(), memory);
}

TEST(Matrix, ImpossibleSizesGiveNoRows) {
    EXPECT_EQ(CTMatrix<uint8_t>(-2, -2).Rows(), 0);
    EXPECT_EQ(CTMatrix<uint8_t>(65536, 65536).Rows(), 0);
    EXPECT_EQ(CTMatrix<double>(0, 2).Columns(), 2);
    EXPECT_EQ(CTMatrix<double>(0, 2).Mean(), 0);
}

TEST(Matrix, CopyIsIndependent) {
    CTMatrix<uint8_t> matrix{2, 2};
    std::ranges::copy(std::vector{1, 2, 3, 4}, matrix.Data());
    CTMatrix<uint8_t> copy;
    copy = matrix;
    copy[1][0] = 103;
    EXPECT_EQ(matrix.Mean(), 2.5);
    EXPECT_EQ(copy.Mean(), 27.5);

    const auto mask = matrix.BandMask(2, 3);
    EXPECT_THAT(std::vector(mask->Data(), mask->Data() + 4), ElementsAre(0, 1, 1, 0));
    EXPECT_EQ(matrix.BandMask(3, 2), nullptr);
}

TEST(Lut, ScaleAndWindowRoundDown) {
    EXPECT_THAT(Entries(CTLut<uint8_t>{65536, 256}, {256, 257, 65535}), ElementsAre(0, 1, 255));
    EXPECT_THAT(Entries(CTLut<uint8_t>{1, 256}, {0}), ElementsAre(0));

    CTLut<uint8_t> window{256, 256, LevelWindow{10, 20}};
    EXPECT_THAT(Entries(window, {0, 10, 15, 20, 255}), ElementsAre(0, 0, 127, 255, 255));
    window.BuildScale();
    EXPECT_EQ(window[15], 15);
}

TEST(Lut, UnusableWindowGivesTheScale) {
    for (const LevelWindow window : {LevelWindow{20, 10}, {10, 10}, {10, 256}, {10, 300}}) {
        EXPECT_THAT(Entries(CTLut<uint8_t>{256, 256, window}, {5, 15, 255}),
                    ElementsAre(5, 15, 255));
    }
    EXPECT_TRUE((CTLut<uint8_t>{uint64_t{1} << 32, 256}).IsEmpty());
}

TEST(Lut, PowerMixRoundsHalfUp) {
    EXPECT_THAT(Entries(CTLut<uint8_t>{256, 256, PowerMix{1, 1, 0.3}}, {0, 254, 255}),
                ElementsAre(1, 254, 255));
    // At x = 1/4: (0.25 x 0.5 + 0.75 x 0.0625) x 255 = 43.8.
    EXPECT_EQ((CTLut<uint8_t>{256, 256, PowerMix{0.5, 2, 0.25}})[63], 44);
}

TEST(Lut, GammaCurveEndsInASineShoulder) {
    // Half-way up the window 200 x 0.5^2; a third into the shoulder 200 + 54 sin(30 degrees).
    const CTLut<uint16_t> lut{4096, 255, GammaWithShoulder{2, {1000, 3000}, 54}};
    EXPECT_THAT(Entries(lut, {1000, 2000, 3000, 3365, 4095}), ElementsAre(0, 50, 200, 227, 254));

    const CTLut<uint16_t> beyond{256, 256, GammaWithShoulder{1, {0, 510}, 0}};
    EXPECT_EQ(beyond[254], 127);
}

}  // namespace
}  // namespace odentra
