/*
 * Converts plate levels, linear in the dose, to logarithmic ones through a table with an entry per
 * level. Both `CusQuil` constructors build that table, so `ApplyLut` can follow at once; if it
 * could not be allocated, it is empty and `ApplyLut` returns false.
 */
#include "engine/devices/cr/plate_image.h"

#include <algorithm>
#include <cmath>

namespace odentra {
namespace {

// The scanner's dark offset, and the signals above it that become black and white.
constexpr double kDarkOffset = 5;
constexpr double kWeakestSignal = 70;
constexpr double kStrongestSignal = 3800;

}  // namespace

bool CTImgQUIL::ApplyLut(CTImgNB<uint16_t>& destination) const {
    return !plateLut_.IsEmpty() && CTImgNB::ApplyLut(destination, plateLut_);
}

bool CTImgQUIL::CreateLut() {
    plateLut_ = CTVector<uint16_t>::Create(LevelCount());
    return !plateLut_.IsEmpty();
}

CusQuil::CusQuil(int rows, int columns) : CTImgQUIL(rows, columns) {
    EnsureLutInfo();
    CreateLut();
}

CusQuil::CusQuil(SImage& source) : CTImgQUIL(source) {
    EnsureLutInfo();
    CreateLut();
}

bool CusQuil::CreateLut() {
    if (!CTImgQUIL::CreateLut()) return false;
    const double span = std::log(kStrongestSignal / kWeakestSignal);
    for (uint32_t level = 0; level < plateLut_.Count(); ++level) {
        // Level 0 gives -5 here, which the clamp raises to 70, so the logarithm never sees zero or
        // less.
        const double signal = std::clamp(level - kDarkOffset, kWeakestSignal, kStrongestSignal);
        // Levels up to 75 get share 0 and those from 3805 get 1. A signal near 516, the geometric
        // mean of the limits, gets about one half.
        const double share = 1 - std::log(kStrongestSignal / signal) / span;
        plateLut_[level] = static_cast<uint16_t>(share * MaxLevel());
    }
    return true;
}

}  // namespace odentra
