#pragma once

// The contrast enhancements of 8-bit images, and the residue filters they are built from.

#include "primitives/kernels/grey_views.h"

namespace odentra {

/// Pushes every pixel that lies more than 5 levels from its 11 x 11 mean further away from the
/// neighbours on the mean's side. The five outer rows and columns are copied.
bool EnhanceLocalContrast8(ConstGrey8 source, Grey8 destination);

/// Steepens edges by the distance of the smoothed image from its dilation and its erosion. Small
/// distances count by their square, which leaves noise alone.
bool EnhanceSquareLaw8(ConstGrey8 source, Grey8 destination);

/// Adds fine bright detail and subtracts coarse dark detail, each times `gain` / 4. An image
/// with a side below 9 is copied.
bool EnhanceUnsharp8(ConstGrey8 source, Grey8 destination, int gain);

/// Fine bright detail: the source less its twofold erosion. The border keeps the source's values.
bool ErosionResidue8(ConstGrey8 source, Grey8 destination);

/// Coarse dark detail: at a third of the size, the twofold dilation less the image; enlarged
/// again into `source`, whose pixels are lost, and smoothed into `destination`. False, with
/// nothing written, when a side is below 9.
bool CoarseClosingResidue8(Grey8 source, Grey8 destination);

}  // namespace odentra
