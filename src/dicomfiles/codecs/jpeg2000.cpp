#include <openjpeg.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "dicomfiles/codecs/codec_support.h"
#include "platform/bytes.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

template <auto Destroy>
struct Destroyer {
    template <class T>
    void operator()(T* object) const {
        Destroy(object);
    }
};
using Codec = std::unique_ptr<opj_codec_t, Destroyer<opj_destroy_codec>>;
using Stream = std::unique_ptr<opj_stream_t, Destroyer<opj_stream_destroy>>;
using Image = std::unique_ptr<opj_image_t, Destroyer<opj_image_destroy>>;

constexpr uint32_t kCodestreamStart = 0xFF4FFF51;  // the markers SOC and SIZ
constexpr uint32_t kSignatureBox = 0x6A502020;     // "jP  "
constexpr uint32_t kHeaderBox = 0x6A703268;        // "jp2h"
constexpr uint32_t kPaletteBox = 0x70636C72;       // "pclr"
constexpr uint32_t kCodestreamBox = 0x6A703263;    // "jp2c"
constexpr uint64_t kSmallestTile = 14;             // the markers SOT and SOD
constexpr uint64_t kPixelsWorthThreads = 256 * 256;

// The library opens files only by name and ignores errors on closing, so it is given ours.
Stream MakeStream(std::FILE* file, bool reading) {
    Stream stream{opj_stream_default_create(reading)};
    if (!stream) return nullptr;
    opj_stream_set_user_data(stream.get(), file, nullptr);
    opj_stream_set_read_function(stream.get(), [](void* buffer, OPJ_SIZE_T size, void* user) {
        const size_t count = std::fread(buffer, 1, size, static_cast<std::FILE*>(user));
        return count != 0 ? count : static_cast<OPJ_SIZE_T>(-1);
    });
    opj_stream_set_write_function(stream.get(), [](void* buffer, OPJ_SIZE_T size, void* user) {
        const size_t count = std::fwrite(buffer, 1, size, static_cast<std::FILE*>(user));
        return count == size ? count : static_cast<OPJ_SIZE_T>(-1);
    });
    opj_stream_set_skip_function(stream.get(), [](OPJ_OFF_T count, void* user) {
        return fseeko(static_cast<std::FILE*>(user), count, SEEK_CUR) == 0 ? count : OPJ_OFF_T{-1};
    });
    opj_stream_set_seek_function(stream.get(), [](OPJ_OFF_T position, void* user) -> OPJ_BOOL {
        return fseeko(static_cast<std::FILE*>(user), position, SEEK_SET) == 0;
    });
    return stream;
}

void UseThreads(opj_codec_t* codec, uint64_t pixels) {
    if (pixels >= kPixelsWorthThreads) opj_codec_set_threads(codec, opj_get_num_cpus());
}

// The big-endian 32-bit numbers at a place in the file; those beyond its end are 0.
template <size_t Count>
std::array<uint32_t, Count> NumbersAt(std::FILE* file, uint64_t position) {
    std::array<uint8_t, 4 * Count> bytes{};
    const bool there = fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0;
    const size_t count = there ? std::fread(bytes.data(), 1, bytes.size(), file) : 0;
    ByteReader in{std::span{bytes}.first(count), Endian::Big};
    std::array<uint32_t, Count> numbers{};
    for (uint32_t& number : numbers) number = in.Read<uint32_t>();
    return numbers;
}

struct Box {
    uint32_t type;
    uint64_t content;
    uint64_t end;  // before `content` when the box is damaged or runs to the file's end
};

Box BoxAt(std::FILE* file, uint64_t position) {
    const auto [shortLength, type, highLength, lowLength] = NumbersAt<4>(file, position);
    const bool isLong = shortLength == 1;
    return {type, position + (isLong ? 16 : 8), position + (isLong ? lowLength : shortLength)};
}

bool HoldsPalette(std::FILE* file, const Box& header) {
    for (uint64_t position = header.content; position < header.end;) {
        const Box box = BoxAt(file, position);
        if (box.type == kPaletteBox) return true;
        if (box.end < box.content) break;
        position = box.end;
    }
    return false;
}

// Where the codestream starts: at 0, or inside its box of a JP2 file. A file with a palette is
// refused, because the library would allocate a whole plane for each of up to 255 channels.
std::optional<uint64_t> FindCodestream(std::FILE* file) {
    const auto start = NumbersAt<2>(file, 0);
    if (start[0] == kCodestreamStart) return 0;
    if (start[1] != kSignatureBox) return std::nullopt;
    for (Box box = BoxAt(file, 0);; box = BoxAt(file, box.end)) {
        if (box.type == kCodestreamBox) return box.content;
        if (box.end < box.content || box.type == kPaletteBox ||
            (box.type == kHeaderBox && HoldsPalette(file, box))) {
            return std::nullopt;
        }
    }
}

uint64_t CountTiles(uint64_t side, uint64_t tileSide) { return (side + tileSide - 1) / tileSide; }

// The library allocates for every declared tile and component as soon as it reads the header, so
// the declaration is judged first. The result is the number of pixels.
std::optional<uint64_t> CheckDeclaredSize(std::FILE* file, uint64_t codestream, uint64_t streamSize,
                                          const CodecOptions& options) {
    const auto [start, lengthAndProfile, right, bottom, left, top, tileWidth, tileHeight, tileLeft,
                tileTop, componentsAndDepth] = NumbersAt<11>(file, codestream);
    if (start != kCodestreamStart || right < left || bottom < top || tileWidth == 0 ||
        tileHeight == 0 || static_cast<int>(componentsAndDepth >> 16) != options.Components() ||
        !ShouldDecode(right - left, bottom - top, streamSize, options)) {
        return std::nullopt;
    }
    const uint64_t tiles =
        CountTiles(right - left, tileWidth) * CountTiles(bottom - top, tileHeight);
    if (tiles * kSmallestTile > streamSize) return std::nullopt;
    return uint64_t{right - left} * (bottom - top);
}

// Other writers code grey at another precision than its depth: of more than 8 bits mostly at that
// of its 16-bit words, and at times at the fewer bits that its samples use, which lie within the
// depth as they are. Colour has the precision of its depth.
bool HasPrecision(const opj_image_comp_t& plane, int bits, bool colour) {
    const auto precision = static_cast<int>(plane.prec);
    if (colour) return precision == bits;
    return precision <= (bits > 8 ? 16 : bits);
}

bool IsAsRequested(const opj_image_t& image, int bits, const CodecOptions& options) {
    // A bare codestream names no colour space.
    const bool named = image.color_space > OPJ_CLRSPC_UNSPECIFIED;
    if (named && image.color_space != (options.colour ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY)) {
        return false;
    }
    if (static_cast<int>(image.numcomps) != options.Components()) return false;
    return std::all_of(
        image.comps, image.comps + image.numcomps, [&](const opj_image_comp_t& plane) {
            return HasPrecision(plane, bits, options.colour) && plane.dx == 1 && plane.dy == 1 &&
                   plane.w == image.x1 - image.x0 && plane.h == image.y1 - image.y0 && plane.data;
        });
}

struct SampleRange {
    OPJ_INT32 low;
    OPJ_INT32 high;
};

// Samples above the top level of `bits`, which a stream of a higher precision can hold, are limited
// to it. Two's complement is limited to the signed range of `bits` when the stream says that it is
// signed, and otherwise stands as the writer coded it.
SampleRange LimitOf(const opj_image_comp_t& plane, int bits, bool signedSamples) {
    constexpr OPJ_INT32 kNone = std::numeric_limits<OPJ_INT32>::min();
    if (!signedSamples) return {kNone, (1 << bits) - 1};
    if (plane.sgnd == 0) return {kNone, std::numeric_limits<OPJ_INT32>::max()};
    return {-(1 << (bits - 1)), (1 << (bits - 1)) - 1};
}

template <class Sample>
std::optional<DecodedImage> Interleave(const opj_image_t& image, int bits, bool signedSamples) {
    const size_t count = size_t{image.comps[0].w} * image.comps[0].h;
    const size_t planes = image.numcomps;
    DecodedImage decoded{static_cast<int>(image.comps[0].w), static_cast<int>(image.comps[0].h),
                         GlobalBlock::Allocate(count * planes * sizeof(Sample))};
    if (!decoded.pixels) return std::nullopt;
    for (size_t plane = 0; plane < planes; ++plane) {
        const OPJ_INT32* from = image.comps[plane].data;
        Sample* to = reinterpret_cast<Sample*>(decoded.pixels.data()) + plane;
        const auto [low, high] = LimitOf(image.comps[plane], bits, signedSamples);
        for (size_t i = 0; i < count; ++i) {
            to[i * planes] = static_cast<Sample>(std::clamp(from[i], low, high));
        }
    }
    return decoded;
}

template <class Sample>
Image SplitIntoPlanes(ByteSpan pixels, int bits, const CodecOptions& options) {
    opj_image_cmptparm_t shape{};
    shape.dx = shape.dy = 1;
    shape.w = options.width;
    shape.h = options.height;
    shape.prec = bits;
    std::array shapes{shape, shape, shape};
    const size_t planes = options.Components();
    Image image{opj_image_create(options.Components(), shapes.data(),
                                 options.colour ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY)};
    if (!image) return nullptr;
    image->x1 = shape.w;
    image->y1 = shape.h;
    for (size_t plane = 0; plane < planes; ++plane) {
        const Sample* from = reinterpret_cast<const Sample*>(pixels.data()) + plane;
        OPJ_INT32* to = image->comps[plane].data;
        for (size_t i = 0; i < size_t{shape.w} * shape.h; ++i) to[i] = from[i * planes];
    }
    return image;
}

// The part of the raw size that lossy coding aims at. Rates are given in thousandths, so quality 90
// aims at 0.091.
double LossyRate(int quality) {
    constexpr int kDecimals = 3;
    return ParseLeadingDouble(FormatFixed(1.0 / (101 - quality), kDecimals));
}

opj_cparameters_t EncoderParameters(const CodecOptions& options) {
    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    parameters.tcp_numlayers = 1;
    parameters.cp_disto_alloc = 1;
    parameters.irreversible = options.IsLossless() ? 0 : 1;
    // The library takes the inverse, a compression ratio; 0 codes every bit.
    parameters.tcp_rates[0] =
        options.IsLossless() ? 0 : static_cast<float>(1 / LossyRate(options.quality));
    parameters.tcp_mct = options.colour ? 1 : 0;
    // Each resolution halves the image, which must not vanish.
    const auto shortSide = static_cast<unsigned>(std::min(options.width, options.height));
    parameters.numresolution =
        std::min(parameters.numresolution, static_cast<int>(std::bit_width(shortSide)));
    return parameters;
}

}  // namespace

std::optional<DecodedImage> DecodeJpeg2000(const Path& path, int bits,
                                           const CodecOptions& options) {
    const StdioFile file = OpenCodecFile(path, "rb", CodecFamily::Jpeg2000, bits, options);
    if (!file || bits > 16) return std::nullopt;
    const auto codestream = FindCodestream(file.get());
    if (!codestream) return std::nullopt;
    const auto pixels =
        CheckDeclaredSize(file.get(), *codestream, SizeAndRewind(file.get()), options);
    if (!pixels) return std::nullopt;

    const Stream stream = MakeStream(file.get(), /*reading=*/true);
    const Codec codec{opj_create_decompress(*codestream == 0 ? OPJ_CODEC_J2K : OPJ_CODEC_JP2)};
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!stream || !codec || !opj_setup_decoder(codec.get(), &parameters)) return std::nullopt;
    opj_stream_set_user_data_length(stream.get(), SizeAndRewind(file.get()));
    UseThreads(codec.get(), *pixels);

    opj_image_t* header = nullptr;
    const bool hasHeader = opj_read_header(stream.get(), codec.get(), &header);
    const Image image{header};
    if (!hasHeader || !opj_decode(codec.get(), stream.get(), image.get()) ||
        !IsAsRequested(*image, bits, options)) {
        return std::nullopt;
    }
    const bool signedSamples = options.signedSamples && !options.colour;
    return bits > 8 ? Interleave<uint16_t>(*image, bits, signedSamples)
                    : Interleave<uint8_t>(*image, bits, signedSamples);
}

bool EncodeJpeg2000(const Path& path, ByteSpan pixels, int bits, const CodecOptions& options) {
    if (!CanEncode(pixels, bits, options)) return false;
    const StdioFile file = OpenCodecFile(path, "w+b", CodecFamily::Jpeg2000, bits, options);
    if (!file) return false;

    const Image image = bits > 8 ? SplitIntoPlanes<uint16_t>(pixels, bits, options)
                                 : SplitIntoPlanes<uint8_t>(pixels, bits, options);
    const Stream stream = MakeStream(file.get(), /*reading=*/false);
    // Encapsulated pixel data carries the bare codestream; files from before hold a JP2 file.
    const Codec codec{opj_create_compress(OPJ_CODEC_J2K)};
    opj_cparameters_t parameters = EncoderParameters(options);
    if (!image || !stream || !codec || !opj_setup_encoder(codec.get(), &parameters, image.get())) {
        return false;
    }
    UseThreads(codec.get(), static_cast<uint64_t>(options.width) * options.height);
    return opj_start_compress(codec.get(), image.get(), stream.get()) &&
           opj_encode(codec.get(), stream.get()) && opj_end_compress(codec.get(), stream.get()) &&
           std::fflush(file.get()) == 0;
}

}  // namespace odentra
