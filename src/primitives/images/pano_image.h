#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "primitives/containers/lut.h"
#include "primitives/images/grey_image.h"

namespace odentra {

/// The stored tables of a panoramic image; the processing modes carry the same numbers.
enum StoredLut : int32_t { kLinearLut = 0, kPowerMixLut = 1, kPowerLut = 2 };

/// A panoramic image: a grey image with the three 8-bit tables through which it is displayed.
/// A copy starts without tables, and an assignment leaves them alone.
template <typename T>
class CTImgPano : public CTImgNB<T> {
public:
    using CTImgNB<T>::CTImgNB;
    CTImgPano(const CTImgPano& other) : CTImgNB<T>(other) {}
    CTImgPano& operator=(const CTImgPano& other) {
        CTImgNB<T>::operator=(other);
        return *this;
    }

    /// Table 0: the current window. Like the other builders, false when it cannot be stored.
    virtual bool BuildLinearLut(int outputLevels);
    /// Table 1: the curve `mix`.
    virtual bool BuildPowerMixLut(const PowerMix& mix, int outputLevels);
    /// Table 2: the plain power `mix.b` x `gain`.
    virtual bool BuildPowerLut(const PowerMix& mix, int outputLevels, double gain);

    /// Whether table `number` has been built; any number but 0 and 2 means table 1.
    bool HasStoredLut(int number) const;
    /// `ApplyLut` with table `number`; false when it has not been built.
    virtual bool ApplyStoredLut(CTImgNB<uint8_t>& destination, int number) const;

    /// The curve through the 2 x 3 characteristic points of a histogram of `binCount` bins (see
    /// `CImgStatistic`); none for any other matrix.
    static std::optional<PowerMix> FitLutCurve(const CTMatrix<double>* points, uint32_t binCount);
    /// The weight, at most 1, that brings the term of exponent `a` just below the start point.
    /// `levels` holds each bin's normalised level. 0 on refused input.
    static double SolveMixWeight(const CTMatrix<double>* points, const CTVector<double>* levels,
                                 double a, double startWeight);
    /// The second exponent that brings the curve just below the characteristic point; it never ends
    /// on a step down from `startExponent`. 0 on refused input.
    static double SolveMixExponent(const CTMatrix<double>* points, const CTVector<double>* levels,
                                   double a, double startExponent, double weight);

private:
    bool Store(StoredLut number, CTLut<uint8_t> lut);
    const CTVector<uint8_t>& Stored(int number) const;

    std::array<CTVector<uint8_t>, 3> luts_;
};

extern template class CTImgPano<uint8_t>;
extern template class CTImgPano<uint16_t>;
extern template class CTImgPano<uint32_t>;

}  // namespace odentra
