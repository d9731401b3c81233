// Any bytes as a JPEG: the decoder delivers whole rows in order, and succeeds when it delivered
// one.

#include <cstdlib>

#include "header/legacy/jpeg/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace odentra;
    size_t rowBytes = 0;
    int rows = 0;
    const JpegSink sink{[&](const JpegHeader& header) {
                            rowBytes = static_cast<size_t>(header.width) * header.components;
                            return true;
                        },
                        [&](int row, ByteSpan pixels) {
                            if (row != rows++ || pixels.size() != rowBytes) std::abort();
                            return true;
                        }};
    const bool read = DecodeBaselineJpeg({data, size}, sink).status == JpegStatus::Ok;
    if (read != (rows > 0)) std::abort();
    return 0;
}
