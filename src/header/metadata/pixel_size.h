#pragma once

#include <cmath>

namespace odentra {

/// A pixel's width and height in millimetres: the calibration of every measurement.
struct CPixelSize {
    double x = 0;
    double y = 0;

    void Set(double width, double height) { *this = {width, height}; }

    bool IsValid() const {
        constexpr double kSmallest = 1e-6;
        return std::abs(x) >= kSmallest && std::abs(y) >= kSmallest;
    }

    bool operator==(const CPixelSize&) const = default;
};

/// The pixel size of an intra-oral sensor image.
struct CPixelSizeNsq : CPixelSize {};

}  // namespace odentra
