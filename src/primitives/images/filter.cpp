/*
 * Builds a normalised Gaussian kernel by summing the weights while writing them, then dividing by
 * the sum.
 */
#include "primitives/images/filter.h"

#include <cmath>

namespace odentra {

template <typename T>
CTGaussFilter<T>::CTGaussFilter(int size, double sigma) : CTFilter<T>(size) {
    const double centre = (this->Size() - 1) / 2.0;
    T sum = 0;
    for (int row = 0; row < this->Size(); ++row) {
        for (int column = 0; column < this->Size(); ++column) {
            const double x = row - centre;
            const double y = column - centre;
            sum += (*this)[row][column] = std::exp(-(x * x + y * y) / (2 * sigma * sigma));
        }
    }
    // Negated so that NaN fails too, which a sigma of 0 gives at an odd kernel's centre.
    if (!(sum > 0)) this->Free();
    for (T& weight : this->Elements()) weight /= sum;
}

template class CTGaussFilter<double>;

}  // namespace odentra
