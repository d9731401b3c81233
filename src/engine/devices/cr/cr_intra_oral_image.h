#pragma once

#include <cstdint>

#include "engine/devices/cr/cr_filter.h"
#include "engine/devices/sensor/word_sensors.h"

namespace odentra {

/// An intra-oral plate.
class CusCRIO : public CusNSQus {
public:
    /// Without `buildLuts`, a preset table is built when a setting calls for it.
    CusCRIO(SImage& source, bool buildLuts);
    /// The copy loads filter parameters of its own.
    CusCRIO(const CusCRIO& other, bool buildLuts);

    /// `low` and `high` are only checked: the curve finds a window of its own.
    bool CreateLut(int type, uint16_t low, uint16_t high) final;

    bool FilterInto(CusNSQus& destination) override { return Sharpen(destination); }

    // Both write into an image of the same size, and run its `ComputeRange`.
    bool Sharpen(CusNSQus& destination) { return sharpness_.Apply(*this, destination); }
    bool CopyTo(CusNSQus& destination) const { return CopyPixelsTo(destination); }

    bool LoadSharpnessParameters() { return sharpness_.LoadParameters(); }

private:
    CRFilter sharpness_ = CRFilter::IntraOralSharpness();
};

}  // namespace odentra
