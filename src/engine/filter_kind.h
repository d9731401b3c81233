#pragma once

#include <cstdint>

#include "records/image_record.h"

namespace odentra {

/// The values of a record's `filterKind` and `appliedFilterKind`. Each processor acts on some of
/// them, and files may hold others.
enum class FilterKind : int32_t {
    None = 0,
    Emboss = 2,
    /// The modality's usual sharpening.
    Enhance = 3,
    /// The earlier number of `CephEdges`.
    CephEdgesOld = 4,
    /// Leaves an X-ray image as it is.
    Neutral = 6,
    ColourAdjustment = 7,
    CephBone = 8,
    CephEdges = 9,
    AutoWindow = 10,
};

/// What the record asks for. With the filter switched on, no kind means the usual one.
inline FilterKind RequestedFilterKind(const SImageMetadata& record) {
    if (!record.filterEnabled) return FilterKind::None;
    return record.filterKind == 0 ? FilterKind::Enhance : FilterKind{record.filterKind};
}

}  // namespace odentra
