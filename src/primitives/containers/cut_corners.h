#pragma once

#include <vector>

#include "platform/geometry.h"

namespace odentra {

/// The triangles that an intra-oral sensor lacks at its corners, each as its horizontal leg (x) and
/// its vertical leg (y). A corner counts only when both legs are positive.
struct CutCorners {
    Point topLeft;
    Point topRight;
    Point bottomLeft;
    Point bottomRight;
};

/// The columns from `begin` up to, not including, `end` that one cut corner covers in one row.
struct CutRun {
    int row = 0;
    int begin = 0;
    int end = 0;
    bool fromLeft = false;  ///< whether the run hangs on the left edge rather than the right
};

/// What the corners cover of an image of this size: each triangle with both legs two pixels longer,
/// as far as the image reaches. The runs of different corners may overlap.
std::vector<CutRun> CutRuns(const CutCorners& corners, int rows, int columns);

}  // namespace odentra
