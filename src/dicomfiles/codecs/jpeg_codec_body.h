#pragma once

// The JPEG codec for one sample precision. libjpeg is built once for each precision, with the same
// names meaning different types, so each of jpeg8.cpp, jpeg12.cpp and jpeg16.cpp includes its own
// build's headers and then this file.

#include <csetjmp>

#include "dicomfiles/codecs/codec_support.h"

namespace odentra {
namespace {  // NOLINT(cert-dcl59-cpp,google-build-namespaces): one copy for each precision

constexpr int kPrecision = BITS_IN_JSAMPLE;

// Runs library calls so that a fatal error returns here instead of ending the process.
class ErrorTrap {
public:
    template <class Codec>
    explicit ErrorTrap(Codec& codec) {
        codec.err = jpeg_std_error(&manager_);
        codec.client_data = this;
        manager_.error_exit = Fail;
        manager_.emit_message = OnMessage;
    }

    // The way back skips destructors: `calls` must not create an object that has one.
    template <class Calls>
    bool Run(const Calls& calls) {
        if (setjmp(exit_) != 0) return false;
        calls();
        return true;
    }

private:
    [[noreturn]] static void Fail(j_common_ptr codec) {
        std::longjmp(static_cast<ErrorTrap*>(codec->client_data)->exit_, 1);
    }

    // After these warnings the library would go on with made-up pixels.
    static void OnMessage(j_common_ptr codec, int /*level*/) {
        const int code = codec->err->msg_code;
        if (code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC) {
            Fail(codec);
        }
    }

    jpeg_error_mgr manager_{};
    std::jmp_buf exit_{};
};

template <class Codec>
struct Session {
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec)); }

    Codec codec{};
    ErrorTrap trap{codec};
};

J_COLOR_SPACE ColourSpace(const CodecOptions& options) {
    return options.colour ? JCS_RGB : JCS_GRAYSCALE;
}

// The DCT processes end at 12 bits: a DCT stream of 16 bits decodes to noise.
bool IsOfThisPrecision(const jpeg_decompress_struct& codec) {
    return codec.data_precision == kPrecision &&
           (kPrecision <= 12 || codec.process == JPROC_LOSSLESS);
}

std::optional<DecodedImage> DecodeJpeg(const Path& path, const CodecOptions& options) {
    const StdioFile file = OpenCodecFile(path, "rb", CodecFamily::Jpeg, kPrecision, options);
    if (!file) return std::nullopt;
    const uint64_t streamSize = SizeAndRewind(file.get());

    Session<jpeg_decompress_struct> session;
    jpeg_decompress_struct& codec = session.codec;
    const bool hasHeader = session.trap.Run([&] {
        jpeg_create_decompress(&codec);
        jpeg_stdio_src(&codec, file.get());
        jpeg_read_header(&codec, TRUE);
    });
    if (!hasHeader || !IsOfThisPrecision(codec) || codec.out_color_space != ColourSpace(options) ||
        codec.num_components != options.Components() ||
        !ShouldDecode(codec.image_width, codec.image_height, streamSize, options)) {
        return std::nullopt;
    }

    const size_t rowLength = size_t{codec.image_width} * options.Components();
    DecodedImage image{static_cast<int>(codec.image_width), static_cast<int>(codec.image_height),
                       GlobalBlock::Allocate(rowLength * codec.image_height * sizeof(JSAMPLE))};
    if (!image.pixels) return std::nullopt;

    // What follows the last row is of no interest: some writers leave out the end marker.
    auto* const samples = reinterpret_cast<JSAMPLE*>(image.pixels.data());
    const bool hasRows = session.trap.Run([&] {
        jpeg_start_decompress(&codec);
        while (codec.output_scanline < codec.output_height) {
            JSAMPROW row = samples + codec.output_scanline * rowLength;
            jpeg_read_scanlines(&codec, &row, 1);
        }
    });
    if (!hasRows) return std::nullopt;
    return image;
}

bool EncodeJpeg(const Path& path, ByteSpan pixels, const CodecOptions& options) {
    if (!CanEncode(pixels, kPrecision, options)) return false;
    const StdioFile file = OpenCodecFile(path, "wb", CodecFamily::Jpeg, kPrecision, options);
    if (!file) return false;

    // The library's rows are not const, but it only reads them.
    auto* const samples = reinterpret_cast<JSAMPLE*>(const_cast<uint8_t*>(pixels.data()));
    const size_t rowLength = static_cast<size_t>(options.width) * options.Components();
    Session<jpeg_compress_struct> session;
    jpeg_compress_struct& codec = session.codec;
    return session.trap.Run([&] {
        jpeg_create_compress(&codec);
        jpeg_stdio_dest(&codec, file.get());
        codec.image_width = options.width;
        codec.image_height = options.height;
        codec.input_components = options.Components();
        codec.in_color_space = ColourSpace(options);
        jpeg_set_defaults(&codec);
        if (options.IsLossless()) {
            jpeg_simple_lossless(&codec, /*predictor=*/1, /*point_transform=*/0);
        } else {
            jpeg_set_quality(&codec, options.quality, /*force_baseline=*/TRUE);
            // The data set labels colour RGB, so it is coded without a colour transform, and an
            // Adobe marker tells every decoder so. Streams written before hold YCbCr under JFIF;
            // the decoder still turns those into RGB.
            if (options.colour) jpeg_set_colorspace(&codec, JCS_RGB);
        }
        jpeg_start_compress(&codec, /*write_all_tables=*/TRUE);
        while (codec.next_scanline < codec.image_height) {
            JSAMPROW row = samples + codec.next_scanline * rowLength;
            jpeg_write_scanlines(&codec, &row, 1);
        }
        jpeg_finish_compress(&codec);  // flushes the file, and fails if that does
    });
}

}  // namespace
}  // namespace odentra
