#pragma once

// The sensor images with 12-bit pixels in 16-bit words. Their preset tables depend on the pixels
// and the cut corners, so each is built when a setting calls for it.

#include <cstdint>

#include "engine/devices/sensor/sensor_interface.h"
#include "header/codes/sensor_models.h"

namespace odentra {

/// An image that stays in 16-bit words all the way to the display. The presets leave levels of 0
/// to 255 in it, which `ToDib` and `Emboss` know by the maximum.
class CusNSQus : public SensorImage<uint16_t, uint16_t> {
public:
    /// The pair becomes the reference window.
    CusNSQus(SImage& source, SensorPair pair);
    /// Copies the pixels, the window and the corners.
    CusNSQus(const CusNSQus& other, SensorPair pair);

    ExposureResults GetResults() override;
    bool MaskCutCorners(int level) override { return PaintCutCorners(level); }
    bool Emboss() override;

    /// Writes the class's multi-resolution enhancement into an image of the same size; here none.
    virtual bool FilterInto(CusNSQus& /*destination*/) { return false; }

    /// Writes the picture of a `SensorSetting` into an image of the same size, or into itself.
    bool ApplySensorSetting(CusNSQus& destination, int setting);

    /// The levels that more than `threshold` pixels of `region` hold, without the cut corners and
    /// without a small cluster near white, such as fillings and crowns make.
    LevelWindow ComputeLutWindow(const Rect& region, const CutCorners& corners,
                                 uint32_t threshold) const;

    void SetSensorType(SensorType type) { sensorType_ = type; }

protected:
    /// Draws preset table `type`, which exists, over the `ComputeLutWindow` of what lies `inset`
    /// pixels inside the edges.
    bool DrawShoulderCurve(int type, int inset, uint32_t threshold);

private:
    SensorType sensorType_ = SensorType::Unknown;
};

/// The newest generation.
class CusNSQ0 final : public CusNSQus {
public:
    /// `option` chooses the finer preset of the filter.
    CusNSQ0(SImage& source, SensorPair pair, SensorType type, bool option);
    CusNSQ0(const CusNSQus& other, SensorPair pair, SensorType type, bool option);

    bool QueryDeviceFlag() const override { return true; }
    /// The levels that are common away from the edges and the cut corners.
    void ComputeRange() override;
    bool SetCorners(const CInfosCorners& corners) override;

    /// `low` and `high` are only checked: the curve finds a window of its own.
    bool CreateLut(int type, uint16_t low, uint16_t high) override;
    bool FilterInto(CusNSQus& destination) override;

private:
    bool option_;
};

/// An image that is shown through 8-bit tables.
class CusNSQ : public SensorImage<uint16_t, uint8_t> {
public:
    explicit CusNSQ(SImage& source) : SensorImage(source) {}
    /// Copies the pixels, the window and the corners.
    CusNSQ(const CusNSQ& other);

    bool MaskCutCorners(int /*level*/) override { return true; }

    SensorType GetSensorType() const { return sensorType_; }
    void SetSensorType(SensorType type) { sensorType_ = type; }

private:
    SensorType sensorType_ = SensorType::Unknown;
};

/// The first 12-bit generation.
class CusNSQ1 final : public CusNSQ {
public:
    explicit CusNSQ1(SImage& source);
    explicit CusNSQ1(const CusNSQ& other);

    bool QueryDeviceFlag() const override { return true; }
    /// The levels that are common away from the edges and the cut corners.
    void ComputeRange() override;
    bool SetCorners(const CInfosCorners& corners) override;

    /// A power curve from `low` up to a level that the settings give; `high` is only checked.
    bool CreateLut(int type, uint16_t low, uint16_t high) override;

    /// Writes the picture of a `SensorSetting` into an image of the same size.
    bool ApplySensorFilter(CTImgNB<uint8_t>& destination, int setting);
};

}  // namespace odentra
