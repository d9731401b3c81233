#pragma once

#include <optional>

#include "platform/file.h"
#include "platform/global_block.h"

/// JPEG and JPEG 2000 coding between a file and raw pixels: rows top-down without padding, colour
/// interleaved, one byte a sample at 8 bits and one 16-bit word above. The codecs never delete a
/// file, keep no state and report every failure of their library through their result.
namespace odentra {

inline constexpr int kLossyQuality = 90;
/// In place of a quality from 1 to 100.
inline constexpr int kLosslessQuality = 777;

/// Which file a codec uses: the given one, or one named after it and after the coding, as
/// "scan_dcm_lossless12_thumb.jpg" for "scan.dcm".
enum class CodecNaming { AsGiven = 1, Thumbnail = 2, Image = 3 };

struct CodecOptions {
    bool colour = false;  ///< three components (RGB) rather than one
    int quality = kLossyQuality;
    /// The size to encode. A decoder that is given a size refuses a stream of any other before it
    /// allocates anything; with 0 it takes the stream's.
    int width = 0;
    int height = 0;
    CodecNaming naming = CodecNaming::AsGiven;
    /// Grey in two's complement, which the JPEG 2000 decoder keeps so: a signed component is then
    /// limited to the signed range of the depth, an unsigned one is taken as it stands.
    bool signedSamples = false;

    int Components() const { return colour ? 3 : 1; }
    bool IsLossless() const { return quality == kLosslessQuality; }
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    GlobalBlock pixels;
};

/// Nothing for a stream of another precision, component count or size, and for one that is damaged
/// or ends before its last row. The DCT processes end at 12 bits: at 16 only lossless is taken.
std::optional<DecodedImage> DecodeJpeg8(const Path& path, const CodecOptions& options);
std::optional<DecodedImage> DecodeJpeg12(const Path& path, const CodecOptions& options);
std::optional<DecodedImage> DecodeJpeg16(const Path& path, const CodecOptions& options);
/// Takes a JP2 file or a bare codestream whose precision is `bits`, and grey of any lower
/// precision, whose samples are given as they are in the layout of `bits`. Above 8 bits grey may
/// also be of a higher precision, up to 16, and the samples are then limited to 2^bits - 1 (see
/// `signedSamples`).
std::optional<DecodedImage> DecodeJpeg2000(const Path& path, int bits, const CodecOptions& options);

/// False also when there are too few pixels, or a sample does not fit the precision.
bool EncodeJpeg8(const Path& path, ByteSpan pixels, const CodecOptions& options);
bool EncodeJpeg12(const Path& path, ByteSpan pixels, const CodecOptions& options);
bool EncodeJpeg16(const Path& path, ByteSpan pixels, const CodecOptions& options);
/// Writes a bare codestream. Lossy coding aims at 1 / (101 - quality) of the raw size, rounded to
/// three decimals: 0.091 at quality 90.
bool EncodeJpeg2000(const Path& path, ByteSpan pixels, int bits, const CodecOptions& options);

}  // namespace odentra
