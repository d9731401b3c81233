/*
 * Decodes small JPEG streams and compares pixels, status and error with what is expected. Encoded
 * has cjpeg write a picture, so that djpeg can serve as a witness for the same stream, while
 * FlatJpeg supplies short streams whose bytes can be changed one by one. The transform is also
 * checked alone against a slow version written as plain sums. A result can carry an error beside
 * the status Ok, so the tests look at both.
 */
#include "header/legacy/jpeg/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "header/legacy/jpeg/jpeg_transform.h"
#include "support/legacy_files.h"
#include "support/outside_tools.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;

struct Decoded : JpegResult {
    Bytes pixels;
};

// Accepts any header and collects the rows as the decoder delivers them, one after another without
// padding. Both callbacks return true so that decoding goes on.
Decoded Decode(ByteSpan stream) {
    ByteWriter rows;
    const JpegResult result = DecodeBaselineJpeg(stream, {[](const JpegHeader&) { return true; },
                                                          [&](int, ByteSpan row) {
                                                              rows.Append(row);
                                                              return true;
                                                          }});
    return {result, rows.Release()};
}

// A picture of 70 x 45, slopes with a little noise, as cjpeg encodes it.
std::string Encoded(size_t samples, const std::string& options) {
    // Neither 70 nor 45 is a multiple of 8, so the blocks at the right and bottom edges are only
    // partly used.
    Bytes pixels = Noise(70 * 45 * samples);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const size_t x = i / samples % 70;
        const size_t y = i / samples / 70;
        // The noise adds at most 23, and the slopes reach at most 3 * 69 = 207, 5 * 44 = 220 and
        // 200, so no sum exceeds 255 and wraps.
        pixels[i] = static_cast<uint8_t>(pixels[i] % 24 +
                                         std::array{3 * x, 5 * y, 200 - x - y}[i % samples]);
    }
    WriteTestFile("in.pnm",
                  (samples == 1 ? "P5" : "P6") + ("\n70 45\n255\n" + std::string{AsText(pixels)}));
    // The stream is returned and, through tee, also left in in.jpg, which the djpeg call in the
    // next test reads.
    return RunTool("cjpeg " + options + " in.pnm | tee in.jpg");
}

TEST(JpegDecoder, StaysWithinItsRoundingOfDjpeg) {
    for (const size_t samples : {1, 3}) {
        for (const std::string quality : {"50", "85 -optimize", "100"}) {
            const auto ours = Decode(AsBytes(Encoded(
                samples, "-baseline -quality " + quality + (samples == 3 ? " -sample 2x1" : ""))));
            ASSERT_EQ(ours.error, JpegError::None);
            ASSERT_EQ(ours.pixels.size(), 70 * 45 * samples);
            // Without smoothing, djpeg repeats the halved colour samples instead of interpolating
            // them, which keeps the two results comparable.
            const std::string witness = RunTool("djpeg -nosmooth -dct int in.jpg");
            // Taking the bytes from the end skips the text header that djpeg writes before the
            // pixels.
            const ByteSpan theirs = AsBytes(witness).last(ours.pixels.size());
            for (size_t i = 0; i < theirs.size(); ++i) {
                // Our pixels have their samples in the opposite order to djpeg's. With three
                // samples, i = 3 is compared with 3 - 0 + (2 - 0) = 5, and i = 4 with itself.
                const size_t reversed = i - i % samples + (samples - 1 - i % samples);
                const int difference = ours.pixels[i] - theirs[reversed];
                // Every step truncates, and at the first pixel of a block the losses add up.
                ASSERT_GE(difference, samples == 1 ? -2 : -5) << quality << " at " << i;
                ASSERT_LE(difference, samples == 1 ? 0 : 1) << quality << " at " << i;
            }
        }
    }
}

TEST(JpegDecoder, FastTransformEqualsThePlainSums) {
    const auto pass = [](const jpeg::Block& in) {  // Transforms the rows and transposes.
        jpeg::Block out{};
        for (int i = 0; i < 64; ++i) {
            int64_t sum = 0;
            for (int k = 0; k < 8; ++k) {
                const double cosine = std::cos((2 * (i % 8) + 1) * k * std::numbers::pi / 16);
                // The cosine is cut to a whole number of 1/4096, and the shift by 12 below takes
                // this factor out again. Rounding here would give other sums than the fast
                // transform.
                sum += in[i / 8 * 8 + k] * static_cast<int64_t>(4096 * cosine);
            }
            out[i % 8 * 8 + i / 8] = static_cast<int32_t>(sum >> 12);
        }
        return out;
    };
    std::array<uint8_t, 64> stored{};
    stored.fill(255);
    const jpeg::Block quantisers = jpeg::ScaleQuantisers(stored);
    // Sets just the leading coefficients: 1 is the constant part alone, 3 stays in the first row
    // and 9 reaches the second.
    for (const int used : {1, 3, 9, 64}) {
        const Bytes noise = Noise(64, used);
        jpeg::Block block{};
        jpeg::Block expected{};
        for (int i = 0; i < used; ++i) {
            block[i] = (noise[i] - 128) * 255;
            // Coefficients in the first row or column weigh 1 / sqrt(2) of the others, 11585
            // against 16384, and the very first about half. The product can pass 32 bits, so it is
            // computed in 64.
            const int64_t scale = i == 0 ? 8191 : i < 8 || i % 8 == 0 ? 11585 : 16384;
            expected[i] = static_cast<int32_t>(block[i] * scale * 255 >> 12);
        }
        // The pass transposes, so two of them cover rows and columns and restore the orientation.
        expected = pass(pass(expected));
        // The weights have 14 fractional bits, and the transform divides by 4, which makes 16. The
        // scaling above has shifted out 12 of them, and 4 are left.
        for (int32_t& sample : expected) sample >>= 4;
        jpeg::InverseTransform(block, quantisers);
        EXPECT_EQ(block, expected) << used;
    }
}

// Colour is accepted with 2x1 sampling, as the comparison with djpeg shows. Other samplings and
// progressive streams are refused at the frame, before any row is delivered.
TEST(JpegDecoder, RefusesWhatItWouldScramble) {
    for (const auto& [options, error] : {std::pair{"-progressive", JpegError::Progressive},
                                         {"-sample 2x2", JpegError::Sampling},
                                         {"-sample 1x1", JpegError::Sampling},
                                         {"-grayscale -sample 2x1", JpegError::Sampling}}) {
        const Decoded decoded = Decode(AsBytes(Encoded(3, options)));
        EXPECT_EQ(decoded.status, JpegStatus::BadFrame) << options;
        EXPECT_EQ(decoded.error, error) << options;
    }
}

TEST(JpegDecoder, NamesTheFaultOfABadSegment) {
    struct Case {
        size_t offset;
        uint8_t value;
        JpegStatus status;
        JpegError error;
    };
    // The quantisers start at 2, the frame at 71, the Huffman tables at 84 and the scan at 128.
    for (const Case& fault : {Case{1, 0, JpegStatus::NotJpeg, JpegError::None},
                              {5, 1, JpegStatus::BadSegment, JpegError::SegmentLength},
                              {6, 2, JpegStatus::BadSegment, JpegError::QuantiserNumber},
                              {75, 12, JpegStatus::BadFrame, JpegError::SamplePrecision},
                              {77, 0, JpegStatus::BadFrame, JpegError::EmptyFrame},
                              {83, 7, JpegStatus::Failed, JpegError::UndefinedTable},
                              {88, 4, JpegStatus::Failed, JpegError::HuffmanTableNumber},
                              {105, 16, JpegStatus::Failed, JpegError::DcCategory},
                              {129, 0xD9, JpegStatus::Failed, JpegError::None},
                              {133, 9, JpegStatus::Failed, JpegError::UnknownScanComponent},
                              {134, 0x90, JpegStatus::Failed, JpegError::UndefinedTable},
                              {138, 0xFE, JpegStatus::Failed, JpegError::HuffmanCode}}) {
        Bytes stream = FlatJpeg({10, 10});
        stream[fault.offset] = fault.value;
        const Decoded decoded = Decode(stream);
        EXPECT_EQ(decoded.status, fault.status) << fault.offset;
        EXPECT_EQ(decoded.error, fault.error) << fault.offset;
    }
}

TEST(JpegDecoder, KeepsTheRowsBeforeABreak) {
    const Bytes stream = FlatJpeg({10, 10});
    EXPECT_EQ(Decode(stream).pixels, Bytes(100, 128));

    // Removes the end marker and one byte of the scan. The first row of blocks is complete and
    // gives 8 * 10 = 80 pixels; the two rows of pixels in the second are lost, yet the status
    // stays Ok.
    const Decoded cut = Decode(ByteSpan{stream}.first(stream.size() - 3));
    EXPECT_EQ(cut.status, JpegStatus::Ok);
    EXPECT_EQ(cut.pixels, Bytes(80, 128));

    const Decoded restarted = Decode(AsBytes(Encoded(1, "-restart 2")));
    EXPECT_EQ(restarted.status, JpegStatus::Ok);
    EXPECT_EQ(restarted.error, JpegError::MarkerInScan);
    // A restart interval of 2 rows of blocks puts the first marker after 16 rows of pixels, where
    // decoding stops.
    EXPECT_EQ(restarted.pixels.size(), 70U * 16);
}

TEST(JpegDecoder, ReportsTheLastCommentOfAFile) {
    Bytes stream = FlatJpeg({9, 3}, "second");
    // Inserts a comment segment right after the two bytes of the start marker. Its length 3 counts
    // the two length bytes and the single character. "second" comes later in the stream and wins.
    stream.insert(stream.begin() + 2, {0xFF, 0xFE, 0, 3, '1'});
    const Path path = WriteTestFile(std::string(100, 'n') + ".jpg", stream);
    EXPECT_EQ(ReadJpegComment(path), 6U);
    EXPECT_EQ(ReadJpegHeaderInfo(path, 3).header.comment, "sec");
    // The header callback declines, so decoding ends as Failed before the empty row callback is
    // needed.
    EXPECT_EQ(DecodeJpegFile(path, {[](const JpegHeader&) { return false; }, {}}).status,
              JpegStatus::Failed);
    EXPECT_EQ(ReadJpegHeaderInfo(TestFolder() / "none.jpg", 3).status, JpegStatus::Failed);
}

}  // namespace
}  // namespace odentra
