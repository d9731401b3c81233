#pragma once

#include <cstdio>
#include <memory>

#include "dicomfiles/codecs/pixel_codecs.h"

/// What the JPEG and the JPEG 2000 codecs share.
namespace odentra {

enum class CodecFamily { Jpeg, Jpeg2000 };

struct StdioCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using StdioFile = std::unique_ptr<std::FILE, StdioCloser>;

/// Opens the file that the options name. A failure is also reported on standard error.
StdioFile OpenCodecFile(const Path& path, const char* mode, CodecFamily family, int bits,
                        const CodecOptions& options);

/// The size of an open file, which is left at its start.
uint64_t SizeAndRewind(std::FILE* file);

/// Whether the pixels fill the size in the options, and all their samples fit into `bits`.
bool CanEncode(ByteSpan pixels, int bits, const CodecOptions& options);

/// Whether a stream of `streamSize` bytes that declares this size should be decoded.
bool ShouldDecode(uint32_t width, uint32_t height, uint64_t streamSize,
                  const CodecOptions& options);

}  // namespace odentra
