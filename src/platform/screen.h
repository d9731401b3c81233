#pragma once

// What the layers below the viewer may know of the display.

#include "platform/geometry.h"

namespace odentra {

/// In pixels. It is 1024 x 768 until a program that has a display says otherwise.
Size PrimaryScreenSize();
void SetPrimaryScreenSize(Size size);

}  // namespace odentra
