#pragma once

// The plain cephalometric enhancement, and the sample-by-sample operations that combine its
// scales. Those three may write over either of their inputs.

#include "primitives/kernels/grey_views.h"

namespace odentra {

/// destination = a + offset - b, limited to 0..65535.
void DifferenceOffset16(ConstGrey16 a, ConstGrey16 b, Grey16 destination, uint16_t offset);

/// destination = a + (b - offset) x gain / 10, the gain cut to sixteenths; limited to 0..maximum.
void AddScaledDifference16(ConstGrey16 a, ConstGrey16 b, Grey16 destination, uint16_t offset,
                           int gain, int maximum);

/// The product of both images above their minima, scaled back onto the range of `a`. Minima and
/// range are those inside the margins; where the margins leave nothing, `a` is copied.
void ProductNormalize16(ConstGrey16 a, ConstGrey16 b, Grey16 destination, int columnMargin,
                        int rowMargin);

/// Weights the smoothed image by its distance from the bright background, then adds the fine
/// detail 1.5 times; limited to 0..peakLevel. An image with a side below 5 is copied.
bool EnhanceCeph16(ConstGrey16 source, Grey16 destination, int peakLevel);

}  // namespace odentra
