/*
 * Derives the family and the X-ray flag from the type alone, so both have to be set again whenever
 * the type changes.
 */
#include "header/legacy/basic_preview_info.h"

namespace odentra {

void SBasicPreviewInfo::SetFamilyFromType() {
    using enum ImageType;
    if (type == Sensor || type == IntraOral || type == CRIntraOral) {
        family = ImageFamily::IntraOral;
    } else {
        family = IsXRay(type) ? ImageFamily::ExtraOral : ImageFamily::Other;
    }
}

void SBasicPreviewInfo::SetXrayFlag() {
    xray = IsXRay(type) || type == ImageType::FullMouthSeries || type == ImageType::Supplement;
}

}  // namespace odentra
