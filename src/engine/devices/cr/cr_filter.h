#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "primitives/images/grey_image.h"
#include "primitives/pyramid/mra_parameters.h"

namespace odentra {

/// The depth of every plate scanner's images.
inline constexpr int kPlateBits = 12;

/// One multi-resolution filter of the plate images, with its parameters. Those are read at the
/// first use: from a section of the user's parameter file or, without that file, from a preset.
class CRFilter {
public:
    static CRFilter IntraOralSharpness() {
        return {"CRIOSHARPNESS", MRAMode::CRIntraOralSharpness};
    }
    static CRFilter PanoContrast() { return {"CRPANOCONTRAST", MRAMode::CRPanoContrast}; }
    static CRFilter PanoSharpness() { return {"CRPANOSHARPNESS", MRAMode::CRPanoSharpness}; }

    bool LoadParameters();

    /// Filters a 12-bit image into one of its size, and runs that one's `ComputeRange`.
    bool Apply(const CTImgNB<uint16_t>& source, CTImgNB<uint16_t>& destination);

private:
    CRFilter(std::string_view section, MRAMode preset) : section_{section}, preset_{preset} {}

    std::string_view section_;
    MRAMode preset_;
    std::optional<MRAParameterTable> parameters_;
};

}  // namespace odentra
