#pragma once

#include <cstdint>

#include "records/image_type.h"

namespace odentra {

/// Every radiograph that the viewer can adjust descends from this type. A plain CR image does not.
inline constexpr ImageType kXRayFamily = ImageType::ExtraOral;

constexpr uint32_t FamilyBit(ImageType type) { return 1U << (static_cast<uint32_t>(type) % 32); }

/// The type's own bit and those of all the types that it descends from.
constexpr uint32_t FamilyMask(ImageType type) {
    using enum ImageType;
    const uint32_t own = FamilyBit(type);
    switch (type) {
        case Sensor: return own | FamilyMask(IntraOral);
        case Camera: return own | FamilyBit(VisibleLight);
        case Panoramic:
        case Cephalometric:
        case IntraOral: return own | FamilyBit(kXRayFamily);
        case CRIntraOral: return own | FamilyBit(CR) | FamilyMask(Sensor);
        case CRPanoramic: return own | FamilyBit(CR) | FamilyMask(Panoramic);
        case CRCephalometric: return own | FamilyBit(CR) | FamilyMask(Cephalometric);
        default: return own;
    }
}

}  // namespace odentra
