/*
 * Builds the tables that map input grey levels to output levels: straight ramps, blends of two
 * powers, and a gamma curve with a shoulder. Each constructor allocates zeroed entries through the
 * base class and then fills them; a refused allocation leaves a count of 0, and nothing is
 * written. `LinearRamp` does the arithmetic for the linear tables.
 */
#include "primitives/containers/lut.h"

#include <cmath>
#include <numbers>

#include "platform/numbers.h"

namespace odentra {
namespace {

// Without the test, 0 levels would wrap around to the largest value.
uint32_t TopLevel(uint64_t levels) { return levels == 0 ? 0 : Saturate<uint32_t>(levels - 1); }

LevelWindow UsableWindow(LevelWindow window, uint64_t levels) {
    // The default window {0, 0} fails this test, which is how the full-range scale is requested.
    const bool usable = window.low < window.high && window.high < levels;
    return usable ? window : LevelWindow{0, TopLevel(levels)};
}

template <typename T>
T RoundAndCap(double value, double cap) {
    // The cap follows the added half, so 255 becomes 255.5 and is cut back to 255.
    return Saturate<T>(std::min(value + 0.5, cap));
}

}  // namespace

// The width is at least 1, so a single input level does not divide by zero. With the window 100 to
// 300 and 256 output levels, level 150 gives 50 * 255 / 200 = 63.
LinearRamp::LinearRamp(uint64_t inputLevels, uint64_t outputLevels, LevelWindow window)
    : window_(UsableWindow(window, inputLevels)),
      width_(std::max(window_.high - window_.low, 1U)),
      white_(TopLevel(outputLevels)) {}

template <typename T>
CTLut<T>::CTLut(uint64_t entryCount, uint64_t outputLevels)
    : CTLut(entryCount, outputLevels, LevelWindow{}) {}

template <typename T>
CTLut<T>::CTLut(uint64_t entryCount, uint64_t outputLevels, LevelWindow window)
    : CTVector<T>(CTVector<T>::Create(entryCount)), outputLevels_(outputLevels) {
    BuildRamp(window);
}

template <typename T>
CTLut<T>::CTLut(uint64_t entryCount, uint64_t outputLevels, const PowerMix& mix)
    : CTVector<T>(CTVector<T>::Create(entryCount)), outputLevels_(outputLevels) {
    if (this->IsEmpty()) return;
    const auto curve = [&mix](double x) {
        return mix.c * std::pow(x, mix.a) + (1 - mix.c) * std::pow(x, mix.b);
    };
    const uint32_t count = this->Count();
    const double white = TopLevel(outputLevels);
    const double norm = curve(1);
    // Levels are normalised as (i + 1) / count, so entry 0 of 256 stands for 1/256, not 0. The
    // last entry is set to white directly.
    for (uint32_t i = 0; i + 1 < count; ++i) {
        (*this)[i] = RoundAndCap<T>(curve((i + 1.0) / count) * white / norm, white);
    }
    (*this)[count - 1] = Saturate<T>(white);
}

template <typename T>
CTLut<T>::CTLut(uint64_t entryCount, uint64_t outputLevels, const GammaWithShoulder& curve)
    : CTVector<T>(CTVector<T>::Create(entryCount)), outputLevels_(outputLevels) {
    const uint32_t count = this->Count();
    const double white = TopLevel(outputLevels);
    const double knee = white - curve.shoulder;
    const double low = curve.window.low;
    const double high = curve.window.high;
    for (uint32_t i = 0; i < count; ++i) {
        // Entries up to `low` match neither branch and keep their zero. Here `i` exceeds `high`,
        // so the divisor is positive; at the last entry the angle is a quarter turn and the curve
        // ends at knee + shoulder, which is white.
        if (i > high) {
            const double angle = (i - high) * (std::numbers::pi / 2) / (count - 1 - high);
            (*this)[i] = RoundAndCap<T>(knee + curve.shoulder * std::sin(angle), white);
        } else if (i > low) {
            (*this)[i] =
                RoundAndCap<T>(std::pow((i - low) / (high - low), curve.gamma) * knee, knee);
        }
    }
}

template <typename T>
void CTLut<T>::BuildScale() {
    BuildRamp({});
}

template <typename T>
void CTLut<T>::BuildRamp(LevelWindow window) {
    const LinearRamp ramp{this->Count(), outputLevels_, window};
    uint32_t level = 0;
    for (T& entry : this->Elements()) entry = static_cast<T>(ramp(level++));
}

template class CTLut<uint8_t>;
template class CTLut<uint16_t>;
template class CTLut<uint32_t>;

}  // namespace odentra
