/*
 * Checks the JPEG and JPEG 2000 codecs by coding generated samples into a file and decoding that
 * file again, and checks the reduction of colour images to a palette. Most codec tests loop over
 * kCodings, where a Coding picks the encoder and decoder for its kind and depth, and Waves
 * supplies the samples. The stream on disk links the two halves, so a test can cut, wrap or alter
 * it in between. Samples of up to 8 bits take one byte and deeper ones a 16-bit word, a layout
 * that the helpers must share with the codecs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "dicomfiles/codecs/colour_quantizer.h"
#include "dicomfiles/codecs/pixel_codecs.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using test::TestFolder;

struct Coding {
    bool wavelet;
    int bits;
    // Encode and Decode do not look at this; the caller has to put the same choice into the
    // options.
    bool colour;

    bool Encode(const Path& path, ByteSpan pixels, const CodecOptions& options) const {
        if (wavelet) return EncodeJpeg2000(path, pixels, bits, options);
        // JPEG has one function per depth, and any depth other than 8 or 12 falls to the 16-bit
        // one. JPEG 2000 takes the depth as an argument.
        return (bits == 8    ? EncodeJpeg8
                : bits == 12 ? EncodeJpeg12
                             : EncodeJpeg16)(path, pixels, options);
    }
    std::optional<DecodedImage> Decode(const Path& path, const CodecOptions& options) const {
        if (wavelet) return DecodeJpeg2000(path, bits, options);
        return (bits == 8 ? DecodeJpeg8 : bits == 12 ? DecodeJpeg12 : DecodeJpeg16)(path, options);
    }
    std::string Name() const {
        return (wavelet ? "JPEG 2000, " : "JPEG, ") + std::to_string(bits) + (colour ? " RGB" : "");
    }
};

constexpr Coding kCodings[] = {{false, 8, false},  {false, 8, true},  {false, 12, false},
                               {false, 16, false}, {true, 8, false},  {true, 8, true},
                               {true, 10, false},  {true, 12, false}, {true, 16, false}};

// Smooth waves over the whole range of levels, different in each component.
Bytes Waves(int bits, const CodecOptions& options) {
    ByteWriter out;
    for (int y = 0; y < options.height; ++y) {
        for (int x = 0; x < options.width; ++x) {
            for (int c = 0; c < options.Components(); ++c) {
                // The sine is moved from -1..1 to 0..1 and scaled to the largest level, 4095 for
                // 12 bits, so no sample exceeds its depth. The component shifts the phase, which
                // would reveal mixed-up colours.
                const double level =
                    (1 + std::sin(x / 23.0 + y / 17.0 + c)) / 2 * ((1 << bits) - 1);
                bits > 8 ? out.Write(static_cast<uint16_t>(level))
                         : out.Write(static_cast<uint8_t>(level));
            }
        }
    }
    return out.Release();
}

Bytes Box(std::string_view type, ByteSpan content) {
    ByteWriter out{Endian::Big};
    // The length counts its own 4 bytes and the 4 of the type, so a content of 14 bytes is
    // announced as 22.
    out.Write(static_cast<uint32_t>(8 + content.size())).Append(type).Append(content);
    return out.Release();
}

// A JP2 file around a codestream, with the boxes of the files that were written so.
Bytes WrapInJp2(ByteSpan codestream, int bits, const CodecOptions& options) {
    ByteWriter image{Endian::Big};
    // The height goes before the width, and the depth is stored less one: 12 bits as 11.
    image.Write<uint32_t>(options.height).Write<uint32_t>(options.width);
    image.Write<uint16_t>(options.Components()).Write<uint8_t>(bits - 1);
    image.Write<uint8_t>(7).Write<uint8_t>(0).Write<uint8_t>(0);  // wavelet, no other parts
    ByteWriter colour{Endian::Big};
    colour.Write<uint8_t>(1).Write<uint16_t>(0);       // enumerated, of no particular precedence
    colour.Write<uint32_t>(options.colour ? 16 : 17);  // sRGB or grey
    ByteWriter header;
    header.Append(Box("ihdr", image.Written())).Append(Box("colr", colour.Written()));

    using namespace std::string_view_literals;
    ByteWriter file;
    // The sv literals keep their embedded zeros; as a plain C string the brand list would end at
    // the first one.
    file.Append(Box("jP  ", AsBytes("\r\n\x87\n"sv)));
    file.Append(Box("ftyp", AsBytes("jp2 \0\0\0\0jp2 "sv)));
    file.Append(Box("jp2h", header.Written()));
    file.Append(Box("jp2c", codestream));
    return file.Release();
}

// The same samples in the layout of another depth: a byte each up to 8 bits, a word above.
Bytes InLayoutOf(int bits, ByteSpan samples, int samplesBits) {
    ByteReader in{samples};
    ByteWriter out;
    while (in.Remaining() > 0) {
        const uint16_t sample = samplesBits > 8 ? in.Read<uint16_t>() : in.Read<uint8_t>();
        // Only the width of storage changes and the value is not scaled: a byte of 200 becomes a
        // word of 200.
        bits > 8 ? out.Write(sample) : out.Write(static_cast<uint8_t>(sample));
    }
    return out.Release();
}

double MeanError(ByteSpan a, ByteSpan b, int bits) {
    ByteReader first{a};
    ByteReader second{b};
    double sum = 0;
    int count = 0;
    for (; first.Remaining() > 0; ++count) {
        // Both operands are promoted to int before the subtraction, so a negative difference does
        // not wrap.
        sum += bits > 8 ? std::abs(first.Read<uint16_t>() - second.Read<uint16_t>())
                        : std::abs(first.Read<uint8_t>() - second.Read<uint8_t>());
    }
    // The mean difference as a share of the range, which makes depths comparable: 40 levels at 12
    // bits give 40 / 4096, just under 0.01. The first image must not be empty, and the second must
    // be at least as long.
    return sum / count / (1 << bits);
}

TEST(PixelCodecs, LosslessCodingIsExactAtAnySize) {
    const Path path = TestFolder() / "stream";
    for (const Coding& coding : kCodings) {
        // A single pixel, a tiny image and odd sizes that fill no whole number of coding blocks.
        for (const auto& [width, height] : {std::pair{1, 1}, {7, 3}, {301, 257}}) {
            SCOPED_TRACE(coding.Name() + ", width " + std::to_string(width));
            const CodecOptions options{coding.colour, kLosslessQuality, width, height};
            const Bytes pixels = Waves(coding.bits, options);
            ASSERT_TRUE(coding.Encode(path, pixels, options));
            // No size is passed, so the decoder has to take it from the stream.
            const auto image = coding.Decode(path, {.colour = coding.colour});
            ASSERT_TRUE(image);
            EXPECT_EQ(image->width, width);
            EXPECT_EQ(image->height, height);
            EXPECT_TRUE(std::ranges::equal(image->pixels.As(), pixels));
        }
    }
}

TEST(PixelCodecs, LossyCodingIsSmallAndClose) {
    const Path path = TestFolder() / "stream";
    for (const Coding& coding : kCodings) {
        // The 16-bit JPEG decoder accepts lossless streams only, as a test below shows.
        if (!coding.wavelet && coding.bits == 16) continue;
        SCOPED_TRACE(coding.Name());
        const CodecOptions options{coding.colour, kLossyQuality, 200, 150};
        const Bytes pixels = Waves(coding.bits, options);
        ASSERT_TRUE(coding.Encode(path, pixels, options));
        // For 8-bit grey the 200 x 150 samples take 30000 bytes, so JPEG must stay below 10000 and
        // JPEG 2000 below 3000.
        EXPECT_LT(std::filesystem::file_size(path), pixels.size() / (coding.wavelet ? 10 : 3));
        const auto image = coding.Decode(path, options);
        ASSERT_TRUE(image);
        EXPECT_LT(MeanError(pixels, image->pixels.As(), coding.bits), 0.01);
    }
}

TEST(PixelCodecs, DecoderRefusesAnotherKindOrSizeAndCutStreams) {
    const Path path = TestFolder() / "stream";
    for (const Coding& coding : kCodings) {
        SCOPED_TRACE(coding.Name());
        const CodecOptions options{coding.colour, kLosslessQuality, 40, 30};
        ASSERT_TRUE(coding.Encode(path, Waves(coding.bits, options), options));
        for (const Coding& other : kCodings) {
            // Grey JPEG 2000 may have a lower precision than the depth asked for, and above 8 bits
            // a higher one too.
            const bool grey = coding.wavelet && other.wavelet && !coding.colour && !other.colour;
            // A grey stream of 8 bits is taken when 12 are asked for, and one of 12 when 10 are,
            // but one of 12 is refused when 8 are, since its samples would not fit into a byte.
            const bool takes =
                coding.bits < other.bits || (other.bits > 8 && coding.bits > other.bits);
            // Comparing addresses picks out the very row that wrote the stream.
            EXPECT_EQ(other.Decode(path, {.colour = other.colour}).has_value(),
                      &other == &coding || (grey && takes))
                << other.Name();
        }
        // The sides are swapped, so the number of samples is the same and only a check of width
        // and height can refuse it.
        EXPECT_FALSE(coding.Decode(path, {coding.colour, kLosslessQuality, 30, 40}));

        // A JPEG stream ends with a marker of two bytes, and without it the image is still
        // complete. For JPEG 2000 this state is left untested.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - 2);
        if (!coding.wavelet) {
            EXPECT_TRUE(coding.Decode(path, options)) << "only the end marker is missing";
        }
        // The size is read anew, so 22 bytes are gone in total and coded data is now missing.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - 20);
        EXPECT_FALSE(coding.Decode(path, options));
    }
}

TEST(PixelCodecs, Jpeg2000IsWrittenBareAndReadAlsoInAJp2File) {
    const Path path = TestFolder() / "stream";
    for (const Coding& coding : kCodings) {
        if (!coding.wavelet) continue;
        for (const int quality : {kLosslessQuality, kLossyQuality}) {
            SCOPED_TRACE(coding.Name() + ", quality " + std::to_string(quality));
            const CodecOptions options{coding.colour, quality, 61, 43};
            ASSERT_TRUE(coding.Encode(path, Waves(coding.bits, options), options));
            const std::string codestream = test::ReadTestFile(path);
            EXPECT_EQ(codestream.substr(0, 4), "\xFF\x4F\xFF\x51");  // the markers SOC and SIZ

            const Bytes file = WrapInJp2(AsBytes(codestream), coding.bits, options);
            const auto bare = coding.Decode(path, options);
            const auto wrapped = coding.Decode(test::WriteTestFile("wrapped", file), options);
            ASSERT_TRUE(bare && wrapped);
            // The comparison is with the bare stream decoded, not with the source pixels, because
            // the lossy quality does not reproduce those.
            EXPECT_TRUE(std::ranges::equal(wrapped->pixels.As(), bare->pixels.As()));
        }
    }
}

// Other writers code grey at the fewer bits that its samples use, which lie within the depth.
TEST(PixelCodecs, GreyJpeg2000OfALowerPrecisionKeepsItsSamplesInTheLayoutOfTheDepth) {
    const Path path = TestFolder() / "stream";
    for (const int quality : {kLosslessQuality, kLossyQuality}) {
        const CodecOptions options{false, quality, 40, 30};
        for (const auto& [precision, bits] :
             {std::pair{10, 12}, {8, 12}, {8, 16}, {12, 16}, {1, 10}, {6, 8}, {1, 8}}) {
            SCOPED_TRACE(std::to_string(precision) + " bits asked as " + std::to_string(bits) +
                         ", quality " + std::to_string(quality));
            ASSERT_TRUE(EncodeJpeg2000(path, Waves(precision, options), precision, options));
            // Decoded at its own precision the stream gives the reference, which holds for the
            // lossy quality as well.
            const auto coded = DecodeJpeg2000(path, precision, options);
            const auto image = DecodeJpeg2000(path, bits, options);
            ASSERT_TRUE(coded && image);
            EXPECT_TRUE(std::ranges::equal(image->pixels.As(),
                                           InLayoutOf(bits, coded->pixels.As(), precision)));
        }
    }
    // Colour has the precision of its depth.
    const CodecOptions colour{true, kLosslessQuality, 40, 30};
    ASSERT_TRUE(EncodeJpeg2000(path, Waves(6, colour), 6, colour));
    EXPECT_TRUE(DecodeJpeg2000(path, 6, colour));
    // Grey of 6 bits asked as 8 is accepted above, but colour is not.
    EXPECT_FALSE(DecodeJpeg2000(path, 8, colour));
}

// The DCT processes end at 12 bits. The 16-bit library still codes them, into noise.
TEST(PixelCodecs, Jpeg16TakesOnlyLosslessStreams) {
    const Path path = TestFolder() / "stream";
    const CodecOptions options{false, kLossyQuality, 40, 30};
    // The encoder accepts this quality, so it is up to the decoder to refuse the result.
    ASSERT_TRUE(EncodeJpeg16(path, Waves(12, options), options));
    EXPECT_FALSE(DecodeJpeg16(path, options));
}

// The library would allocate a whole plane for each of a palette's channels, up to 255 of them.
TEST(PixelCodecs, Jpeg2000WithItsOwnPaletteIsRefused) {
    const Path path = TestFolder() / "stream";
    const CodecOptions options{false, kLosslessQuality, 8, 8};
    ASSERT_TRUE(EncodeJpeg2000(path, Waves(8, options), 8, options));

    using namespace std::string_literals;
    // The lengths are in octal: 15 is 13 bytes and 14 is 12 bytes, each counting the 8 of the box
    // header. Together the two boxes take 25 bytes.
    const std::string palette = "\0\0\0\15pclr\0\1\1\7\0"s + "\0\0\0\14cmap\0\0\1\0"s;
    const Bytes file = WrapInJp2(AsBytes(test::ReadTestFile(path)), 8, options);
    std::string stream{file.begin(), file.end()};
    // The length stands 4 bytes before the type, so the palette goes in front of the whole
    // codestream box and directly behind the header box.
    stream.insert(stream.find("jp2c") - 4, palette);
    EXPECT_FALSE(DecodeJpeg2000(test::WriteTestFile("after", stream), 8, options));
    // This is the low byte of the header box's length. Raising it from 45 to 70 makes that box
    // enclose the palette without moving a byte, and there is no carry into the next byte.
    stream[stream.find("jp2h") - 1] += static_cast<char>(palette.size());
    EXPECT_FALSE(DecodeJpeg2000(test::WriteTestFile("inside", stream), 8, options));
}

TEST(PixelCodecs, EncoderReportsWhatItCannotStore) {
    const Path path = TestFolder() / "stream";
    const CodecOptions options{false, kLosslessQuality, 40, 30};
    for (const Coding& coding : {Coding{false, 12, false}, Coding{true, 12, false}}) {
        const Bytes pixels = Waves(12, options);
        // Dropping two bytes leaves one sample too few for 40 x 30.
        EXPECT_FALSE(coding.Encode(path, ByteSpan{pixels}.subspan(2), options));
        // These samples go beyond the 4095 that 12 bits can hold.
        EXPECT_FALSE(coding.Encode(path, Waves(16, options), options));
        // On Linux this device fails each write as if the disk were full, which the encoder has to
        // report.
        EXPECT_FALSE(coding.Encode("/dev/full", pixels, options));
    }
}

TEST(PixelCodecs, DerivedNamesTellTheCoding) {
    CodecOptions options{false, kLosslessQuality, 8, 8, CodecNaming::Thumbnail};
    const Bytes pixels = Waves(12, options);
    EXPECT_TRUE(EncodeJpeg12(TestFolder() / "scan.dcm", pixels, options));
    EXPECT_TRUE(exists(TestFolder() / "scan_dcm_lossless12_thumb.jpg"));
    // The decoder is given the original path and derives the same name from the options, so both
    // sides need equal quality, depth and naming.
    EXPECT_TRUE(DecodeJpeg12(TestFolder() / "scan.dcm", options));
    // A path without an extension is refused under this naming.
    EXPECT_FALSE(EncodeJpeg12(TestFolder() / "scan", pixels, options));

    options = {false, kLossyQuality, 8, 8, CodecNaming::Image};
    // The name takes the depth from the argument, 14, although the samples use only 12 bits.
    EXPECT_TRUE(EncodeJpeg2000(TestFolder() / "scan.dcm", pixels, 14, options));
    EXPECT_TRUE(exists(TestFolder() / "scan_dcm_lossy14_image.jp2"));
}

TEST(ColourQuantizer, EachPixelGetsItsNearestColourOfAFittingPalette) {
    const Bytes pixels = Waves(8, {true, kLossyQuality, 200, 150});
    const QuantizedImage image = QuantizeToPalette(pixels);
    ASSERT_EQ(image.indices.size(), 200U * 150);

    Bytes shown;
    for (size_t i = 0; i < image.indices.size(); ++i) {
        // The distance is the sum of the absolute differences of the three channels, the measure
        // by which the choice of a colour is judged.
        const auto distance = [&](const auto& colour) {
            return std::abs(colour[0] - pixels[3 * i]) + std::abs(colour[1] - pixels[3 * i + 1]) +
                   std::abs(colour[2] - pixels[3 * i + 2]);
        };
        const auto& chosen = image.colourMap[image.indices[i]];
        // Distances are compared rather than colours, as two entries of the palette may be equally
        // near.
        ASSERT_EQ(distance(chosen), distance(std::ranges::min(image.colourMap, {}, distance)));
        shown.insert(shown.end(), chosen.begin(), chosen.end());
    }
    // Nearest entries alone could still belong to a poor palette. This bound asks that the shown
    // image differ by about 5 of 256 levels at most on average.
    EXPECT_LT(MeanError(pixels, shown, 8), 0.02);
}

TEST(ColourQuantizer, TinyPlainImagesGetOneIndex) {
    // With so few pixels, all of one colour, the palette must still contain that colour exactly,
    // and every pixel must get the same index even if several entries would match.
    for (const size_t count : {1U, 20U, 1499U}) {
        const QuantizedImage image = QuantizeToPalette(Bytes(3 * count, 77));
        EXPECT_EQ(std::set(image.indices.begin(), image.indices.end()).size(), 1U);
        EXPECT_EQ(image.colourMap[image.indices[0]], (std::array<uint8_t, 3>{77, 77, 77}));
    }
}

}  // namespace
}  // namespace odentra
