#pragma once

#include <cstdint>

#include "primitives/containers/matrix.h"

namespace odentra {

/// The heights of a grey erosion or dilation, with an odd number of rows and of columns. All zeros
/// is the flat element: the plain minimum or maximum of the neighbourhood.
using StructuringElement = CTMatrix<uint8_t>;

/// A square convolution kernel, made of zeros.
template <typename T>
class CTFilter : public CTMatrix<T> {
public:
    explicit CTFilter(int size) : CTMatrix<T>(size, size) {}

    int Size() const { return this->Rows(); }
};

/// A Gaussian bell of `size` x `size` weights. Both zero stands for no blur at all.
struct Gaussian {
    int size = 0;
    double sigma = 0;

    bool IsNone() const { return size == 0 && sigma == 0; }
};

/// A Gaussian kernel whose weights sum to 1, centred between the middle weights for an even size.
/// It is empty, and refused by the images, when the weights cannot be normalised (a sigma of 0).
template <typename T>
class CTGaussFilter : public CTFilter<T> {
public:
    CTGaussFilter(int size, double sigma);
};

extern template class CTGaussFilter<double>;

/// What a convolution reads outside the image.
enum class BorderMode : int32_t { Zero = 0, Mean = 1 };

/// The band of detail between a narrow and a wide blur.
struct GaussianBand {
    Gaussian narrow;
    Gaussian wide;
    double wideScale = 1;  ///< the wide blur runs on the image resized by this factor
};

}  // namespace odentra
