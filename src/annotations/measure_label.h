#pragma once

#include <string>
#include <string_view>

#include "annotations/graphic_object.h"

namespace odentra {

/// One decimal and no unit.
std::string LengthText(double millimetres);

/// Where a measurement's text goes: it is written from the top-left corner of these boxes, whose
/// size is estimated from the number of characters.
Rect LengthLabelBox(Point centre, std::string_view text, const LabelMetrics& metrics);
Rect AngleLabelBox(Point centre, std::string_view text, const LabelMetrics& metrics);

}  // namespace odentra
