#pragma once

// The cephalometric images of the units that have a bone and an edges filter. Both filters enhance
// the logarithm of the image over a pyramid, and show the result through a tone curve that is
// fitted to its histogram.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/devices/ceph/ceph_images.h"
#include "engine/devices/ceph/filter_record.h"
#include "engine/devices/ceph/multi_scale.h"

namespace odentra {

/// The image of lens type 3 and of cephalometric plates: at most 12 bits, enhanced in integers.
/// It needs no lens correction, and its filter step applies the tone table.
class CusCephQuenzLens : public CusCeph {
public:
    /// `deviceCode` is the unit's program, or `kPlateDeviceCode`.
    CusCephQuenzLens(int rows, int columns, uint16_t deviceCode);
    CusCephQuenzLens(SImage& source, uint16_t deviceCode);
    /// Assign the `CusCeph` part instead: what the filters keep belongs to one image.
    CusCephQuenzLens(const CusCephQuenzLens&) = delete;
    CusCephQuenzLens& operator=(const CusCephQuenzLens&) = delete;

    /// Judges the exposure by the image's inside. The class is that of the first call.
    ExposureResults GetResults() override;

    bool Mirror() override;
    bool Flip() override;
    bool Rotate(int degrees, bool clockwise) override;

    /// Only copies.
    bool CorrectLensGeometry(CusCeph* destination, const LensCalibration& lens,
                             bool recomputeRange) override;
    /// Does nothing.
    bool ApplyInsetLut(CusCeph* destination, bool apply, bool recomputeRange) override;
    void BuildToneCurve(std::span<uint16_t> table, LevelWindow window, bool curved) const override;

    /// Offers no filter, the usual one, bone and edges. Each of the last two enhances only once, at
    /// the `level` of its first call. A failure leaves the destination as it was. The process and
    /// the calling thread run at raised priority meanwhile.
    bool FilterInto(CusCeph* destination, FilterKind kind, int level) override;

protected:
    /// What a filter chooses of its tone curve.
    struct ToneShape {
        int bits = 0;
        /// Darkens the start of the curve by this percentage.
        int lowerShift = 0;
        /// Lifts its end by this percentage of the way to white.
        int upperPercentage = 0;
        double exponent = 1;
    };

    /// Enhances the image and analyses the result, both into `record`.
    virtual bool EnhanceInto(CephFilterRecord& record, FilterKind kind, int level) const;
    virtual ToneShape ToneShapeOf(FilterKind kind) const;

    /// The programs 192, 193 and 196 get tone curves of their own.
    bool HasDeviceFlag() const;
    /// Whether the bone filter darkens the start of its curve, as it does for all programs but 197.
    bool ShiftsBoneCurve() const;
    /// The histogram leaves out the rim of a plate.
    int HistogramBorder() const;

private:
    bool ApplyPlainFilter(CusCeph& target, FilterKind kind, int level);
    bool ApplyLensFilter(CusCeph& target, CephFilterRecord& record, FilterKind kind, int level);
    std::vector<int> ToneTable(const HistogramSplits& splits, const ToneShape& shape) const;

    uint16_t deviceCode_;
    CephFilterRecord bone_;
    CephFilterRecord edges_;
};

/// The image of lens types 4 to 8: any depth, enhanced in floating point as the settings say. The
/// filter level plays no part.
class CusCephQuenzLensV3 : public CusCephQuenzLens {
public:
    using CusCephQuenzLens::CusCephQuenzLens;

    /// The settings of the bone or the edges filter, for an image whose longer side is `size`. Any
    /// other kind has none.
    MultiScaleParameters ReadParameters(FilterKind kind, int size, int bits) const;

protected:
    bool EnhanceInto(CephFilterRecord& record, FilterKind kind, int level) const override;
    ToneShape ToneShapeOf(FilterKind kind) const override;

private:
    MultiScaleParameters DefaultParameters(FilterKind kind) const;
};

}  // namespace odentra
