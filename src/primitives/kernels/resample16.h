#pragma once

// Reduction, enlargement and padding of 16-bit images by whole numbers.

#include <optional>

#include "platform/geometry.h"
#include "primitives/kernels/grey_views.h"

namespace odentra {

/// The means of factor x factor blocks, rounded half up. The destination has width / factor by
/// height / factor samples. False, with nothing written, when no whole block fits.
bool BlockMean16(ConstGrey16 source, Grey16 destination, int factor);

/// Enlarges `small`, of the destination's width / factor by height / factor, with each sample on
/// the centre of its block; rounded half up. The margin that no block covers is taken from
/// `margins`, or without one keeps what it had. False when the factor is below 1 or above a side.
bool BilinearUpsample16(ConstGrey16 small, Grey16 destination, int factor,
                        ConstGrey16 margins = {});

/// Centres the source in a destination at least as large, and fills the margins with its mirror
/// images. Returns where its first sample went; an odd margin goes to the top and the left.
std::optional<Point> MirrorPad16(ConstGrey16 source, Grey16 destination);

}  // namespace odentra
