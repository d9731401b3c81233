#pragma once

// The two steps of a Laplacian pyramid. REDUCE filters with (0.05, 0.25, 0.4, 0.25, 0.05) and
// keeps every second sample; EXPAND interpolates with the same kernel doubled. Lines are mirrored
// about their end samples; a line of one sample is copied.
//
// The order of the single-precision sums is fixed: it decides which way a pixel is truncated.

#include <span>

#include "primitives/image_view.h"

namespace odentra {

/// The length of a reduced line.
constexpr int ReducedLength(int length) { return length - length / 2; }

/// `coarse` has the reduced length of `fine`; they do not overlap.
void MRAReduceLine(std::span<const float> fine, std::span<float> coarse);
void MRAExpandLine(std::span<const float> coarse, std::span<float> fine);

/// Reduces the rows, then the columns. False without memory.
bool ReduceImage(ImageView<const float> fine, ImageView<float> coarse);

/// Expands the columns, then the rows, and subtracts the result from `fine` or adds it.
bool SubtractExpanded(ImageView<const float> coarse, ImageView<float> fine);
bool AddExpanded(ImageView<const float> coarse, ImageView<float> fine);

}  // namespace odentra
