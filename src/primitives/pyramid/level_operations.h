#pragma once

// What the multi-resolution filter does with the coefficients of one pyramid level.

#include "primitives/image_view.h"
#include "primitives/pyramid/mra_parameters.h"

namespace odentra {

/// Passes every coefficient's magnitude through the continuous curve of `params`; signs are kept.
void ApplyGainCurve(ImageView<float> level, const MRALevelParams& params);

/// Slope `gain` up to the magnitude `threshold` and slope 1 above it, even where the gain is less.
void ApplyDefaultGainCurve(ImageView<float> level, float gain, float threshold);

/// The variance of the level's noise: outliers beyond three deviations are dropped until it
/// settles. 1 when a first estimate from a ninth of the samples is no more than that.
double MRARobustVariance(ImageView<const float> level);

}  // namespace odentra
