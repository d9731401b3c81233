/*
 * Runs plate images of one fixed depth through the multi-resolution filter, with parameters that
 * are loaded on demand and then kept. `Apply` checks the images before it loads, so a refused pair
 * costs no file access.
 */
#include "engine/devices/cr/cr_filter.h"

#include <system_error>

#include "platform/file.h"
#include "primitives/pyramid/mra_filter.h"

namespace odentra {

bool CRFilter::LoadParameters() {
    if (parameters_) return true;
    const Path path = CEnhanceFilterParamFile::DefaultPath();
    if (std::error_code error; std::filesystem::exists(path, error)) {
        parameters_ = CEnhanceFilterParamFile{path}.ReadSection(section_);
    } else {
        parameters_ = CreateMRAPresetParameters(preset_);
    }
    // While this is empty, the next call tries again.
    return parameters_.has_value();
}

bool CRFilter::Apply(const CTImgNB<uint16_t>& source, CTImgNB<uint16_t>& destination) {
    if (!source.HasSizeOf(destination) || source.Bits() != kPlateBits || !LoadParameters()) {
        return false;
    }
    if (!MRAFilterWithTable(destination.View(), source.View(), *parameters_)) return false;
    destination.ComputeRange();
    return true;
}

}  // namespace odentra
