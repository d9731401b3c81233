#pragma once

// The images that kernels read and write.
//
// A kernel keeps no state and never allocates its caller's images. Unless its comment says
// otherwise, its images have one size and do not overlap; given a missing image or a wrong size
// it writes nothing. A kernel that needs work memory returns whether it ran to its end.

#include <cstdint>

#include "primitives/image_view.h"

namespace odentra {

using Grey8 = ImageView<uint8_t>;
using ConstGrey8 = ImageView<const uint8_t>;
using Grey16 = ImageView<uint16_t>;
using ConstGrey16 = ImageView<const uint16_t>;

}  // namespace odentra
