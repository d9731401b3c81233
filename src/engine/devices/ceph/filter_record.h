#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/devices/ceph/histogram_splits.h"
#include "primitives/containers/matrix.h"
#include "primitives/kernels/grey_views.h"

namespace odentra {

/// The costly half of a lens filter, kept for the next time: the enhanced image and the classes of
/// its histogram. When the image is mirrored or turned, only the way through these pixels changes.
class CephFilterRecord {
public:
    /// Keeps an image that was enhanced in the present orientation.
    void Store(CTMatrix<uint16_t> enhanced, const HistogramSplits& splits);

    /// Whether there is an enhanced image, of that size as it is turned now.
    bool Holds(Size size) const { return !enhanced_.IsEmpty() && size == size_; }
    const HistogramSplits& Splits() const { return splits_; }

    /// Follows a flip with `rows`, else a mirror.
    void Reverse(bool rows);
    /// Follows a turn by 90, 180 or 270 degrees.
    void Rotate(int degrees, bool clockwise);

    /// Writes the enhanced image, as it is turned now, through `table`. For a size that it `Holds`.
    void MapInto(Grey16 destination, std::span<const int> table) const;

private:
    void Transpose();

    CTMatrix<uint16_t> enhanced_;
    HistogramSplits splits_;
    Size size_;
    /// Pixel (x, y) is the element `start_` + x `pixelStep_` + y `rowStep_`.
    ptrdiff_t start_ = 0;
    ptrdiff_t pixelStep_ = 0;
    ptrdiff_t rowStep_ = 0;
};

}  // namespace odentra
