#pragma once

// Between raw pixels and the stream in encapsulated pixel data. The codecs work on files, so each
// call makes a temporary one, and removes it.

#include <optional>

#include "platform/bytes.h"
#include "platform/global_block.h"
#include "records/image_type.h"

namespace odentra {

struct PixelLayout {
    int width = 0;
    int height = 0;
    int bits = 0;         ///< Of a grey sample. Colour always has 8.
    bool colour = false;  ///< Interleaved red, green and blue.
    /// Grey in two's complement. Decoding gives each sample as it is stored, in the low `bits` of
    /// its word, and does not limit it to the top level: that only means something once the reader
    /// has taken the values into the unsigned sense. A signed JPEG 2000 stream is limited to the
    /// signed range instead.
    bool signedSamples = false;
};

/// Nothing when the codec fails, and for a mode that does not compress.
std::optional<Bytes> CompressPixels(ByteSpan pixels, const PixelLayout& layout,
                                    CompressionMode mode);

/// Tries JPEG 2000, then JPEG. Null unless the stream holds a whole image of exactly this layout.
GlobalBlock DecompressPixels(ByteSpan stream, const PixelLayout& layout);

}  // namespace odentra
