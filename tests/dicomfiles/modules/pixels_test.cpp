/*
 * Checks how pixels and icons are laid out in a data set and how CImagePixelModule judges and
 * decodes them when they are read back. A typical test writes a Picture, overwrites a few elements
 * so that the description no longer fits the stored pixels, and compares the module's status or
 * pixel data. The changes are made after Write because the writer derives a consistent description
 * from the header. Messages shown during decoding gather in the shared ShownMessages list, which
 * has to be emptied between checks that compare it.
 */
#include <filesystem>
#include <tuple>

#include "module_fixture.h"
#include "support/sandbox.h"

namespace odentra::test {
namespace {

using namespace tags;
using enum ModuleStatus;

constexpr Encoding kImplicit{.implicitVr = true};

// Only the header asks for compression here; the picture's own pixels stay raw, which is why later
// tests can compare decoded data with them directly.
Picture Compressed(CompressionMode mode, int bits, int samples = 1) {
    Picture picture{ImageType::Scanned};
    picture.Shape(bits, samples).header->imageInfo.SetCompression(mode, "");
    return picture;
}

// The icon has 18 bytes of colour, 3 x 2 pixels of 3 samples, and its header asks for lossy JPEG.
// The tests rely on that request to show that an icon is stored uncompressed all the same.
Picture ColourIcon() {
    Picture icon = Compressed(CompressionMode::JpegLossy, 8, 3);
    icon.header->state = ImageState::Preview;
    return icon;
}

// Takes the data set by value, so a caller can go on changing its own copy step by step between
// checks.
ModuleStatus StatusOf(CInfosDicomList dataSet) {
    return CImagePixelModule{dataSet, false}.GetStatus();
}

// Implicit VR has only OW: grey bytes lie in it as Bits Allocated 8 lays them out, padded to an
// even length, and colour takes a word a sample.
TEST(PixelModule, BytesAreStoredAsTheVrFormAllows) {
    for (const auto& [type, inverted, photometric] :
         {std::tuple{ImageType::Scanned, false, "CS MONOCHROME2"},
          {ImageType::ExtraOral, true, "CS MONOCHROME1"}}) {
        SCOPED_TRACE(photometric);
        Picture picture{type};
        if (inverted) picture.As<CHeaderDX>().lut.Invert();
        // One row of three pixels gives an odd number of bytes, without which the padding in the
        // OW form would not show. Shape has to follow, since it refills the pixels for the new
        // height.
        picture.header->height = 1;
        picture.Shape(8);
        ExpectElements(picture.Write(), {{kBitsAllocated, "US 8"}, {kPixelData, "OB 1\\2\\3"}});
        ExpectElements(picture.Write(kImplicit), {{kPhotometricInterpretation, photometric},
                                                  {kBitsAllocated, "US 8"},
                                                  {kBitsStored, "US 8"},
                                                  {kHighBit, "US 7"},
                                                  {kPixelData, "OW 1\\2\\3\\0"}});
    }

    // A single pixel has the samples 1, 2 and 3. In implicit VR each is repeated in both bytes of
    // its word, 1 becoming 0x0101, while Bits Stored 8 and High Bit 7 still point at the low byte.
    Picture picture{ImageType::Scanned};
    picture.header->height = 1;
    picture.header->width = 1;
    picture.Shape(8, 3);
    ExpectElements(picture.Write(kImplicit), {{kPhotometricInterpretation, "CS RGB"},
                                              {kBitsAllocated, "US 16"},
                                              {kBitsStored, "US 8"},
                                              {kHighBit, "US 7"},
                                              {kPlanarConfiguration, "US 0"},
                                              {kPixelData, "OW 1\\1\\2\\2\\3\\3"}});
}

TEST(PixelModule, ColourIconIsAnUncompressedPaletteImage) {
    Picture icon = ColourIcon();
    Picture picture{ImageType::Camera};
    // The icon is handed over as a plain pointer to its header, so the picture that owns it has to
    // live until Write returns.
    CElementSequence item =
        FirstItem(picture.Write({}, {icon.header.get(), icon.pixels}), kIconImageSequence);
    ExpectElements(item, {{kSamplesPerPixel, "US 1"},
                          {kPhotometricInterpretation, "CS PALETTE COLOR"},
                          {kBluePaletteColorLookupTableDescriptor, "US 256\\0\\8"},
                          {kPlanarConfiguration, "-"}});
    const CImagePixelModule module{item, false};
    ASSERT_TRUE(module.IsOk());
    EXPECT_FALSE(module.WasDecoded());
    // One index a pixel gives 6 bytes, not the 18 of the colour samples.
    EXPECT_EQ(module.GetPixelDataOB()->GetBytes().size(), 6U);
    // The 256 table entries of 8 bits are packed two to a word, hence 128 words.
    EXPECT_EQ(module.Get<CElementOW>(kRedPaletteColorLookupTableData)->GetWords().size(), 128U);
}

TEST(PixelModule, IconThatCannotBeMadeIsLeftOut) {
    // Each change makes the header disagree with the 18 bytes of pixels: three rows would need 27,
    // no rows need none, and 9 bits do not fit a byte a sample. The unary plus turns the lambdas
    // into function pointers, so that the list has a single element type.
    for (const auto spoil : {+[](CHeader& h) { h.height = 3; }, +[](CHeader& h) { h.height = 0; },
                             +[](CHeader& h) { h.bitsPerSample = 9; }}) {
        Picture icon = ColourIcon();
        spoil(*icon.header);
        // Write expects status Ok, so this also shows that a bad icon does not spoil the image
        // around it, whose size and pixels are unchanged.
        ExpectElements(Picture{ImageType::Camera}.Write({}, {icon.header.get(), icon.pixels}),
                       {{kIconImageSequence, "-"},
                        {kRows, "US 2"},
                        {kColumns, "US 3"},
                        {kPixelData, "OW 1\\0\\2\\0\\3\\0\\4\\0\\5\\0\\6\\0"}});
    }
}

TEST(PixelModule, IconIsNotCompressedInImplicitVr) {
    Picture icon = ColourIcon();
    // Three grey pixels again make an odd length, so the last byte of the OW data is padding. The
    // header still asks for lossy JPEG.
    icon.header->height = 1;
    icon.Shape(8);
    ExpectElements(CElementSQIcon{*icon.header, icon.pixels, true},
                   {{kPhotometricInterpretation, "CS MONOCHROME2"},
                    {kBitsAllocated, "US 8"},
                    {kBitsStored, "US 8"},
                    {kHighBit, "US 7"},
                    {kPixelData, "OW 1\\2\\3\\0"}});
}

// A palette thumbnail in implicit VR keeps an index a word.
TEST(PixelModule, PaletteIconInImplicitVrHasAWordAnIndex) {
    const Picture icon = ColourIcon();
    const CElementSQIcon item{*icon.header, icon.pixels, true};
    ExpectElements(item, {{kPhotometricInterpretation, "CS PALETTE COLOR"},
                          {kBitsAllocated, "US 16"},
                          {kBitsStored, "US 8"},
                          {kHighBit, "US 7"}});
    const auto data = item.FindAs<CElementOW>(kPixelData);
    ASSERT_TRUE(data);
    const ByteSpan words = data->GetBytes();
    ASSERT_EQ(words.size(), 2U * 6);
    // Both bytes of a word hold the same index, as with colour samples in implicit VR.
    for (size_t i = 0; i < words.size(); i += 2) EXPECT_EQ(words[i], words[i + 1]) << i;
}

TEST(PixelModule, PaletteNeedsAllItsElementsUnsigned) {
    const Picture icon = ColourIcon();
    const CElementSequence written = CElementSQIcon{*icon.header, icon.pixels, false};
    CElementSequence item = written;
    Remove(item, kGreenPaletteColorLookupTableData);
    EXPECT_EQ(StatusOf(item), BadValue);
    // The green table is still missing at this point, yet the signed descriptor is what gets
    // reported: Unsupported takes the place of BadValue.
    Put<CElementSSMultiple>(item, kRedPaletteColorLookupTableDescriptor, int16_t{256});
    EXPECT_EQ(StatusOf(item), Unsupported);

    // A descriptor of another VR counts as signed; one stored as UN is read as US.
    using Spoil = void (*)(CInfosDicomList&);
    for (const auto& [vr, spoil, status] : {
             std::tuple<const char*, Spoil, ModuleStatus>{
                 "OW",
                 [](CInfosDicomList& d) {
                     Put<CElementOW>(d, kGreenPaletteColorLookupTableDescriptor,
                                     std::vector<uint16_t>{256, 0, 8});
                 },
                 Unsupported},
             {"UL",
              [](CInfosDicomList& d) {
                  Put<CElementULMultiple>(d, kBluePaletteColorLookupTableDescriptor,
                                          std::vector<uint32_t>{256, 0, 8});
              },
              Unsupported},
             {"UN",
              [](CInfosDicomList& d) {
                  // Little-endian words: 00 01 is 256 entries, 00 00 the first mapped value 0, and
                  // 08 00 is 8 bits an entry, the same as the written descriptor.
                  Put<CElementUN>(d, kRedPaletteColorLookupTableDescriptor,
                                  Bytes{0x00, 0x01, 0x00, 0x00, 0x08, 0x00});
              },
              Ok},
         }) {
        // Each case starts from the intact icon, so a status comes from its one replaced
        // descriptor.
        CElementSequence spoilt = written;
        spoil(spoilt);
        EXPECT_EQ(StatusOf(spoilt), status) << vr;
    }
}

// Each row overwrites the description of a good 12-bit grey image and leaves its size and pixels
// alone. High Bit has to be Bits Stored - 1, so 14 and 13 pass while 16 and 14 do not. In the row
// without a planar flag High Bit 7 does not fit 16 stored bits either, but the missing element is
// what is reported.
TEST(PixelModule, DescriptionIsChecked) {
    struct Case {
        const char* photometric;
        int samples, allocated, stored, highBit;
        ModuleStatus status;
    };
    for (const Case& c :
         std::initializer_list<Case>{{"MONOCHROME1", 1, 16, 14, 13, Ok},
                                     {"MONOCHROME2", 1, 16, 16, 14, Unsupported},
                                     {"MONOCHROME2", 1, 16, 11, 10, Unsupported},
                                     {"MONOCHROME2", 1, 32, 16, 15, Unsupported},
                                     {"MONOCHROME2", 3, 8, 8, 7, BadContent},
                                     {"RGB", 1, 8, 8, 7, BadContent},
                                     {"RGB", 4, 8, 8, 7, BadContent},
                                     {"RGB", 3, 16, 16, 7, Absent},  // No planar flag.
                                     {"YBR_FULL", 3, 8, 8, 7, BadContent},
                                     {"PALETTE COLOR", 1, 16, 16, 15, Unsupported},
                                     {"CMYK", 4, 8, 8, 7, Unsupported}}) {
        CInfosDicomList dataSet = Picture{ImageType::Scanned}.Write();
        Put<CElementCSMultiple>(dataSet, kPhotometricInterpretation, c.photometric);
        PutUS(dataSet, kSamplesPerPixel, c.samples);
        PutUS(dataSet, kBitsAllocated, c.allocated);
        PutUS(dataSet, kBitsStored, c.stored);
        PutUS(dataSet, kHighBit, c.highBit);
        EXPECT_EQ(StatusOf(dataSet), c.status) << c.photometric << ' ' << c.stored;
    }

    // The faults below pile up in one data set, and the expected status changes with each: pixel
    // data of a text VR gives BadContent, then Columns without a value gives Empty, then missing
    // Rows gives Absent. The order of the steps matters, because the earlier faults are still
    // there.
    CInfosDicomList dataSet = Picture{ImageType::Scanned}.Write();
    Put<CElementLOMultiple>(dataSet, kPixelData, "no pixels");
    EXPECT_EQ(StatusOf(dataSet), BadContent);
    Put<CElementUSMultiple>(dataSet, kColumns, std::vector<uint16_t>{});
    EXPECT_EQ(StatusOf(dataSet), Empty);
    Remove(dataSet, kRows);
    EXPECT_EQ(StatusOf(dataSet), Absent);
}

TEST(PixelModule, DecodedColourIsInterleavedWhateverTheFileSays) {
    for (const auto mode : {CompressionMode::JpegLossless, CompressionMode::Jpeg2000Lossless}) {
        Picture picture = Compressed(mode, 8, 3);
        CInfosDicomList dataSet = picture.Write();
        // The value 1 claims separate colour planes. The decoder delivers samples pixel by pixel,
        // so the module has to report 0, or a caller would rearrange pixels that are already in
        // order.
        PutUS(dataSet, kPlanarConfiguration, 1);
        const CImagePixelModule module{dataSet, false};
        ASSERT_TRUE(module.WasDecoded());
        EXPECT_EQ(module.GetInteger(kPlanarConfiguration), 0);
        EXPECT_TRUE(std::ranges::equal(module.GetPixelDataOB()->GetBytes(), picture.pixels));
    }
}

// Other writers code 10 to 14 bits at the precision of the words that carry them.
TEST(PixelModule, StreamOfAHigherPrecisionIsReadAndLimitedToTheDepth) {
    // Six words for the 3 x 2 pixels, chosen on both sides of the 10-bit limit 1023 and the 12-bit
    // limit 4095. At 14 bits the limit is 16383, so only 65535 is cut.
    constexpr uint16_t kWords[] = {0, 1023, 1024, 4095, 4096, 65535};
    for (const auto& [mode, bits] : {std::pair{CompressionMode::JpegLossless, 10},
                                     {CompressionMode::JpegLossless, 12},
                                     {CompressionMode::Jpeg2000Lossless, 10},
                                     {CompressionMode::Jpeg2000Lossless, 14}}) {
        SCOPED_TRACE(std::to_string(bits) + " bits in a stream of 16");
        Picture picture = Compressed(mode, 16);
        ByteWriter words;
        std::vector<uint16_t> limited;
        for (const uint16_t word : kWords) {
            words.Write(word);
            // At 10 bits the expected words are 0 and then 1023 five times; at 12 bits they are 0,
            // 1023, 1024 and then 4095 three times.
            limited.push_back(std::min(word, static_cast<uint16_t>((1 << bits) - 1)));
        }
        picture.pixels = words.Release();
        CInfosDicomList dataSet = picture.Write();
        // Lowered only after Write, so that the stream keeps its 16-bit precision while the
        // description names fewer bits.
        PutUS(dataSet, kBitsStored, bits);
        PutUS(dataSet, kHighBit, bits - 1);
        const CImagePixelModule module{dataSet, false};
        ASSERT_TRUE(module.WasDecoded());
        EXPECT_TRUE(std::ranges::equal(module.GetPixelDataOW()->GetWords(), limited));
    }
}

// Its converter takes two's complement into the unsigned sense; only then does a limit mean
// anything. A description stored with unknown VRs says the same.
TEST(PixelModule, SignedStreamIsGivenAsStored) {
    // As 12-bit values these are -2048, -5 with and without the sign carried into the upper bits,
    // 5 and 2047; 0x8000 has a bit outside the depth. Limiting them to 4095 as unsigned words
    // would turn 0xF800 into 0x0FFF and lose the sign, so the words must come back untouched.
    const std::vector<uint16_t> words{0xF800, 0xFFFB, 0x0FFB, 0x0005, 0x07FF, 0x8000};
    for (const auto mode : {CompressionMode::JpegLossless, CompressionMode::Jpeg2000Lossless}) {
        for (const bool unknownVr : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + (unknownVr ? " UN" : ""));
            Picture picture = Compressed(mode, 16);
            ByteWriter stored;
            for (const uint16_t word : words) stored.Write(word);
            picture.pixels = stored.Release();
            CInfosDicomList dataSet = picture.Write();
            PutUS(dataSet, kBitsStored, 12);
            PutUS(dataSet, kHighBit, 11);
            if (unknownVr) {
                // The text has 11 letters and a trailing space, as DICOM values have an even
                // length; the reader must ignore the space to recognise it.
                Put<CElementUN>(dataSet, kPhotometricInterpretation,
                                Bytes{'M', 'O', 'N', 'O', 'C', 'H', 'R', 'O', 'M', 'E', '2', ' '});
                // The value 1 as a little-endian word, meaning signed pixels.
                Put<CElementUN>(dataSet, kPixelRepresentation, Bytes{1, 0});
            } else {
                PutUS(dataSet, kPixelRepresentation, 1);
            }
            // The offset is 2^(12 - 1), which moves -2048 to level 0.
            EXPECT_EQ(FindSignedOffset(dataSet), 2048);
            const CImagePixelModule module{dataSet, false};
            ASSERT_TRUE(module.WasDecoded());
            EXPECT_TRUE(std::ranges::equal(module.GetPixelDataOW()->GetWords(), words));
        }
    }
}

TEST(PixelModule, UndecodableStreamIsAFailureAndLeavesNoFile) {
    const Message noPixels{"Unknown sample per pixel", "Error"};
    const CInfosDicomList good = Compressed(CompressionMode::JpegLossless, 8).Write();
    // The stream was coded with two rows, so none of these heights matches what it decodes to.
    for (const int rows : {0, 1, 3}) {
        CInfosDicomList otherSize = good;
        PutUS(otherSize, kRows, rows);
        EXPECT_EQ(StatusOf(otherSize), BadContent);
        // Taking the list and leaving an empty one behind keeps a message of this round from being
        // counted in the next.
        EXPECT_EQ(std::exchange(ShownMessages(), {}), std::vector{noPixels});
    }

    CInfosDicomList palette = good;
    Put<CElementCSMultiple>(palette, kPhotometricInterpretation, "PALETTE COLOR");
    EXPECT_EQ(StatusOf(palette), BadContent);
    // The refused interpretation is reported first, and the general message about missing pixels
    // follows it.
    EXPECT_EQ(ShownMessages(),
              (std::vector<Message>{{"Unknown photo interpretation", "Error"}, noPixels}));

    Picture tooBright = Compressed(CompressionMode::Jpeg2000Lossless, 12);
    // The last byte is the high byte of the last word, so that pixel becomes 0xFF06, far above the
    // 12-bit limit 4095. Build is called instead of Write because Write expects success.
    tooBright.pixels.back() = 0xFF;
    EXPECT_EQ(tooBright.Build().status, BadValue);

    // Looks at the top level of the temporary directory after the failed decodings, since
    // directory_iterator does not enter subdirectories.
    for (const auto& entry :
         std::filesystem::directory_iterator{std::filesystem::temp_directory_path()})
        EXPECT_NE(entry.path().extension(), ".jpg");
}

}  // namespace
}  // namespace odentra::test
