#pragma once

// The coarse detail enhancement of 8-bit images: a high-pass at a reduced size, enlarged again
// and added to the image.

#include "primitives/kernels/grey_views.h"

namespace odentra {

/// What becomes of the high-pass value, 16 x centre less the weighted neighbours.
enum class DetailResponse {
    Cored,   ///< moved towards 0 by a dead band of 8, which spares noise
    Halved,  ///< halved towards 0, with no dead band
};

struct DetailPass {
    /// The pass works on blocks of 2 x step + 1 pixels a side: step 0 means single pixels.
    int step = 1;
    int gain = 8;
    DetailResponse response = DetailResponse::Cored;
};

/// Adds the source's detail signal to `detail`. An image of fewer than three blocks a side has
/// none. On failure `detail` keeps what it had.
bool ComputeDetailCorrection8(ConstGrey8 source, ImageView<int16_t> detail, DetailPass pass = {});

/// destination = source + its detail signal, limited to 0..255.
bool EnhanceDetail8(ConstGrey8 source, Grey8 destination, DetailPass pass = {});

}  // namespace odentra
