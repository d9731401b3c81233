#pragma once

#include "header/interface/image.h"
#include "records/image_type.h"

namespace odentra {

/// Whether a plate image is accepted for acquisition. `stamp` asks to mark it with the scanner's
/// logo of that index; this program carries no logo pictures, so the pixels stay as they are.
bool AddLogoToCRImage(const CImg* image, ImageType type, bool stamp, int logoIndex);

}  // namespace odentra
