#pragma once

// The cephalometric images, and the choice among their classes.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/devices/ceph/lens_correction.h"
#include "engine/filter_kind.h"
#include "header/interface/device_image.h"

namespace odentra {

/// Cephalometric pixels, whose window leaves the outliers out.
template <typename T>
class CTImgCeph : public CTImgNB<T> {
public:
    CTImgCeph(int rows, int columns) : CTImgNB<T>(rows, columns) {}
    explicit CTImgCeph(SImage& source);

    /// Trims the darkest 1 % and the brightest 0.05 % of the pixels off the true range. An image
    /// too deep for a histogram keeps the true range.
    void ComputeRange() override;
    /// Judges the exposure by the window. The class is that of the first call.
    ExposureResults GetResults() override;

protected:
    /// The tone table, with one entry per level; empty until it is built. It is copied with the
    /// image.
    CTVector<T> insetLut_;

private:
    void TrimWindow();
};

extern template class CTImgCeph<uint16_t>;
extern template class CTImgCeph<uint32_t>;

/// A cephalometric image, shown through a LUT that has every parameter.
class CImgCeph : public CImgNB {
public:
    std::unique_ptr<CInfosLUTGray> CreateLutInfo() override;
};

using CunCeph = DeviceImage<CTImgCeph<uint32_t>, CImgCeph>;

/// The image of the older units, and the steps of every cephalometric chain: lens correction, tone
/// table, filter. A null destination stands for the image itself.
class CusCeph : public DeviceImage<CTImgCeph<uint16_t>, CImgCeph> {
public:
    /// What the estimates answer when they find no ruler.
    static constexpr double kNoRuler = -1;

    using DeviceImage::DeviceImage;

    bool QueryDeviceFlag() const override { return true; }
    bool MaskCutCorners(int /*level*/) override { return true; }
    ExposureResults GetResults() override { return {}; }

    /// Whether 30 % of the pixels lie in the top quarter of the levels in use.
    bool HasLargeBrightArea() const;

    /// Fills `destination` with this image, despeckled and corrected for the lens. False, with
    /// nothing written, when a distortion is to be undone on pixels that are not square.
    virtual bool CorrectLensGeometry(CusCeph* destination, const LensCalibration& lens,
                                     bool recomputeRange);

    /// Builds the tone table between two percentiles: straight, or with `bright` curved and from
    /// the histogram of the image's inside.
    bool BuildInsetLut(bool bright);
    /// Maps the pixels through that table; without `apply` the destination becomes a copy.
    virtual bool ApplyInsetLut(CusCeph* destination, bool apply, bool recomputeRange);
    virtual void BuildToneCurve(std::span<uint16_t> table, LevelWindow window, bool curved) const;

    /// Copies the image for `FilterKind::None`, and enhances it in one way for all other kinds.
    virtual bool FilterInto(CusCeph* destination, FilterKind kind, int level);

    /// The size of a pixel, from a ruler whose marks are `length` apart. The two flags tell on
    /// which side of the head it lies.
    double EstimatePixelSize(double length, bool rulerFlag, bool mirrored) const;
    /// The distance between the ruler's marks, in pixels.
    double GetRulerSpacing(bool rulerFlag, bool mirrored) const;

protected:
    CusCeph& OrSelf(CusCeph* destination) { return destination ? *destination : *this; }
    /// Makes `destination` a copy of this image; false without memory.
    bool CopyInto(CusCeph& destination) const;
    /// The image without a margin; all of it where that would leave nothing.
    Rect Inside(int margin) const;
};

/// The lens types that have a class of their own.
inline constexpr int32_t kQuenzLens = 3;
inline constexpr int32_t kFirstQuenzLensV3 = 4;
inline constexpr int32_t kLastQuenzLensV3 = 8;

/// The device code of an image that no unit made.
inline constexpr uint16_t kPlateDeviceCode = 0;

/// The image for the source's depth and the unit's lens, which takes the pixels over; for a source
/// without pixels, a black one of its size. Null for 8 bits and for colour, and after a message for
/// more bits than the lens type delivers.
std::unique_ptr<CImgCeph> CreateCephImage(SImage& source, int32_t lensType, uint16_t deviceCode);

}  // namespace odentra
