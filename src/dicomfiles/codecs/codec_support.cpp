/*
 * Holds the checks and file handling around a codec run: naming and opening the file, testing
 * pixels before encoding, and testing a stream's declared size before decoding.
 */
#include "dicomfiles/codecs/codec_support.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace odentra {
namespace {

// Also keeps a side within int, so the cast in ShouldDecode cannot change it.
constexpr uint32_t kLongestSide = 65535;

// A few bytes can declare an image that takes gigabytes and minutes to decode. Beyond the size of
// the largest plates, a stream must therefore be of a length that a real picture could have.
constexpr uint64_t kSamplesAlwaysDecoded = uint64_t{1} << 25;
constexpr uint64_t kMostSamplesPerByte = 256;

std::optional<Path> CodecPath(const Path& path, CodecFamily family, int bits,
                              const CodecOptions& options) {
    if (options.naming == CodecNaming::AsGiven) return path;
    std::string name = path.filename().string();
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    // The old extension stays in the name: "scan.dcm" as a lossless 12-bit JPEG thumbnail becomes
    // "scan_dcm_lossless12_thumb.jpg".
    name[dot] = '_';
    name += options.IsLossless() ? "_lossless" : "_lossy";
    name += std::to_string(bits);
    name += options.naming == CodecNaming::Thumbnail ? "_thumb" : "_image";
    name += family == CodecFamily::Jpeg ? ".jpg" : ".jp2";
    return path.parent_path() / name;
}

}  // namespace

StdioFile OpenCodecFile(const Path& path, const char* mode, CodecFamily family, int bits,
                        const CodecOptions& options) {
    const auto name = CodecPath(path, family, bits, options);
    if (!name) return nullptr;
    // unique_ptr does not call its deleter on null, so a failed fopen never reaches fclose.
    StdioFile file{std::fopen(name->c_str(), mode)};
    if (!file) std::fprintf(stderr, "can't open %s\n", name->c_str());
    return file;
}

uint64_t SizeAndRewind(std::FILE* file) {
    const off_t size = std::fseek(file, 0, SEEK_END) == 0 ? ftello(file) : 0;
    // A failed seek or a negative ftello result gives 0, the same as an empty file.
    return std::fseek(file, 0, SEEK_SET) == 0 ? std::max<off_t>(size, 0) : 0;
}

bool CanEncode(ByteSpan pixels, int bits, const CodecOptions& options) {
    if (options.width <= 0 || options.height <= 0 || bits < 1 || bits > 16) return false;
    if (!options.IsLossless() && (options.quality < 1 || options.quality > 100)) return false;
    const size_t sampleSize = bits > 8 ? 2 : 1;
    const size_t samples =
        static_cast<size_t>(options.width) * options.height * options.Components();
    // Dividing the buffer size avoids doubling the sample count. A longer buffer is accepted, and
    // its surplus is not examined.
    if (pixels.size() / sampleSize < samples) return false;

    unsigned usedBits = 0;
    if (sampleSize == 1) {
        for (const uint8_t sample : pixels.first(samples)) usedBits |= sample;
    } else {
        for (size_t i = 0; i < samples; ++i) {
            uint16_t sample = 0;
            // A byte span need not be aligned for 16-bit reads, hence the copy.
            std::memcpy(&sample, &pixels[2 * i], sizeof sample);
            usedBits |= sample;
        }
    }
    // A bit set in any sample survives in usedBits. With 12 bits, 4095 passes, while 4096 leaves 1
    // after the shift and is refused.
    return usedBits >> bits == 0;
}

bool ShouldDecode(uint32_t width, uint32_t height, uint64_t streamSize,
                  const CodecOptions& options) {
    const auto fits = [](uint32_t side, int wanted) {
        return side > 0 && side <= kLongestSide &&
               (wanted == 0 || static_cast<int>(side) == wanted);
    };
    if (!fits(width, options.width) || !fits(height, options.height)) return false;
    const uint64_t samples = uint64_t{width} * height * options.Components();
    // A 20000 x 20000 picture with one component has 400,000,000 samples, above the limit of
    // 33,554,432, so its stream needs at least 1,562,500 bytes.
    return samples <= kSamplesAlwaysDecoded || samples / kMostSamplesPerByte <= streamSize;
}

}  // namespace odentra
