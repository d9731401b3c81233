#pragma once

// What the images of all intra-oral sensors and plates share.

#include <cstdint>
#include <memory>

#include "header/interface/device_image.h"
#include "header/metadata/sensor.h"
#include "primitives/images/sensor_image.h"

namespace odentra {

/// The sensor settings with a meaning; any other acts like `kStretchSetting`. The two presets have
/// the numbers of their tables.
enum SensorSetting : int32_t {
    kStretchSetting = 0,
    kFirstPreset = 1,
    kSecondPreset = 2,
    kFullRangeSetting = 7,
};

constexpr bool IsPreset(int setting) { return setting == kFirstPreset || setting == kSecondPreset; }

/// What a setting without a table spreads over the destination's levels.
constexpr Rescale RescaleOf(int setting) {
    return setting == kFullRangeSetting ? Rescale::FullRange : Rescale::Window;
}

/// An intra-oral image, whose LUT description is reset by a change of the sensor setting.
class CImgNSQ : public CImgNB {
public:
    ~CImgNSQ() override;

    std::unique_ptr<CInfosLUTGray> CreateLutInfo() override;

    CInfosNsq& GetInfosNsq() { return sensor_; }

private:
    CInfosNsq sensor_;
};

/// Pixels of type `T` with preset tables of `L` entries.
template <typename T, typename L>
class SensorImage : public DeviceImage<CTImgNSQ<T, L>, CImgNSQ> {
public:
    using DeviceImage<CTImgNSQ<T, L>, CImgNSQ>::DeviceImage;

protected:
    /// The `MaskCutCorners` of the classes that have one. Without a corner record there is nothing
    /// to do.
    bool PaintCutCorners(int level) {
        return !this->Corners() || this->FillCutCorners(level, this->CornerLegs());
    }
};

/// Maps `source` to bytes through `preset`, or without one as the setting's rescale does. A curve
/// that was refused has left a table that never leaves black, which counts as none: better the
/// plain picture than a black one.
template <typename T>
bool ApplyPresetOrRescale(const CTImgNB<T>& source, CTImgNB<uint8_t>& destination,
                          const CTVector<uint8_t>* preset, int setting) {
    if (preset && preset->Elements().back() != 0) return source.ApplyLut(destination, *preset);
    return source.RescaleInto(destination, RescaleOf(setting));
}

}  // namespace odentra
