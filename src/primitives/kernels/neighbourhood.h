#pragma once

// Filters in which a pixel depends on its closest neighbours. The outer rows and columns, which
// lack some of them, are copied from the source.

#include "primitives/kernels/grey_views.h"

namespace odentra {

void Median3x3_8(ConstGrey8 source, Grey8 destination);
void Max3x3_8(ConstGrey8 source, Grey8 destination);
void Min3x3_8(ConstGrey8 source, Grey8 destination);
void Max3x3Filter16(ConstGrey16 source, Grey16 destination);

/// In place, from the values before the pass.
bool Max3x3InPlace8(Grey8 image);
bool Min3x3InPlace8(Grey8 image);

/// Means, rounded down. The 5 x 5 form copies two outer rows and columns.
void BoxMean3x3_8(ConstGrey8 source, Grey8 destination);
void BoxMean5x5_8(ConstGrey8 source, Grey8 destination);

/// The mean of the five values left without the two largest and the two smallest.
void TrimmedMean3x3_8(ConstGrey8 source, Grey8 destination);

/// Limits every pixel to the range of its eight neighbours.
void Despeckle8(ConstGrey8 source, Grey8 destination);

/// A relief of the slope from the lower left to the upper right; flat areas become level 150.
void Emboss8(ConstGrey8 source, Grey8 destination);

}  // namespace odentra
