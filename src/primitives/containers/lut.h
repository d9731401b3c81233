#pragma once

#include <algorithm>
#include <cstdint>

#include "primitives/containers/vector.h"

namespace odentra {

/// The grey levels from `low` to `high`, both included.
struct LevelWindow {
    uint32_t low = 0;
    uint32_t high = 0;

    bool operator==(const LevelWindow&) const = default;
};

/// The curve c x^a + (1 - c) x^b over levels normalised to (0, 1]. The default is the identity.
struct PowerMix {
    double a = 1;
    double b = 1;
    double c = 1;

    bool operator==(const PowerMix&) const = default;
};

/// A power curve across `window` that stops `shoulder` levels short of white, and climbs the rest
/// on a quarter sine between the window's top and the last entry.
struct GammaWithShoulder {
    double gamma = 1;
    LevelWindow window;
    uint32_t shoulder = 0;
};

/// The straight line behind the scale and window tables, rounded down. Images of 32 bits, whose
/// table could not be stored, evaluate it for each pixel.
class LinearRamp {
public:
    /// Black up to the window, white from its top on. A window that is empty, a single level or not
    /// inside the input levels gives the full-range scale.
    LinearRamp(uint64_t inputLevels, uint64_t outputLevels, LevelWindow window = {});

    uint32_t operator()(uint32_t level) const {
        const uint64_t offset = std::clamp(level, window_.low, window_.high) - window_.low;
        return static_cast<uint32_t>(offset * white_ / width_);
    }

private:
    LevelWindow window_;
    uint64_t width_;
    uint64_t white_;
};

/// A look-up table: entry i is the output level of input level i. It is empty when `entryCount`
/// entries cannot be stored, and the images then refuse it.
template <typename T>
class CTLut : public CTVector<T> {
public:
    /// The full-range scale.
    CTLut(uint64_t entryCount, uint64_t outputLevels);
    /// A linear window (see `LinearRamp`).
    CTLut(uint64_t entryCount, uint64_t outputLevels, LevelWindow window);
    /// A blend of two power laws, rounded half up, that ends at white.
    CTLut(uint64_t entryCount, uint64_t outputLevels, const PowerMix& mix);
    /// A gamma curve with a sine shoulder, rounded half up.
    CTLut(uint64_t entryCount, uint64_t outputLevels, const GammaWithShoulder& curve);

    /// Rewrites the entries with the full-range scale.
    void BuildScale();

    uint64_t OutputLevels() const { return outputLevels_; }

private:
    void BuildRamp(LevelWindow window);

    uint64_t outputLevels_;
};

extern template class CTLut<uint8_t>;
extern template class CTLut<uint16_t>;
extern template class CTLut<uint32_t>;

}  // namespace odentra
