#pragma once

// The panoramic images of each depth. They differ in the window that their linear table spreads.

#include <cstdint>

#include "header/interface/device_image.h"
#include "primitives/images/pano_image.h"

namespace odentra {

/// Its window is the true range of its pixels.
using CunPano = PanoDeviceImage<CTImgPano<uint32_t>>;

/// Also what the deeper ones are shown as. Its window is always all levels.
class CucPano final : public PanoDeviceImage<CTImgPano<uint8_t>> {
public:
    CucPano(int rows, int columns) : PanoDeviceImage{rows, columns} {}
    explicit CucPano(SImage& source) : PanoDeviceImage{source} { SetFullWindow(); }

    void ComputeRange() override { SetFullWindow(); }
    bool QueryDeviceFlag() const override { return true; }
    bool MaskCutCorners(int /*level*/) override { return true; }
    bool Enhance(int level) override;
};

/// Its window leaves out the darkest and the brightest thousandth of the pixels.
class CusPano : public PanoDeviceImage<CTImgPano<uint16_t>> {
public:
    explicit CusPano(SImage& source, int32_t unitCode = kPlainUnitCode);
    CusPano(const CusPano& other);

    void ComputeRange() override;
    bool QueryDeviceFlag() const override { return true; }
    bool MaskCutCorners(int /*level*/) override { return true; }

    /// The multi-resolution filter of that kind, for a plate. Any other image has none to apply.
    virtual bool ApplyCRFilter(CTImgNB<uint16_t>& /*destination*/, int /*kind*/) { return true; }

protected:
    /// Sets the window so that at each end at most one in `share` of the image's pixels, counted
    /// in `region`, lies outside. An end that the region has too few pixels for stays as it is.
    void TrimWindow(const Rect& region, int share);
};

}  // namespace odentra
