#pragma once

#include "platform/device_context.h"
#include "platform/geometry.h"

namespace odentra {

struct SMOXImage;

/// Draws the record's stored annotations, in their stored order, over an image that occupies
/// `rect` in `dc`. Nothing is kept between calls. False when `rect` is empty or lies wholly left
/// of or above the origin.
bool MOX_DisplayAnnotations(const SMOXImage& record, DeviceContext& dc, Rect rect);

}  // namespace odentra
