#pragma once

// What a record's `deviceSubType` says about the unit that made the image.

#include <cstdint>

namespace odentra {

/// The panoramic units that have enhancement chains of their own. Any other code is a plain unit.
enum class EnhancedPanoUnit : int32_t {
    Plus = 19,
    Q3275E = 21,
    Q6481H = 23,
    ZT4627 = 24,
    ZT5748 = 25,
    ZT5748Select = 26,
};

constexpr bool IsEnhancedPanoUnit(int32_t deviceSubType) {
    using enum EnhancedPanoUnit;
    const EnhancedPanoUnit unit{deviceSubType};
    return unit == Plus || unit == Q3275E || (unit >= Q6481H && unit <= ZT5748Select);
}

/// The older cephalometric units have neither the bone nor the edges filter.
constexpr bool HasCephLensFilters(int32_t deviceSubType) {
    constexpr int32_t kFirstLensUnit = 3;
    return deviceSubType >= kFirstLensUnit;
}

}  // namespace odentra
