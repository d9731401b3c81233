#pragma once

#include <memory>

#include "header/interface/image.h"
#include "records/image_record.h"

namespace odentra {

/// A copy of the record's pixels in the class of the device that made them: a sensor, a panoramic
/// or cephalometric unit, or a plate scanner. Null for any other image, and for pixels that the
/// device does not deliver.
std::unique_ptr<CImg> CopyToDeviceImage(const SMOXImage& record);

}  // namespace odentra
