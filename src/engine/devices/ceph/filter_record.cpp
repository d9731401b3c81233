/*
 * Keeps an enhanced image in the order in which it was stored and follows later mirrors and turns
 * by changing a start index and two steps. Store resets the walk, Reverse and Rotate alter it, and
 * MapInto reads along it. Any number of turns therefore costs no pixel work until the image is
 * written.
 */
#include "engine/devices/ceph/filter_record.h"

#include <utility>

#include "primitives/kernels/row_loops.h"
#include "primitives/reorient.h"

namespace odentra {

void CephFilterRecord::Store(CTMatrix<uint16_t> enhanced, const HistogramSplits& splits) {
    enhanced_ = std::move(enhanced);
    splits_ = splits;
    size_ = enhanced_.View().Extent();
    start_ = 0;
    pixelStep_ = 1;
    rowStep_ = size_.width;
}

void CephFilterRecord::Reverse(bool rows) {
    ptrdiff_t& step = rows ? rowStep_ : pixelStep_;
    // The start moves to the last element along the axis. Mirroring a fresh row of 4 gives start 3
    // and step -1.
    start_ += step * ((rows ? size_.height : size_.width) - 1);
    step = -step;
}

void CephFilterRecord::Transpose() {
    std::swap(pixelStep_, rowStep_);
    std::swap(size_.width, size_.height);
}

void CephFilterRecord::Rotate(int degrees, bool clockwise) {
    const auto turn = TurnBy(degrees);
    if (!turn) return;
    if (ExchangesAxes(*turn)) {
        Transpose();
        // A clockwise quarter turn is a transposition and then a mirror, an anticlockwise one a
        // transposition and then a flip. Turned clockwise, a fresh image 4 wide and 3 high starts
        // at element 8, its old bottom left corner.
        Reverse(/*rows=*/(turn == Reorientation::Turn90) != clockwise);
    } else {
        Reverse(true);
        Reverse(false);
    }
}

void CephFilterRecord::MapInto(Grey16 destination, std::span<const int> table) const {
    ForEachRow(size_.width, size_.height, [&](int y) {
        const uint16_t* in = enhanced_.Data() + start_ + y * rowStep_;
        uint16_t* out = destination.Row(y);
        for (int x = 0; x < size_.width; ++x) {
            // Levels past the end take the last entry. The table must not be empty, or `size() -
            // 1` would wrap round.
            const size_t level = std::min<size_t>(in[x * pixelStep_], table.size() - 1);
            out[x] = static_cast<uint16_t>(table[level]);
        }
    });
}

}  // namespace odentra
