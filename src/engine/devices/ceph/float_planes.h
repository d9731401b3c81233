#pragma once

// The row operations of the floating-point pyramid. Sums are made in a fixed order, so that the
// result is the same on every processor and for any number of threads.

#include <vector>

#include "primitives/image_view.h"

namespace odentra {

using FloatPlane = ImageView<float>;
using ConstFloatPlane = ImageView<const float>;

/// The normalised taps of a Gaussian.
std::vector<float> GaussianTaps(int halfWidth, float sigma);

/// Hands out the rows of a plane, blurred along the rows and then the columns, from the top down.
class BlurredRows {
public:
    BlurredRows(ConstFloatPlane source, std::vector<float> taps, int firstRow);

    void WriteNext(float* row);

private:
    float* BlurredAcross(int y);
    void BlurAcross(int y);

    ConstFloatPlane source_;
    std::vector<float> taps_;
    int reach_;
    int next_;
    /// One source row with its mirrored ends.
    std::vector<float> line_;
    /// A ring of the rows that the taps reach, each blurred along itself.
    std::vector<float> ring_;
    std::vector<const float*> terms_;
};

/// The means of the 2 x 2 blocks.
void HalvePlane(ConstFloatPlane fine, FloatPlane coarse);

/// Adds row `y` of the plane, enlarged bilinearly to twice its size, to `row`. `scratch` is resized
/// as needed.
void AddDoubledRow(ConstFloatPlane coarse, int y, float* row, std::vector<float>& scratch);

}  // namespace odentra
