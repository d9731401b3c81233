// libjpeg's headers need <cstdio> before them, and the codec needs libjpeg's.
// clang-format off
#include <cstdio>
extern "C" {
#include <gdcmjpeg/8/jpeglib.h>
#include <gdcmjpeg/8/jerror.h>
}
#include "dicomfiles/codecs/jpeg_codec_body.h"
// clang-format on

namespace odentra {

std::optional<DecodedImage> DecodeJpeg8(const Path& path, const CodecOptions& options) {
    return DecodeJpeg(path, options);
}

bool EncodeJpeg8(const Path& path, ByteSpan pixels, const CodecOptions& options) {
    return EncodeJpeg(path, pixels, options);
}

}  // namespace odentra
