#pragma once

// Speck removal for 16-bit images.

#include "primitives/kernels/grey_views.h"

namespace odentra {

/// Added to a radius, asks `ClampDespeckleIterated16` for every radius from 1 up to it.
inline constexpr int kEveryRadiusUpTo = 1000;

/// Copies the source, then limits the inside of every window of 2 x radius + 1 samples a side to
/// the range of the source on the window's outer ring. Returns whether a sample was changed.
/// Nothing is written unless 1 <= radius < width / 2.
bool ClampDespeckle16(ConstGrey16 source, Grey16 destination, int radius);

/// One pass of radius `radii`, or from `kEveryRadiusUpTo` on a series of passes, each on the
/// output of the one before. A pass that does not fit the image copies it. Returns whether a
/// sample was changed.
bool ClampDespeckleIterated16(ConstGrey16 source, Grey16 destination, int radii);

}  // namespace odentra
