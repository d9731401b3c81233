#pragma once

// The 16-bit files of the first cameras. They look like TIFF, but their directory entries lie two
// bytes off, so they are read by fixed offsets.

#include "header/legacy/tiff/tiff_reader.h"
#include "primitives/dib.h"

namespace odentra {

inline constexpr int kRgb565Bits = 16;

/// The size, 16 bits and, as the description, the 56-byte private block.
TiffResult<TiffImageInfo> ReadRgb565Tiff(const Path& path);

/// Fills a 24-bit DIB of the file's size. `bitsPerPixel` is the depth the caller expects to read.
TiffStatus ReadRgb565Pixels(const Path& path, int bitsPerPixel, Dib& dib);

}  // namespace odentra
