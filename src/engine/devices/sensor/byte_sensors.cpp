/*
 * Implements the 8-bit sensor images: their preset tables, the mapping of a setting to a picture,
 * and the sharpening kernels. `CucNSQ9` draws its tables from the sensor's pair, by way of
 * `WhitePoint` and `CurveAt`, and `ApplySensorSetting` later picks one by its number. The
 * enhancements need no table and just hand a kernel to `RunKernel`.
 */
#include "engine/devices/sensor/byte_sensors.h"

#include <algorithm>
#include <array>

#include "primitives/kernels/detail8.h"
#include "primitives/kernels/enhance8.h"

namespace odentra {
namespace {

constexpr int kWhite = 255;

// The corners of a curve of straight pieces: x in 12-bit levels, y in 8-bit ones.
using Knots = std::array<Point, 8>;
constexpr int kLevelsPerByteLevel = 16;

// clang-format off
constexpr Knots kFirstCurve{{{0, 0}, {947, 0}, {1670, 35}, {2088, 60},
                             {2505, 88}, {2891, 119}, {3501, 179}, {4095, 255}}};
constexpr Knots kSecondCurve{{{0, 0}, {944, 0}, {1912, 30}, {2500, 55},
                              {3200, 100}, {3512, 135}, {4072, 255}, {4095, 255}}};
// clang-format on

int CurveAt(const Knots& knots, int level) {
    // The first piece that ends above `level` is used, so its width cannot be zero. On the first
    // curve, level 80 lies between 59 and 104, which gives 35 * 21 / 45 = 16.
    for (size_t k = 1; k < knots.size(); ++k) {
        const int from = knots[k - 1].x / kLevelsPerByteLevel;
        const int to = knots[k].x / kLevelsPerByteLevel;
        const int rise = knots[k].y - knots[k - 1].y;
        if (level < to) return knots[k - 1].y + rise * (level - from) / (to - from);
    }
    return kWhite;
}

// The 8-bit level at which the curve reaches white; 0 for a pair that makes no sense.
int WhitePoint(int low, int high) {
    constexpr int kUsualCeiling = 4000;
    constexpr int kUsedPercent = 85;
    if (low == 0 || low >= high) return 0;
    // The pair 1000 and 4000 gives 3000 * 85 / 100 = 2550, then 2550 * 255 / 3000 = 216. From a
    // `low` of 4000 on, `high` is the ceiling, which keeps the result positive.
    const int ceiling = low < kUsualCeiling ? kUsualCeiling : high;
    return (ceiling - low) * kUsedPercent / 100 * kWhite / (high - low);
}

}  // namespace

bool CucNSQ::ApplySensorSetting(CTImgNB<uint8_t>& destination, int setting) const {
    return ApplyPresetOrRescale(*this, destination, PresetLut(setting), setting);
}

bool CucNSQ::EnhanceSquareLaw() { return RunKernel(EnhanceSquareLaw8); }

bool CucNSQ2::EnhanceLocalContrast() { return RunKernel(EnhanceLocalContrast8); }

CucNSQ9::CucNSQ9(int rows, int columns, SensorPair pair) : CucNSQ(rows, columns) {
    BuildLuts(pair.first, pair.second);
}

CucNSQ9::CucNSQ9(SImage& source, SensorPair pair) : CucNSQ(source) {
    BuildLuts(pair.first, pair.second);
}

bool CucNSQ9::CreateLut(int type, uint16_t low, uint16_t high) {
    // The loop below uses `PresetLut(type)` without a null check and relies on this call having
    // succeeded.
    if (!CTImgNSQ::CreateLut(type, low, high)) return false;
    const int whitePoint = WhitePoint(low, high);
    // Also guards the division below. A `low` just under 4000 can round down to 0 as well: 3999
    // leaves one level, and 85 / 100 is 0.
    if (whitePoint <= 0) return false;

    const Knots& knots = type == kFirstPreset ? kFirstCurve : kSecondCurve;
    int level = 0;
    for (uint8_t& entry : PresetLut(type)->Elements()) {
        // Stretches the curve so that it ends at the white point. With 216, level 108 looks up 127
        // on the curve, which the first preset maps to 57.
        entry = static_cast<uint8_t>(CurveAt(knots, kWhite * level++ / whitePoint));
    }
    return true;
}

bool CucNSQ9_HR::EnhanceDetail() {
    // The lambda is needed because a function pointer would lose the default for the kernel's
    // options.
    return RunKernel(
        [](ConstGrey8 source, Grey8 target) { return EnhanceDetail8(source, target); });
}

bool CucNSQ1::EnhancePyramidDetail() {
    return RunKernel([](ConstGrey8 source, Grey8 target) {
        return EnhanceDetail8(source, target, {.response = DetailResponse::Halved});
    });
}

}  // namespace odentra
