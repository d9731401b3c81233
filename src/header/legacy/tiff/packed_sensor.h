#pragma once

// The files of the first sensors: 190 x 240 pixels of 6 bits, packed behind a fixed TIFF header.

#include "header/legacy/tiff/tiff_reader.h"
#include "platform/geometry.h"
#include "primitives/dib.h"

namespace odentra {

inline constexpr int kPackedSensorBits = 6;
inline constexpr Size kSmallSensorSize{190, 240};

/// The picture as an 8-bit DIB of twice the size.
TiffResult<UniqueDib> ReadPackedSensorFile(const Path& path);

}  // namespace odentra
