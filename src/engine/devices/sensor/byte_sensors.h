#pragma once

// The sensor images with 8-bit pixels: one class for each of the older generations.

#include <cstdint>

#include "engine/devices/sensor/sensor_interface.h"

namespace odentra {

/// Made from a source, it keeps the true window of the pixels until `ComputeRange` runs; the
/// plain setting stretches by that.
class CucNSQ : public SensorImage<uint8_t, uint8_t> {
public:
    using SensorImage::SensorImage;

    void ComputeRange() override { SetFullWindow(); }
    ExposureResults GetResults() override { return {}; }

    /// Writes the picture of a `SensorSetting` into an image of the same size.
    bool ApplySensorSetting(CTImgNB<uint8_t>& destination, int setting) const;

    bool EnhanceSquareLaw();
};

/// What the older sensors have in common: acquisition takes them, and no corner is cut.
template <typename Base>
class UncutSensor : public Base {
public:
    using Base::Base;

    bool QueryDeviceFlag() const override { return true; }
    bool MaskCutCorners(int /*level*/) override { return true; }
};

class CucNSQ2 final : public UncutSensor<CucNSQ> {
public:
    using UncutSensor::UncutSensor;

    bool EnhanceLocalContrast();
};

using CucNSQ8 = UncutSensor<CucNSQ>;

/// The first generation with preset curves. They are stretched by the sensor's pair, which is in
/// 12-bit levels.
class CucNSQ9 : public CucNSQ {
public:
    CucNSQ9(int rows, int columns, SensorPair pair = {});
    CucNSQ9(SImage& source, SensorPair pair);

    bool CreateLut(int type, uint16_t low, uint16_t high) final;
};

using CucNSQ9_HS = UncutSensor<CucNSQ9>;

class CucNSQ9_HR final : public UncutSensor<CucNSQ9> {
public:
    using UncutSensor::UncutSensor;

    bool EnhanceDetail();
};

/// What a `CusNSQ1` is shown as.
class CucNSQ1 final : public CucNSQ {
public:
    using CucNSQ::CucNSQ;

    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the parent switches the evaluation off.
    ExposureResults GetResults() override { return CTImgNSQ::GetResults(); }
    bool MaskCutCorners(int level) override { return PaintCutCorners(level); }

    /// Brings out coarse detail. An image with a side below 9 pixels stays as it is.
    bool EnhancePyramidDetail();
};

}  // namespace odentra
