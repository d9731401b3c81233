#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "primitives/containers/cut_corners.h"
#include "primitives/images/grey_image.h"

namespace odentra {

template <typename T, typename Bin>
class CTHistogram;

/// An intra-oral sensor image: a grey image with two preset tables of `L` entries, the reference
/// window of its sensor and the exposure evaluation. The limits of that evaluation are 12-bit
/// levels, whatever `T` is.
///
/// A copy starts without tables and with the full reference window; an assignment leaves both
/// alone.
template <typename T, typename L>
class CTImgNSQ : public CTImgNB<T> {
public:
    /// A bound of a preset curve. An 8-bit sensor states those in 12-bit levels.
    using CurveLevel = std::conditional_t<std::is_same_v<T, uint8_t>, uint16_t, T>;

    using CTImgNB<T>::CTImgNB;
    CTImgNSQ(const CTImgNSQ& other) : CTImgNB<T>(other) {}
    CTImgNSQ& operator=(const CTImgNSQ& other) {
        CTImgNB<T>::operator=(other);
        return *this;
    }

    /// The levels that the sensor delivers between no exposure and full exposure.
    LevelWindow Reference() const { return reference_; }
    void SetReference(LevelWindow reference) { reference_ = reference; }

    /// Judges the exposure by the current window. The class is decided once per image.
    ExposureResults GetResults() override;
    /// Judges the exposure by the histogram outside the cut corners, and sets minimum and maximum
    /// to the levels in use, saturated pixels aside. The class is decided once per image.
    virtual ExposureResults ComputeHistogramWindow(const CutCorners& corners);
    /// Sets the window to the levels that more than `threshold` pixels of `region` hold, the cut
    /// corners aside.
    virtual void ComputeRangeInRoi(const Rect& region, const CutCorners& corners,
                                   uint32_t threshold);

    /// Replaces preset table `type` (1 or 2) by one of zeros; a sensor class then draws its curve
    /// for the levels from `low` to `high`.
    virtual bool CreateLut(int type, CurveLevel low, CurveLevel high);
    /// `CreateLut` for table 1 and, when that succeeds, for table 2.
    bool BuildLuts(CurveLevel low, CurveLevel high);
    /// Preset table `type`; null for a type other than 1 and 2, and until it has been created.
    CTVector<L>* PresetLut(int type);
    const CTVector<L>* PresetLut(int type) const;

    /// Paints the cut corners in `level`. False when no corner is cut or there is no such level.
    bool FillCutCorners(int level, const CutCorners& corners);

protected:
    /// Selects the exposure rules of `ComputeHistogramWindow`. The device classes keep their
    /// sensor's code apart and leave this one alone, so all are judged by the general rules.
    int32_t templateSensorCode_ = -1;

private:
    void WidenReferenceThatEqualsWindow();
    float ExposureRatio() const;
    bool IsWellExposedWithoutReference() const;
    bool HasPlateauAtReference(const CTHistogram<T, uint32_t>& histogram) const;

    std::array<CTVector<L>, 2> luts_;
    LevelWindow reference_{0, this->MaxLevel()};
};

extern template class CTImgNSQ<uint8_t, uint8_t>;
extern template class CTImgNSQ<uint16_t, uint8_t>;
extern template class CTImgNSQ<uint16_t, uint16_t>;
extern template class CTImgNSQ<uint32_t, uint8_t>;

}  // namespace odentra
