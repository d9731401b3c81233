/*
 * Rebuilds pixels from quantised coefficients in fixed-point arithmetic. ScaleQuantisers puts a
 * table into block order, so that InverseTransform can multiply place by place, run over the rows
 * and then the columns, and drop the remaining fraction. The two writers add 128, clamp to a byte
 * and store the result, the colour one after converting to blue, green and red. Each right shift
 * rounds down, so the order of the steps affects the pixels.
 */
#include "header/legacy/jpeg/jpeg_transform.h"

#include <algorithm>

namespace odentra::jpeg {
namespace {

// 65536 C(u) C(v) / 4, truncated. The corner is one short of 8192, and stored pictures show it.
constexpr int32_t kCornerScale = 8191;
constexpr int32_t kEdgeScale = 11585;
constexpr int32_t kInnerScale = 16384;

// 4096 cos(j pi / 16), truncated.
constexpr int64_t kCos0 = 4096;
constexpr int64_t kCos1 = 4017;
constexpr int64_t kCos2 = 3784;
constexpr int64_t kCos3 = 3405;
constexpr int64_t kCos4 = 2896;
constexpr int64_t kCos5 = 2275;
constexpr int64_t kCos6 = 1567;
constexpr int64_t kCos7 = 799;
constexpr int kCosineBits = 12;
// The scales carry 16 fraction bits; taking 12 off after the multiplication leaves these 4 for
// both passes.
constexpr int kGuardBits = 4;

constexpr int64_t kRedFromCr = 91881;
constexpr int64_t kGreenFromCr = -46793;
constexpr int64_t kGreenFromCb = -22544;
constexpr int64_t kBlueFromCb = 116064;
constexpr int kColourBits = 16;
constexpr int kMidGrey = 128;

// Eight points, `kStep` apart. A dequantised value has at most 26 bits and a pass adds under 3.
template <int kStep>
void TransformLine(int32_t* line) {
    const auto x = [line](int k) { return int64_t{line[k * kStep]}; };
    // With only the first term the full sum is x(0) * 4096 >> 12, which is x(0) itself, so the
    // short cut gives the same samples.
    if ((x(1) | x(2) | x(3) | x(4) | x(5) | x(6) | x(7)) == 0) {
        for (int n = 1; n < kBlockSide; ++n) line[n * kStep] = line[0];
        return;
    }
    const int64_t sum = x(0) * kCos0 + x(4) * kCos4;
    const int64_t difference = x(0) * kCos0 - x(4) * kCos4;
    const int64_t outer = x(2) * kCos2 + x(6) * kCos6;
    const int64_t inner = x(2) * kCos6 - x(6) * kCos2;
    // The sums are complete before the line is overwritten. Outputs n and 7 - n share one even and
    // one odd part, so four pairs give eight points.
    const std::array even{sum + outer, difference + inner, difference - inner, sum - outer};
    const std::array odd{x(1) * kCos1 + x(3) * kCos3 + x(5) * kCos5 + x(7) * kCos7,
                         x(1) * kCos3 - x(3) * kCos7 - x(5) * kCos1 - x(7) * kCos5,
                         x(1) * kCos5 - x(3) * kCos1 + x(5) * kCos7 + x(7) * kCos3,
                         x(1) * kCos7 - x(3) * kCos5 + x(5) * kCos3 - x(7) * kCos1};
    for (int n = 0; n < kBlockSide / 2; ++n) {
        line[n * kStep] = static_cast<int32_t>((even[n] + odd[n]) >> kCosineBits);
        line[(kBlockSide - 1 - n) * kStep] =
            static_cast<int32_t>((even[n] - odd[n]) >> kCosineBits);
    }
}

uint8_t ToPixel(int32_t sample) {
    return static_cast<uint8_t>(std::clamp(sample + kMidGrey, 0, 255));
}

}  // namespace

Block ScaleQuantisers(std::span<const uint8_t, kBlockSize> stored) {
    Block scaled{};
    for (size_t i = 0; i < stored.size(); ++i) {
        const int place = kZigZag[i];
        const bool onEdge = place < kBlockSide || place % kBlockSide == 0;
        scaled[place] = stored[i] * (place == 0 ? kCornerScale : onEdge ? kEdgeScale : kInnerScale);
    }
    return scaled;
}

void InverseTransform(Block& block, const Block& quantisers) {
    for (size_t i = 0; i < block.size(); ++i) {
        // In a block with no other coefficient, 10 at place 0 with a stored quantiser of 16 gives
        // 10 * 131056 >> 12 = 319, and in the end 319 >> 4 = 19, where exact arithmetic has 20.
        block[i] = static_cast<int32_t>((int64_t{block[i]} * quantisers[i]) >> kCosineBits);
    }
    for (int row = 0; row < kBlockSide; ++row) TransformLine<1>(&block[row * kBlockSide]);
    for (int column = 0; column < kBlockSide; ++column) TransformLine<kBlockSide>(&block[column]);
    for (int32_t& sample : block) sample >>= kGuardBits;
}

void WriteGreyUnit(const Block& luma, uint8_t* pixels, size_t stride) {
    for (int y = 0; y < kBlockSide; ++y) {
        uint8_t* row = pixels + y * stride;
        for (int x = 0; x < kBlockSide; ++x) row[x] = ToPixel(luma[y * kBlockSide + x]);
    }
}

void WriteColourUnit(std::span<const Block, 4> blocks, uint8_t* pixels, size_t stride) {
    for (int y = 0; y < kBlockSide; ++y) {
        uint8_t* pixel = pixels + y * stride;
        for (int x = 0; x < 2 * kBlockSide; ++x) {
            // One chroma sample serves two pixels: x = 11 takes column 3 of the right luma block
            // and column 5 of Cb and Cr.
            const int32_t luma = blocks[x / kBlockSide][y * kBlockSide + x % kBlockSide];
            const int32_t cb = blocks[2][y * kBlockSide + x / 2];
            const int32_t cr = blocks[3][y * kBlockSide + x / 2];
            // The two green parts are added before the shift, so they are truncated once.
            for (const int64_t chroma :
                 {cb * kBlueFromCb, cr * kGreenFromCr + cb * kGreenFromCb, cr * kRedFromCr}) {
                *pixel++ = ToPixel(luma + static_cast<int32_t>(chroma >> kColourBits));
            }
        }
    }
}

}  // namespace odentra::jpeg
