/*
 * Precomputes, along one axis, which two source pixels each target pixel blends and with what
 * weight.
 */
#include "primitives/images/bilinear.h"

namespace odentra {

std::vector<BilinearTap> BilinearTaps(int sourceSize, int targetSize, Sampling sampling) {
    const double step = static_cast<double>(sourceSize) / targetSize;
    const double shift = sampling == Sampling::Shrinking ? step / 2 : -0.5;
    const int last = sourceSize - 1;
    std::vector<BilinearTap> taps(targetSize);
    for (int i = 0; i < targetSize; ++i) {
        const double position = step * i + shift;
        // Positions below 0 keep the default tap on pixel 0: enlarging 2 to 4 gives positions
        // -0.5, 0, 0.5 and 1.
        if (position >= last) {
            taps[i] = {last, last, 0};
        } else if (position >= 0) {
            const int first = static_cast<int>(position);
            taps[i] = {first, first + 1, position - first};
        }
    }
    return taps;
}

}  // namespace odentra
