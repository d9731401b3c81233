// Files of older, newer and foreign writers: made by changing one of ours.

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "dicom/dictionary.h"
#include "dicom/item_builders.h"
#include "dicomfiles/converters/converter_factory.h"
#include "platform/file.h"
#include "support/native_images.h"
#include "support/sandbox.h"

namespace odentra::test {
namespace {

using enum ImageType;

// Taking out this one element is how these tests make a file without our private block. The other
// private elements are not touched, so readers are tested on the missing creator, not on a file
// stripped of private data.
constexpr Tag kOurCreator{kPrivateGroup, kFirstPrivateBlock};

// The image is taken by value and ends with the call, so a test that needs its pixels later copies
// them first. A failed write is reported with EXPECT_EQ because ASSERT_EQ cannot be used in a
// function that returns a value; the path is returned even then.
Path Written(NativeImage image) {
    EXPECT_EQ(image.Write(), NativeStatus::Ok);
    return image.GetPath();
}

// Gives one of our files another maker's names and, unless it is kept, no private block.
void MakeAnotherMakers(const Path& path, bool keepOurBlock = false) {
    DicomEditor editor{path};
    editor.Text(tags::kImplementationVersionName, "OTHER_1")
        .Text(tags::kImplementationClassUid, "1.2.3.1.0.5.0");
    // With the block kept, the file looks like one of ours that another program has passed on:
    // foreign names over our private creator.
    if (!keepOurBlock) editor.Remove(kOurCreator);
}

// Each 12-bit sample v as 4095 - v.
Bytes InvertedTwelveBits(Bytes pixels) {
    // The bound is i + 1 < size rather than i < size - 1, which would wrap round for an empty
    // buffer. An odd last byte is left as it is.
    for (size_t i = 0; i + 1 < pixels.size(); i += 2) {
        // The shift binds tighter than the |, so the low byte comes first: 0x05, 0x00 is 5, which
        // becomes 4090 and is stored as 0xFA, 0x0F. Samples must stay within 4095, or the level
        // turns negative.
        const int level = 4095 - (pixels[i] | pixels[i + 1] << 8);
        pixels[i] = static_cast<uint8_t>(level);
        pixels[i + 1] = static_cast<uint8_t>(level >> 8);
    }
    return pixels;
}

// The version is found in differing places. "QZ_6_13" has it in the implementation name, with
// underscores read as dots; "QZ" with software "2" has it in the software text; and the space in
// "3. 1" is dropped. A foreign writer keeps its implementation name whole and gets no version from
// it.
TEST(OtherWriters, NamesAndVersionChooseTheConverter) {
    using enum Creator;
    // The two "BELVIX WINDOWS 5" rows differ in one component of the class UID, 4 against 5, and
    // that alone turns the last member of the identity from false to true. A change to the
    // comparison of versions shows here first.
    const struct {
        std::string_view implementation, software, classUID;
        WriterIdentity expected;
    } cases[] = {
        {"QZ_6_13", "QZ 6.13 b", "9.50.6.13.0.0", {Windows, "QZ", "6.13", "QZ", "6.13 b", true}},
        {"QZ_6_0", "QZ", "9.50.1.0.4.0", {Windows, "QZ", "6.0", "", "", false}},
        {"BELVIX WINDOWS 5", "x", "9.1.0.4.0", {Windows, "QZ", "6", "QZ", "5", false}},
        {"BELVIX WINDOWS 5", "x", "9.1.0.5.0", {Windows, "QZ", "6", "QZ", "5", true}},
        {"QZ", "2", "9.0.1.0.0", {Windows, "QZ", "2", "QZ", "2", true}},
        {"QZ", "2", "0.4.0", {Windows, "QZ", "2", "QZ", "2", true}},
        {"BELVIX MAC 3", "BELVIX MAC 3. 1", "9.1.0.0.0", {Mac, "BMAC", "3", "BMAC", "3.1", true}},
        {"MOX Toolkit", "2.0", "9.1.0.0.0", {Sdk, "MOXSDK", "2.0", "MOXSDK", "2.0", false}},
        {"OTHER_1", "Tool 4", "9.1.0.0.0", {Foreign, "OTHER_1", "", "Tool 4", "", true}},
    };
    for (const auto& c : cases) {
        // The message gives the class UID as well as the implementation name, since several rows
        // share a name and could not be told apart by it.
        EXPECT_EQ(IdentifyWriter(c.implementation, c.software, c.classUID), c.expected)
            << c.implementation << ' ' << c.classUID;
    }
}

// The family's newer software stores the values in the usual sense, whatever program passed its
// file on and whichever maker's image it wrote; the oldest and other makers store them the other
// way round.
TEST(OtherWriters, Monochrome1ValuesAreInvertedForTheOldestWritersAndOtherMakers) {
    const Bytes stored{0x05, 0x00, 0xB0, 0x0A};    // 5 and 2736
    const Bytes inverted{0xFA, 0x0F, 0x4F, 0x05};  // 4090 and 1359
    // The last two rows guard the match of the class UID's root. Component 50 marks the family,
    // while 500 merely begins with the same digits, so a plain text prefix without the closing dot
    // would take the last file for one of ours and leave its values as stored.
    const struct {
        std::string_view name;
        bool otherMaker, keepsOurBlock;
        std::string_view classUID;
        Bytes expected;
    } cases[] = {
        {"oldest", false, true, "1.2.50.1.0.4.0", inverted},
        {"newer", false, true, "1.2.50.1.0.5.0", stored},
        {"newer without its block", false, false, "1.2.50.1.0.5.0", stored},
        {"another maker's", true, false, "1.2.3.1.0.5.0", inverted},
        {"ours passed on by another program", true, true, "1.2.3.1.0.5.0", stored},
        {"another maker's written again by ours", true, false, "1.3.761.4.57.50.6.13.0.0", stored},
        {"another maker's under a longer root", true, false, "1.3.761.4.57.500.6.13", inverted},
    };
    for (const auto& c : cases) {
        // Two 12-bit samples make four bytes. Nothing here sets them to the bytes in stored: those
        // are what MakeNativeImage gives for this size, so a change to its pattern has to be
        // carried over to both arrays above.
        const Path path = Written(MakeNativeImage(ExtraOral, 12, 1, 2, 1));
        DicomEditor{path}.Text(tags::kPhotometricInterpretation, "MONOCHROME1");
        if (c.otherMaker) {
            MakeAnotherMakers(path, c.keepsOurBlock);
        } else if (!c.keepsOurBlock) {
            DicomEditor{path}.Remove(kOurCreator);
        }
        // This comes after MakeAnotherMakers, which writes a class UID of its own and would
        // otherwise replace that of the case.
        DicomEditor{path}.Text(tags::kImplementationClassUid, c.classUID);
        const NativeImage read = ReadNativeImage(path, ExtraOral);
        EXPECT_EQ(read.pixels, c.expected) << c.name;
        // The name of the maker and the sense of the values are decided apart. A file of ours
        // passed on by another program reports "OTHER_1" as its creator although its values are
        // left as stored.
        if (c.otherMaker) {
            EXPECT_EQ(read.header->equipment.creatorName, "OTHER_1") << c.name;
        }
    }
}

// Samples of 8 bits, whether packed or one a word, become 255 - v.
TEST(OtherWriters, EightBitMonochrome1OfAnotherMakerIsInvertedInEitherLayout) {
    for (const bool oneAWord : {false, true}) {
        // Three samples are an odd number on purpose: packed, they need a padding byte, and the
        // result must still hold three.
        const Path path = Written(MakeNativeImage(Scanned, 8, 1, 3, 1));
        MakeAnotherMakers(path);
        {
            // The inner block ends the editor before the file is read below.
            DicomEditor editor{path};
            editor.Text(tags::kPhotometricInterpretation, "MONOCHROME1");
            if (oneAWord) {
                // Only the allocated bits change. The depth stays at 8, so each word 0, 7, 255 has
                // to come back as one byte, not two.
                editor.Number(tags::kBitsAllocated, 16)
                    .Set<CElementOW>(tags::kPixelData, std::vector<uint16_t>{0, 7, 255});
            } else {
                // The fourth byte pads the value to the even length that DICOM requires. It must
                // not appear in the result as a further sample, inverted to 255.
                editor.Set<CElementOB>(tags::kPixelData, Bytes{0, 7, 255, 0});
            }
        }
        EXPECT_EQ(ReadNativeImage(path, Scanned).pixels, (Bytes{255, 248, 0})) << oneAWord;
    }
}

// A class UID of the oldest writers leads to two outcomes: a radiograph is read and its
// compression ratio comes out as signed text with ten decimals, while a plate under the same UID
// is refused with ReadError.
TEST(OtherWriters, OldestWritersGiveTheirRatioButNoPlates) {
    NativeImage image = MakeNativeImage(ExtraOral);
    image.header->imageInfo.SetCompression(CompressionMode::JpegLossy, "10");
    const Path path = Written(std::move(image));
    // Our names stay in the file, so the class UID alone makes this an old writer.
    DicomEditor{path}.Text(tags::kImplementationClassUid, "1.1.0.0.0");
    EXPECT_EQ(ReadNativeImage(path, ExtraOral).header->imageInfo.compression.ratio,
              "+10.0000000000");

    const Path plate = Written(MakeNativeImage(CR));
    DicomEditor{plate}.Text(tags::kImplementationClassUid, "1.1.0.0.0");
    EXPECT_EQ(ReadNativeImage(plate, CR).status, NativeStatus::ReadError);
}

TEST(OtherWriters, ForeignMonochrome1IsReadUprightAndNoDateIsInvented) {
    for (const ImageType type : {Scanned, Panoramic, CR}) {
        NativeImage image = MakeNativeImage(type);
        // The pixels are copied before the move, because image must not be relied on afterwards.
        const Bytes stored = image.pixels;
        const Path path = Written(std::move(image));
        MakeAnotherMakers(path);
        // Without the VOI table the LUT cannot take its sense from the file's own table, and
        // without either date the reader has nothing to fill in the acquisition from. The checks
        // below depend on these removals.
        DicomEditor{path}
            .Remove(kOurCreator)
            .Remove(tags::kVoiLutSequence)
            .Remove(tags::kAcquisitionDate)
            .Remove(tags::kDateOfSecondaryCapture)
            .Text(tags::kPhotometricInterpretation, "MONOCHROME1");
        NativeImage read = ReadNativeImage(path, type);
        ASSERT_EQ(read.status, NativeStatus::Ok);
        EXPECT_TRUE(read.header->filter.filtered);
        // The LUT lives in a different header class for a scanned image than for the radiographs
        // and plates, so the cast has to follow the type.
        EXPECT_FALSE(
            (type == Scanned ? read.As<CHeaderSC>().lut : read.As<CHeaderDX>().lut).IsInverted());
        EXPECT_EQ(read.pixels, InvertedTwelveBits(stored));
        EXPECT_EQ(read.header->imageInfo.acquisition.FormatDate(), "");
        // The image is written back as it was read, without a date. A scanned image may lack one;
        // the other two types are refused with BadHeader rather than given a made-up date.
        EXPECT_EQ(read.Write(), type == Scanned ? NativeStatus::Ok : NativeStatus::BadHeader);
    }
}

// One file is read in three states, each made by a further edit, so the order of the steps
// matters. In every state at most one thing is turned, the LUT or the values; turning both would
// show the picture as a negative again.
TEST(OtherWriters, Monochrome1ForProcessingIsShownUprightOnce) {
    for (const ImageType type : {ExtraOral, IntraOral}) {
        NativeImage image = MakeNativeImage(type);
        const Bytes stored = image.pixels;
        const Path path = Written(std::move(image));
        DicomEditor{path}.Text(tags::kPhotometricInterpretation, "MONOCHROME1");
        EXPECT_FALSE(ReadNativeImage(path, type).As<CHeaderDX>().lut.IsInverted())
            << "ours says no";

        // Without its block the file still carries our names. The values therefore stay as stored,
        // and the inversion asked for by "MONOCHROME1" moves to the LUT.
        DicomEditor{path}.Remove(kOurCreator);
        const NativeImage ours = ReadNativeImage(path, type);
        EXPECT_TRUE(ours.As<CHeaderDX>().lut.IsInverted());
        EXPECT_EQ(ours.pixels, stored);

        // The creator element is already gone here, so the helper's Remove has to accept an absent
        // element. Now the values are inverted on reading and the LUT must not be.
        MakeAnotherMakers(path);
        const NativeImage theirs = ReadNativeImage(path, type);
        EXPECT_FALSE(theirs.header->filter.filtered);
        EXPECT_FALSE(theirs.As<CHeaderDX>().lut.IsInverted());
        EXPECT_EQ(theirs.pixels, InvertedTwelveBits(stored));
    }
}

// The file gives them for its stored values v, which are read as x = 4095 - v: the window, which
// is symmetric about c - 0.5, then has the centre 4096 - c.
TEST(OtherWriters, WindowAndVoiTableOfAnotherMakersMonochrome1FollowItsValues) {
    const Path path = Written(MakeNativeImage(CR));
    MakeAnotherMakers(path);
    // The VOI table has to go for the window to count. The width stays at 500 throughout, as
    // mirroring moves a window without changing its width.
    DicomEditor{path}
        .Text(tags::kPhotometricInterpretation, "MONOCHROME1")
        .Remove(tags::kVoiLutSequence)
        .Text(tags::kWindowWidth, "500");
    // The LUT keeps a centre to 1/16 of the levels, so each case lies next to a step that the
    // mirror 4095 - c, or 4096 less the truncated centre, would cross.
    const struct {
        // The steps are 16 levels wide at 4096 levels, and 2096 is 131 * 16, so 2095 already falls
        // into the step below. Centre 1999.5 gives 4096 - 1999.5 = 2096.5, truncated to 2096;
        // centre 2000.5 gives 2095.5, truncated to 2095.
        std::string_view centre;
        int mirrored;
    } windows[] = {{"2000", 2096}, {"1999.5", 2096}, {"2000.5", 2095}};
    for (const auto& [centre, mirrored] : windows) {
        // The same file is edited on each pass, the new centre taking the place of the last.
        DicomEditor{path}.Text(tags::kWindowCenter, centre);
        EXPECT_EQ(ReadNativeImage(path, CR).As<CHeaderDX>().lut.GetParameters(),
                  CInfosLUTGray(mirrored, 500, 4096, false).GetParameters())
            << centre;
    }

    std::vector<uint16_t> halves(4096);
    // Halving gives a table that is neither symmetric nor its own mirror, so a reader that turned
    // only its index or only its output would be caught.
    for (size_t v = 0; v < halves.size(); ++v) halves[v] = static_cast<uint16_t>(v / 2);
    // The window is removed so that the table alone decides the curve.
    DicomEditor{path}
        .Remove(tags::kWindowCenter)
        .Remove(tags::kWindowWidth)
        .Set<CElementSQ>(tags::kVoiLutSequence,
                         std::vector<CElementSequence>{CElementSQVOILUT{halves, 12, false}});
    // The LUT is held by value, since the image it comes from is a temporary that ends with this
    // statement.
    const CInfosLUTGray lut = ReadNativeImage(path, CR).As<CHeaderDX>().lut;
    std::vector<uint16_t> table(4096);
    lut.GetTable(table);
    // 4095 - (4095 - x) / 2
    EXPECT_EQ((std::array{table[0], table[1], table[2], table[4094], table[4095]}),
              (std::array<uint16_t, 5>{2048, 2048, 2049, 4095, 4095}));
    EXPECT_FALSE(lut.IsInverted());
}

// Two's complement of the depth is read as the value plus 2^(bits - 1), whether the bits above the
// depth repeat the sign or are clear; "MONOCHROME1" is inverted after that.
TEST(OtherWriters, SignedGreyIsReadInTheUnsignedSense) {
    using Words = std::vector<uint16_t>;
    // Where the depth leaves bits free, the same number is given in both forms: at 12 bits 0xFFFB
    // and 0x0FFB are both -5 and become 2048 - 5 = 2043. A reader that did not mask the upper bits
    // would fail on the first form, one that relied on them for the sign on the second.
    const struct {
        int bits;
        Words stored, expected;
    } cases[] = {
        {8, {0x80, 0xFF, 0x00, 0x7F}, {0, 127, 128, 255}},
        {10, {0xFE00, 0x0200, 0xFFFF, 0x03FF, 0x0001, 0x01FF}, {0, 0, 511, 511, 513, 1023}},
        {12, {0xF800, 0x0800, 0xFFFB, 0x0FFB, 0x0005, 0x07FF}, {0, 0, 2043, 2043, 2053, 4095}},
        {14, {0xE000, 0x2000, 0xFFFF, 0x3FFF, 0x1FFF}, {0, 0, 8191, 8191, 16383}},
        {16, {0x8000, 0xFFFF, 0x0000, 0x7FFF}, {0, 32767, 32768, 65535}},
    };
    for (const auto& c : cases) {
        for (const bool monochrome1 : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.bits << (monochrome1 ? " MONOCHROME1" : ""));
            // The picture is one row as wide as the list, so the replaced pixel data has exactly
            // the length that the header states.
            const int width = static_cast<int>(c.stored.size());
            const Path path = Written(MakeNativeImage(CR, c.bits, 1, width, 1));
            MakeAnotherMakers(path);
            {
                DicomEditor editor{path};
                editor.Number(tags::kPixelRepresentation, 1);
                if (monochrome1) editor.Text(tags::kPhotometricInterpretation, "MONOCHROME1");
                // At 8 bits the samples are packed, so each listed word is narrowed to a byte. The
                // values of that row fit into one.
                if (c.bits == 8) {
                    editor.Set<CElementOB>(tags::kPixelData,
                                           Bytes(c.stored.begin(), c.stored.end()));
                } else {
                    editor.Set<CElementOW>(tags::kPixelData, c.stored);
                }
            }
            const int top = (1 << c.bits) - 1;
            ByteWriter expected;
            for (const uint16_t value : c.expected) {
                // The inversion works on the shifted value: at 12 bits the stored 5 becomes 2053
                // and then 4095 - 2053 = 2042.
                const int level = monochrome1 ? top - value : value;
                // The cast picks the overload of Write and with it the size of a sample, one byte
                // at 8 bits and two at the greater depths.
                c.bits == 8 ? expected.Write(static_cast<uint8_t>(level))
                            : expected.Write(static_cast<uint16_t>(level));
            }
            EXPECT_EQ(ReadNativeImage(path, CR).pixels, expected.Release());
        }
    }

    // Colour keeps its values.
    NativeImage colour = MakeNativeImage(VisibleLight, 8, 3);
    const Bytes stored = colour.pixels;
    const Path path = Written(std::move(colour));
    MakeAnotherMakers(path);
    DicomEditor{path}.Number(tags::kPixelRepresentation, 1);
    EXPECT_EQ(ReadNativeImage(path, VisibleLight).pixels, stored);
}

// The centre c of a signed image becomes c + 2048, then 4096 - (c + 2048) for values read as
// 4095 - v; the padding value likewise, each 1 lower when mirrored.
TEST(OtherWriters, WindowAndPaddingOfSignedValuesMoveWithThem) {
    for (const bool monochrome1 : {false, true}) {
        SCOPED_TRACE(monochrome1 ? "MONOCHROME1" : "MONOCHROME2");
        const Path path = Written(MakeNativeImage(CR));
        MakeAnotherMakers(path);
        // The window centre is negative and the padding value is written as a signed short, in
        // keeping with the signed pixels.
        DicomEditor{path}
            .Number(tags::kPixelRepresentation, 1)
            .Text(tags::kPhotometricInterpretation, monochrome1 ? "MONOCHROME1" : "MONOCHROME2")
            .Remove(tags::kVoiLutSequence)
            .Text(tags::kWindowCenter, "-300.5")
            .Text(tags::kWindowWidth, "500")
            .Set<CElementSSMultiple>(tags::kPixelPaddingValue, int16_t{-100});
        const NativeImage read = ReadNativeImage(path, CR);
        const int centre = monochrome1 ? 2348 : 1747;  // 4096 - 1747.5 and 1747.5, truncated
        EXPECT_EQ(read.As<CHeaderDX>().lut.GetParameters(),
                  CInfosLUTGray(centre, 500, 4096, false).GetParameters());
        // Padding is a sample value and is mirrored like one: -100 + 2048 = 1948, and 4095 - 1948
        // = 2147. The window centre is mirrored at 4096 instead, so the two must not share one
        // formula.
        EXPECT_EQ(read.header->equipment.pixelPaddingValue, monochrome1 ? 2147 : 1948);
    }
}

// A plate's window (c, w) is given for the rescaled values s * v + b: over the stored values it is
// centre (c - b - 0.5) / s + 0.5 and width (w - 1) / s + 1, which then move as the values are read,
// and are truncated last. At 8 bits the grey LUT tells centres 1 apart, and widths at odd steps.
// The family's own plates show their private curve whatever they say.
TEST(OtherWriters, WindowOfARescaledPlateIsTakenToTheStoredValues) {
    const struct {
        std::string_view slope, intercept, centre, width;
        bool signedValues, monochrome1;
        // The order of rounding shows in both rows. Cutting 35.4 to 35 first would give 24.5 * 4 +
        // 0.5 = 98.5 instead of 100.1, and cutting 100.25 to 100 before mirroring would give 156
        // instead of 155. The width follows the slope alone; neither intercept, sign nor mirroring
        // changes it.
        int expectedCentre, expectedWidth;
    } cases[] = {
        // 24.9 * 4 + 0.5 = 100.1, and 29.5 * 4 + 1
        {"0.25", "10", "35.4", "30.5", false, false, 100, 119},
        // -56.5 / 2 + 0.5 = -27.75, + 128 = 100.25, mirrored to 256 - 100.25 = 155.75
        {"2", "1000", "944", "101", true, true, 155, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slope << " * v + " << c.intercept);
        const Path path = Written(MakeNativeImage(CR, 8));
        DicomEditor{path}
            .Number(tags::kPixelRepresentation, c.signedValues ? 1 : 0)
            .Text(tags::kPhotometricInterpretation, c.monochrome1 ? "MONOCHROME1" : "MONOCHROME2")
            .Remove(tags::kVoiLutSequence)
            .Text(tags::kWindowCenter, c.centre)
            .Text(tags::kWindowWidth, c.width)
            .Text(tags::kRescaleSlope, c.slope)
            .Text(tags::kRescaleIntercept, c.intercept);
        // Our own reading has to be taken first, because the next step turns this same file into a
        // foreign one.
        const CInfosLUTGray ours = ReadNativeImage(path, CR).As<CHeaderDX>().lut;
        MakeAnotherMakers(path);
        EXPECT_EQ(ReadNativeImage(path, CR).As<CHeaderDX>().lut.GetParameters(),
                  CInfosLUTGray(c.expectedCentre, c.expectedWidth, 256, false).GetParameters());

        // The comparison is an untouched plate of the same depth: equal parameters mean that
        // window, rescale and photometric interpretation had no say in our own curve.
        const Path plain = Written(MakeNativeImage(CR, 8));
        EXPECT_EQ(ours.GetParameters(),
                  ReadNativeImage(plain, CR).As<CHeaderDX>().lut.GetParameters());
    }
}

// A rewrite holds the values as stored, and a table of its own for them; a window or a table of
// the template, given for its rescale, would be wrong under the identity.
TEST(OtherWriters, RewriteOfARescaledPlateStatesTheIdentity) {
    // Sums up the data set as one text in the order of the tags: the text of a text element,
    // "table" for an element of another kind and "-" for an absent one. "0 1 US - table " thus
    // means intercept 0, slope 1, type US, no window centre and a VOI sequence.
    const auto rescale = [](const CInfosDicomList& dataSet) {
        std::string texts;
        for (const Tag tag : {tags::kRescaleIntercept, tags::kRescaleSlope, tags::kRescaleType,
                              tags::kWindowCenter, tags::kVoiLutSequence}) {
            // The cast of a null pointer gives null, so an absent element takes the same path as
            // one that is not text and is told apart below.
            const auto* element = dynamic_cast<const TextElement*>(dataSet.FindElement(tag));
            texts += element                    ? std::string{element->GetText()} + ' '
                     : dataSet.FindElement(tag) ? "table "
                                                : "- ";
        }
        return texts;
    };
    // With slope 2 the template's "OD" no longer describes the values and becomes "US"; with slope
    // 1 it stays. The template's window survives in one case, our plate under the identity. A
    // foreign plate gets a table instead, even when its slope was already 1.
    const struct {
        bool foreign, crFlag;
        std::string_view slope, expected;
    } cases[] = {
        {true, false, "2", "0 1 US - table "},
        {false, true, "2", "0 1 US - - "},
        {true, false, "1", "0 1 OD - table "},
        {false, true, "1", "0 1 OD 1000 - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.foreign ? "theirs " : "ours ") << c.slope);
        const Path path = Written(MakeNativeImage(CR));
        DicomEditor{path}
            .Remove(tags::kVoiLutSequence)
            .Text(tags::kWindowCenter, "1000")
            .Text(tags::kWindowWidth, "500")
            .Text(tags::kRescaleSlope, c.slope)
            .Text(tags::kRescaleIntercept, "0")
            .Text(tags::kRescaleType, "OD");
        if (c.foreign) MakeAnotherMakers(path);
        NativeImage read = ReadNativeImage(path, CR);
        read.As<CHeaderCR>().crFlag = c.crFlag;
        // The new path sends the rewrite to another file, and GetPath then names that one.
        read.header->fullPath = TestFolder() / "rewritten.cr";
        ASSERT_EQ(read.Write(), NativeStatus::Ok);
        EXPECT_EQ(rescale(ReadDataSet(read.GetPath())), c.expected);
    }
}

// The external tool inverts the values of a plate whose trailing number says "MONOCHROME1".
TEST(OtherWriters, PlateOfAnotherMakerIsInvertedOnlyOnce) {
    const Path path = Written(MakeNativeImage(CRIntraOral));
    DicomEditor{path}.Text(tags::kPhotometricInterpretation, "MONOCHROME1");
    // Both readings use the same file with the same "MONOCHROME1", so the change from 0 to 1 comes
    // from the writer's names and block alone.
    EXPECT_EQ(ReadNativeImage(path, CRIntraOral).header->inversionMode, 0) << "ours";
    MakeAnotherMakers(path);
    EXPECT_EQ(ReadNativeImage(path, CRIntraOral).header->inversionMode, 1) << "theirs";
}

// Other viewers show the rewritten file as the source.
TEST(OtherWriters, AnotherMakersMonochrome1PictureIsRewrittenAsMonochrome2) {
    for (const ImageType type : {Scanned, VisibleLight}) {
        NativeImage image = MakeNativeImage(type);
        const Bytes stored = image.pixels;
        const Path path = Written(std::move(image));
        MakeAnotherMakers(path);
        DicomEditor{path}.Text(tags::kPhotometricInterpretation, "MONOCHROME1");
        NativeImage read = ReadNativeImage(path, type);
        // The source's extension is kept because the image types of this loop have different ones.
        read.header->fullPath = TestFolder() / ("rewritten" + path.extension().string());
        ASSERT_EQ(read.Write(), NativeStatus::Ok);

        const auto photometric = ReadDataSet(read.GetPath())
                                     .FindAs<CElementCSMultiple>(tags::kPhotometricInterpretation);
        EXPECT_EQ(photometric->GetText(), "MONOCHROME2");
        // The values were turned on the first reading and stored that way. Reading the new file
        // must give them unchanged; a "MONOCHROME1" left in it would describe them the wrong way
        // round.
        EXPECT_EQ(ReadNativeImage(read.GetPath(), type).pixels, InvertedTwelveBits(stored));
    }
}

// Over "MONOCHROME1" the values were read the usual way round, and the template's "INVERSE" would
// turn them over again; over "MONOCHROME2" it still says how the values are shown. The DX image
// module states its own.
TEST(OtherWriters, RewriteKeepsTheTemplatesShapeUnlessItsValuesWereTurned) {
    // The template says "INVERSE" in every row, so the differences in the result come from type
    // and photometric interpretation.
    const struct {
        ImageType type;
        std::string_view photometric, expectedShape;
    } cases[] = {
        {Scanned, "MONOCHROME2", "INVERSE"},    {CR, "MONOCHROME2", "INVERSE"},
        {Scanned, "MONOCHROME1", ""},           {CR, "MONOCHROME1", ""},
        {ExtraOral, "MONOCHROME2", "IDENTITY"},
    };
    for (const auto& c : cases) {
        const Path path = Written(MakeNativeImage(c.type));
        MakeAnotherMakers(path);
        DicomEditor{path}
            .Text(tags::kPhotometricInterpretation, c.photometric)
            .Text(tags::kPresentationLutShape, "INVERSE");
        NativeImage read = ReadNativeImage(path, c.type);
        read.header->fullPath = TestFolder() / ("rewritten" + path.extension().string());
        ASSERT_EQ(read.Write(), NativeStatus::Ok) << c.photometric;

        const auto shape =
            ReadDataSet(read.GetPath()).FindAs<CElementCSMultiple>(tags::kPresentationLutShape);
        // An absent shape compares as an empty text, which is what the "MONOCHROME1" rows expect.
        EXPECT_EQ(shape ? shape->GetText() : "", c.expectedShape)
            << static_cast<int>(c.type) << ' ' << c.photometric;
    }
}

// The first frame is read, and the rewrite holds it alone: without the count of frames and the
// values that are one a frame, which would claim pixels that the file does not hold.
TEST(OtherWriters, RewriteOfAMultiFrameImageIsItsFirstFrameAlone) {
    using enum CompressionMode;
    const struct {
        ImageType type;
        int bits, samples, frames;
        CompressionMode mode;
    } cases[] = {
        {ExtraOral, 12, 1, 2, None},
        {Scanned, 8, 1, 3, None},
        {VisibleLight, 8, 3, 3, None},
        {CR, 12, 1, 3, JpegLossless},
        {CRIntraOral, 12, 1, 2, Jpeg2000Lossless},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << ", " << c.frames
                                        << " frames, mode " << static_cast<int>(c.mode));
        NativeImage image = MakeNativeImage(c.type, c.bits, c.samples, 3, 2);
        const Bytes first = image.pixels;
        Bytes all = first;
        // Later frames hold the bytes of the first in reverse, so reading the wrong frame gives
        // different pixels instead of passing by chance.
        for (int frame = 1; frame < c.frames; ++frame)
            all.insert(all.end(), first.rbegin(), first.rend());
        const Path path = Written(std::move(image));
        MakeAnotherMakers(path);
        {
            DicomEditor editor{path};
            // The time vector needs one value a frame. The two texts serve 2 and 3 frames; a case
            // with another count needs a text of its own.
            editor.Text(tags::kNumberOfFrames, std::to_string(c.frames))
                .Set<CElementATMultiple>(tags::kFrameIncrementPointer, tags::kFrameTimeVector)
                .Text(tags::kFrameTimeVector, c.frames == 2 ? "0\\40" : "0\\40\\40");
            if (c.bits == 8) {
                editor.Set<CElementOB>(tags::kPixelData, all);
            } else {
                std::vector<uint16_t> words(all.size() / 2);
                // The bytes are copied into words as they lie in memory, so their order is kept
                // without reading a byte buffer through a pointer to words.
                std::memcpy(words.data(), all.data(), all.size());
                editor.Set<CElementOW>(tags::kPixelData, words);
            }
        }
        // The source is captured before the reading so that the check after the write covers both
        // steps.
        const auto source = ReadWholeFile(path);
        NativeImage read = ReadNativeImage(path, c.type);
        ASSERT_EQ(read.status, NativeStatus::Ok);
        EXPECT_EQ(read.pixels, first);
        read.header->fullPath = TestFolder() / ("rewritten" + path.extension().string());
        read.header->imageInfo.SetCompression(c.mode, {});
        ASSERT_EQ(read.Write(), NativeStatus::Ok);
        EXPECT_EQ(ReadWholeFile(path), source);

        const CInfosDicomList written = ReadDataSet(read.GetPath());
        for (const Tag tag :
             {tags::kNumberOfFrames, tags::kFrameIncrementPointer, tags::kFrameTimeVector}) {
            EXPECT_EQ(written.FindElement(tag), nullptr)
                << std::hex << tag.group << ',' << tag.element;
        }
        // Uncompressed data can be compared directly, and equal length shows that no second frame
        // was carried along. Compressed data is checked by the reading below.
        if (c.mode == None) {
            const auto* pixels =
                dynamic_cast<const BinaryElement*>(written.FindElement(tags::kPixelData));
            ASSERT_NE(pixels, nullptr);
            EXPECT_EQ(Bytes(pixels->GetBytes().begin(), pixels->GetBytes().end()), first);
        }
        EXPECT_EQ(ReadNativeImage(read.GetPath(), c.type).pixels, first);
    }
}

TEST(OtherWriters, TeethMayBeNamedByJawSideAndKind) {
    const auto coded = [](std::string_view code) {
        CElementSHMultiple value{AttributeType::Type1, tags::kCodeValue, Encoding{}};
        value.SetValue(code);
        CElementSequence item;
        item.InsertSorted(value);
        return item;
    };
    // The empty item between the two codes must be passed over: it may neither end the list nor
    // add a tooth.
    CElementSQ modifiers{AttributeType::Type3, tags::kAnatomicRegionModifierSequence, Encoding{}};
    modifiers.SetValue({coded("T-5100A"), CElementSequence{}, coded("T-51007")});
    CElementSequence maxilla = coded("T-11170");
    maxilla.InsertSorted(modifiers);

    const Path path = Written(MakeNativeImage(IntraOral));
    // With the primary structure sequence gone, the teeth can come from nothing but the region,
    // its modifiers and the laterality.
    DicomEditor{path}
        .Remove(tags::kPrimaryAnatomicStructureSequence)
        .Set<CElementSQ>(tags::kAnatomicRegionSequence, std::vector{maxilla})
        .Text(tags::kImageLaterality, "R");
    const NativeImage read = ReadNativeImage(path, IntraOral);
    ASSERT_EQ(read.header->teeth.size(), 2U);
    // Upper jaw and right side give quadrant 1, and the two modifiers give 6 and 3 in the order of
    // the file: teeth 16 and 13.
    EXPECT_EQ(read.header->teeth[0].GetNumber() + read.header->teeth[1].GetNumber(), "1613");
    EXPECT_EQ(read.header->region.laterality, Laterality::Right);
}

// An item of texts, each in the VR that the dictionary gives.
CElementSequence ItemOf(std::initializer_list<std::pair<Tag, std::string_view>> texts) {
    CElementSequence item;
    for (const auto& [tag, text] : texts) {
        const auto element = MakeElement(GetDictionaryVR(tag), AttributeType::Type3, tag, {});
        if (auto* list = dynamic_cast<TextElement*>(element.get())) {
            list->SplitValues(text);
        } else {
            // The cast to a reference throws if the tag's VR is neither a text list nor of this
            // class, so a tag unfit for this helper ends the test instead of being dropped.
            dynamic_cast<CElementST&>(*element).SetValue(text);
        }
        // Sorted insertion lets callers list the tags in whatever order reads best.
        item.InsertSorted(*element);
    }
    return item;
}

// An item becomes its model, versions and description with three # signs, closed by a backslash.
// Missing parts keep their place, so an item with nothing to say is still "###" and counts towards
// the six; of the seven items here the last, "7", is dropped.
TEST(OtherWriters, ContributingEquipmentIsJoinedItemByItemUpToSix) {
    using namespace tags;
    std::vector<CElementSequence> items{
        ItemOf({{kManufacturerModelName, "M"}, {kContributionDescription, "D"}}),
        ItemOf({{kManufacturerModelName, "N"},
                {kSoftwareVersions, "1.0#2.0"},
                {kContributionDescription, "E"}}),
        ItemOf({{kSoftwareVersions, ""}})};
    for (const char* model : {"4", "5", "6", "7"})
        items.push_back(ItemOf({{kManufacturerModelName, model}}));
    const Path path = Written(MakeNativeImage(ExtraOral));
    MakeAnotherMakers(path);
    DicomEditor{path}.Set<CElementSQ>(kContributingEquipmentSequence, items);
    EXPECT_EQ(ReadNativeImage(path, ExtraOral).header->equipment.moduleVersions,
              "M###D\\N#1.0#2.0#E\\###\\4###\\5###\\6###\\");
}

// The referenced class gives the source's type and whether it was for presentation; a plate, an
// unknown class or an item without an instance leaves the source as it was.
TEST(OtherWriters, SourceImageIsKnownByItsClass) {
    const SourceImage none{"", Generic, false};
    // The trailing ".1" is what separates the for-processing classes from those for presentation.
    // The plate's class is itself the beginning of the radiograph classes, so the UID has to be
    // compared whole.
    const struct {
        std::string_view sopClass, uid;
        SourceImage expected;
    } cases[] = {
        {"1.2.840.10008.5.1.4.1.1.1.1", "1.9", {"1.9", ExtraOral, true}},
        {"1.2.840.10008.5.1.4.1.1.1.1.1", "1.9", {"1.9", ExtraOral, false}},
        {"1.2.840.10008.5.1.4.1.1.1.3", "1.9", {"1.9", IntraOral, true}},
        {"1.2.840.10008.5.1.4.1.1.1.3.1", "1.9", {"1.9", IntraOral, false}},
        {"1.2.840.10008.5.1.4.1.1.77.1.4", "1.9", {"1.9", VisibleLight, false}},
        {"1.2.840.10008.5.1.4.1.1.77.1.1", "1.9", {"1.9", VisibleLight, false}},
        {"1.2.840.10008.5.1.4.1.1.7", "1.9", {"1.9", Scanned, false}},
        {"1.2.840.10008.5.1.4.1.1.1", "1.9", none},
        {"1.2.840.10008.5.1.4.1.1.2", "1.9", none},
        {"1.2.840.10008.5.1.4.1.1.1.1", "", none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sopClass << " '" << c.uid << "'");
        const Path path = Written(MakeNativeImage(ExtraOral));
        DicomEditor{path}.Set<CElementSQ>(
            tags::kSourceImageSequence,
            std::vector{ItemOf({{tags::kReferencedSopClassUid, c.sopClass},
                                {tags::kReferencedSopInstanceUid, c.uid}})});
        EXPECT_EQ(ReadNativeImage(path, ExtraOral).header->imageGroup.sourceImage, c.expected);
    }
}

TEST(OtherWriters, EveryColourLayoutBecomesInterleavedRgb) {
    // All rows describe the same two pixels, 1 2 3 and 4 5 6. Planar data lists the reds 1 4
    // first, then 2 5 and 3 6; 16 allocated bits add a zero high byte to each sample; and the 9s
    // of "ARGB" are the alpha samples, which must be dropped whether interleaved or in a plane.
    const struct {
        std::string_view photometric;
        uint16_t samples, planar, allocated;
        Bytes stored;
    } cases[] = {
        {"RGB", 3, 1, 8, {1, 4, 2, 5, 3, 6}},
        {"RGB", 3, 1, 16, {1, 0, 4, 0, 2, 0, 5, 0, 3, 0, 6, 0}},
        {"ARGB", 4, 0, 8, {9, 1, 2, 3, 9, 4, 5, 6}},
        {"ARGB", 4, 1, 8, {9, 9, 1, 4, 2, 5, 3, 6}},
    };
    for (const auto& c : cases) {
        const Path path = Written(MakeNativeImage(VisibleLight, 8, 3, 2, 1));
        DicomEditor{path}
            .Text(tags::kPhotometricInterpretation, c.photometric)
            .Number(tags::kSamplesPerPixel, c.samples)
            .Number(tags::kPlanarConfiguration, c.planar)
            .Number(tags::kBitsAllocated, c.allocated)
            .Set<CElementOB>(tags::kPixelData, c.stored);
        EXPECT_EQ(ReadNativeImage(path, VisibleLight).pixels, (Bytes{1, 2, 3, 4, 5, 6}))
            << c.photometric;
    }
}

TEST(OtherWriters, GreySamplesMayComeOneAWordOrAsBytePairs) {
    using Words = std::vector<uint16_t>;
    const Path narrow = Written(MakeNativeImage(ExtraOral, 8, 1, 3, 1));
    DicomEditor{narrow}
        .Number(tags::kBitsAllocated, 16)
        .Set<CElementOW>(tags::kPixelData, Words{7, 8, 9});
    EXPECT_EQ(ReadNativeImage(narrow, ExtraOral).pixels, (Bytes{7, 8, 9}));

    const Path wide = Written(MakeNativeImage(ExtraOral, 12, 1, 2, 1));
    // The depth is 12 bits, so the bytes form two samples, low byte first, and come through
    // unchanged although the element holds bytes rather than words.
    DicomEditor{wide}.Set<CElementOB>(tags::kPixelData, Bytes{1, 2, 3, 4});
    EXPECT_EQ(ReadNativeImage(wide, ExtraOral).pixels, (Bytes{1, 2, 3, 4}));
}

TEST(OtherWriters, PaletteRepeatsItsEndsAndMustHoldItsEntries) {
    using Words = std::vector<uint16_t>;
    // A descriptor is the number of entries, the first index mapped and the bits of an entry.
    // Indices below the first take the first entry, those past the end the last. 16-bit entries
    // give their high byte, 0x22FF becoming 0x22. In the third row two words pack four 8-bit
    // entries, low byte first, so index 255 is the second, 0x22. A count of 0 means 65536. Too
    // little data or 12-bit entries are refused.
    const struct {
        Words descriptor, data;
        Bytes expected;  // for the indices 0, 10, 11 and 255
    } cases[] = {
        {{3, 10, 16}, {0x1100, 0x22FF, 0x3300}, {0x11, 0x11, 0x22, 0x33}},
        {{3, 10, 8}, {0x11, 0x22, 0x33}, {0x11, 0x11, 0x22, 0x33}},
        {{4, 254, 8}, {0x2211, 0x4433}, {0x11, 0x11, 0x11, 0x22}},
        {{0, 0, 16}, Words(65536, 0x5500), {0x55, 0x55, 0x55, 0x55}},
        {{256, 0, 16}, {1, 2}, {}},
        {{2, 0, 12}, {1, 2}, {}},
    };
    for (const auto& c : cases) {
        const Path path = Written(MakeNativeImage(Scanned, 8, 1, 4, 1));
        {
            DicomEditor editor{path};
            // Two indices share a word, the low byte first: 10 << 8 holds 0 and 10, and the second
            // word holds 11 and 255.
            editor.Text(tags::kPhotometricInterpretation, "PALETTE COLOR")
                .Set<CElementOW>(tags::kPixelData, Words{10 << 8, 11 | 255 << 8});
            // Red, green and blue get the same table, so a pixel comes out as three equal bytes.
            // The check below relies on this when it divides the index by 3.
            for (const Tag tag : kPaletteDescriptorTags)
                editor.Set<CElementUSMultiple>(tag, c.descriptor);
            for (const Tag tag : kPaletteDataTags) editor.Set<CElementOW>(tag, c.data);
        }
        const NativeImage read = ReadNativeImage(path, Scanned);
        EXPECT_EQ(read.status, c.expected.empty() ? NativeStatus::ReadError : NativeStatus::Ok);
        for (size_t i = 0; i < 3 * c.expected.size(); ++i)
            EXPECT_EQ(read.pixels[i], c.expected[i / 3]);
    }
}

TEST(OtherWriters, PixelsLeftInTheFileAreReadInItsByteOrder) {
    NativeImage image = MakeNativeImage(ExtraOral);
    // The empty big-endian file serves as the source of the write and passes its transfer syntax
    // on, so the samples in the file are in the opposite byte order to those in memory.
    image.header->patient.secondPath = WriteEmptyDicomFile(kExplicitVrBigEndian);
    ASSERT_EQ(image.Write(), NativeStatus::Ok);
    // The samples are uncompressed and end the file, so their offset is the file size less their
    // length. With anything written after them this would point to the wrong place.
    const uint64_t offset = file_size(image.GetPath()) - image.pixels.size();
    CInfosDicomList dataSet = ReadDataSet(image.GetPath());
    // The element now holds a place in the file instead of the value, which forces GetPixels to
    // read from the path given to the object below.
    dynamic_cast<CElementOW&>(*dataSet.Find(tags::kPixelData)->element)
        .DeferValue(offset, static_cast<uint32_t>(image.pixels.size()));

    const CDicomIOD object{ExtraOral, dataSet, false, image.GetPath()};
    const CFichierDicomToHeader converter{object, *image.header};
    Bytes pixels(image.pixels.size());
    EXPECT_EQ(converter.GetPixels(pixels), NativeStatus::Ok);
    EXPECT_EQ(pixels, image.pixels);

    // Two bytes, a single sample, are left after the offset, so the file opens but ends too early.
    // Removing it comes last and gives the other error; both show that the file is opened anew for
    // each call.
    resize_file(image.GetPath(), offset + 2);
    EXPECT_EQ(converter.GetPixels(pixels), NativeStatus::ReadError);
    remove(image.GetPath());
    EXPECT_EQ(converter.GetPixels(pixels), NativeStatus::CannotOpen);
}

}  // namespace
}  // namespace odentra::test
