#pragma once

#include <optional>

#include "viewer/image/wrapper_image.h"

namespace odentra {

/// Gets a property, or sets it to `number`. Gives its value afterwards; none when it is refused.
std::optional<PropertyValue> AccessProperty(CMOXWrapperImage::State& image, PropertyId id,
                                            Access access, int32_t number);

}  // namespace odentra
