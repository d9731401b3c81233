/*
 * Compresses and decompresses pixels by way of temporary files, since the codecs work on paths.
 * Compression picks a codec from the mode and the depth. Decompression is not told the format: it
 * tries JPEG 2000 first and then JPEG at the layout's precision. Failure shows as an empty
 * optional or an empty block.
 */
#include "dicomfiles/modules/building/pixel_compression.h"

#include <algorithm>

#include "dicomfiles/codecs/pixel_codecs.h"
#include "platform/temporary.h"

namespace odentra {
namespace {

constexpr std::string_view kStreamExtension = ".jpg";

// Keeps the encoder and decoder of one precision together, so both directions select by the same
// rule.
struct JpegCodec {
    decltype(&EncodeJpeg8) encode;
    decltype(&DecodeJpeg8) decode;
};

// Colour is coded at 8 bits per sample, whatever the layout's bits say.
int GetPrecision(const PixelLayout& layout) { return layout.colour ? 8 : layout.bits; }

JpegCodec ChooseJpegCodec(const PixelLayout& layout) {
    const int precision = GetPrecision(layout);
    if (precision <= 8) return {EncodeJpeg8, DecodeJpeg8};
    // Depths of 9 to 12 share the 12-bit codec, so 10-bit grey is coded at 12. From 13 upwards the
    // 16-bit one is used.
    if (precision <= 12) return {EncodeJpeg12, DecodeJpeg12};
    return {EncodeJpeg16, DecodeJpeg16};
}

// Other writers code grey of 10 and 12 bits at 16, the precision of its words. Such a stream is
// read at its own precision, and its samples are limited to the image's depth, as the JPEG 2000
// decoder limits its own.
std::optional<DecodedImage> DecodeJpeg(const Path& path, const PixelLayout& layout,
                                       const CodecOptions& options) {
    auto image = ChooseJpegCodec(layout).decode(path, options);
    const int precision = GetPrecision(layout);
    // A second try makes sense only for 9 to 12 bits: above that the 16-bit decoder has just
    // failed, and 8-bit samples are not stored in words.
    if (image || precision <= 8 || precision > 12) return image;
    image = DecodeJpeg16(path, options);
    // Signed samples are left alone: read as uint16_t, a negative one would look large and be cut
    // to the top level.
    if (!image || layout.signedSamples) return image;
    // At 12 bits the top is 4095, so a sample of 5000 becomes 4095.
    const auto top = static_cast<uint16_t>((1 << precision) - 1);
    for (uint16_t& sample : image->pixels.As<uint16_t>()) sample = std::min(sample, top);
    return image;
}

CodecOptions MakeOptions(const PixelLayout& layout, int quality = kLossyQuality) {
    return {.colour = layout.colour,
            .quality = quality,
            .width = layout.width,
            .height = layout.height,
            .signedSamples = layout.signedSamples};
}

bool Encode(const Path& path, ByteSpan pixels, const PixelLayout& layout, CompressionMode mode) {
    const CodecOptions lossy = MakeOptions(layout);
    // Lossless coding uses the same encoders and differs only in the quality passed.
    const CodecOptions lossless = MakeOptions(layout, kLosslessQuality);
    const auto encodeJpeg = ChooseJpegCodec(layout).encode;
    const int bits = GetPrecision(layout);
    switch (mode) {
        case CompressionMode::JpegLossy: return encodeJpeg(path, pixels, lossy);
        case CompressionMode::JpegLossless: return encodeJpeg(path, pixels, lossless);
        case CompressionMode::Jpeg2000Lossy: return EncodeJpeg2000(path, pixels, bits, lossy);
        case CompressionMode::Jpeg2000Lossless: return EncodeJpeg2000(path, pixels, bits, lossless);
        // Any other mode counts as a failure, so CompressPixels returns nothing for it and does
        // not pass the pixels through uncompressed.
        default: return false;
    }
}

}  // namespace

std::optional<Bytes> CompressPixels(ByteSpan pixels, const PixelLayout& layout,
                                    CompressionMode mode) {
    const TemporaryFile file{kStreamExtension};
    if (!file || !Encode(file.GetPath(), pixels, layout, mode)) return std::nullopt;
    return ReadWholeFile(file.GetPath());
}

GlobalBlock DecompressPixels(ByteSpan stream, const PixelLayout& layout) {
    // To a decoder, a size of 0 means any size.
    if (layout.width == 0 || layout.height == 0) return {};
    const TemporaryFile file{kStreamExtension};
    if (!file || !WriteWholeFile(file.GetPath(), stream)) return {};

    const CodecOptions options = MakeOptions(layout);
    // The JPEG 2000 decoder takes the precision as an argument, whereas for JPEG it selects the
    // function.
    auto image = DecodeJpeg2000(file.GetPath(), GetPrecision(layout), options);
    if (!image) image = DecodeJpeg(file.GetPath(), layout, options);
    return image ? std::move(image->pixels) : GlobalBlock{};
}

}  // namespace odentra
