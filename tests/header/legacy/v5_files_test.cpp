/*
 * Checks the reader of legacy image files by writing small TIFF, JPEG and packed sensor files to a
 * test folder and reading them back. Helpers build an image in memory, wrap it into a file and run
 * two library calls in turn: the information call fills a base header, then the image call
 * completes a header of the matching class and fills a pixel buffer sized from it. File names are
 * part of the input, because the first letter helps to choose the image kind. The tests go through
 * kinds, decoding, stored records, pages, thumbnails and refusals, and end with the holder of
 * closing threads.
 */
#include "header/legacy/v5_files.h"

#include <gtest/gtest.h>

#include <numeric>

#include "header/legacy/basic_preview_info.h"
#include "header/legacy/tiff/tiff_closer.h"
#include "header/legacy/tiff/tiff_lzw.h"
#include "support/drawing_records.h"
#include "support/legacy_files.h"
#include "support/outside_tools.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;

// Result of one read. When the information call fails, header stays null and pixels stay empty, so
// a test that expects such a refusal may look at status alone.
struct Opened {
    V5Status status{};
    std::unique_ptr<CHeader> header;
    Bytes pixels;

    // Casting to a reference throws std::bad_cast when the reader made another header class, which
    // fails the test at once. The header must not be null.
    template <typename Header>
    const Header& As() const {
        return dynamic_cast<const Header&>(*header);
    }
};

// As the engine does: the information first, then the image into a buffer of that size.
Opened Open(const Path& path, ImageState state = ImageState::Full, int page = 0) {
    CHeaderBase information;
    information.state = state;
    Opened opened{V5Files_ReadQZImageInformation(path, information, page)};
    if (opened.status != V5Status::Ok) return opened;
    opened.header = CreateHeader(information.imageType);
    // The image call needs an object to fill, so a CHeaderNsq stands in when CreateHeader gives
    // null for the type.
    if (!opened.header) opened.header = std::make_unique<CHeaderNsq>();
    // Assigns the base part alone; the fields of the derived class keep their defaults until the
    // image call fills them.
    static_cast<CHeaderBase&>(*opened.header) = information;
    if (state != ImageState::InformationOnly) {
        // Making the first factor size_t widens the whole product. A 5 by 4 colour image gives 5 *
        // 4 * 3 = 60 bytes; for InformationOnly the buffer stays empty.
        opened.pixels.resize(size_t{information.width} * information.height *
                             information.samplesPerPixel);
    }
    // Replaces the status of the first call, so Ok from this function means that both calls
    // succeeded.
    opened.status = V5Files_ReadImage(path, *opened.header, page, opened.pixels);
    return opened;
}

// Writes a TIFF with a single directory under the given name and reads it with page 0. The name
// matters as much as the content: the same image can be accepted as R1.TIF and refused as S1.TIF.
Opened Open(const char* name, const LegacyTiffImage& image, ImageState state = ImageState::Full) {
    return Open(WriteTestFile(name, LegacyTiff({image})), state);
}

// One byte per pixel, so the default size gives 20 bytes. Noise repeats its output for equal
// arguments, which lets tests compare the pixels with a fresh Noise(20).
LegacyTiffImage Grey(Size size = {5, 4}, const StoredBytes& record = LegacyRecord()) {
    return {size, Noise(static_cast<size_t>(size.width) * size.height), record.bytes};
}

// Three bytes per pixel: 5 * 4 * 3 = 60. The date in the colour block is day first and reads back
// as 19971105.
LegacyTiffImage Colour() {
    return {.size = {5, 4},
            .strip = Noise(60),
            .description = LegacyColourBlock("05/11/97", "", "11"),
            .bitsPerPixel = 24};
}

// Takes the image by value, so the caller's image keeps its own fields and can be reused with
// other overrides.
LegacyTiffImage With(LegacyTiffImage image, std::vector<TiffField> fields) {
    image.overrides = std::move(fields);
    return image;
}

// A thumbnail of 3 by 2 comes first, followed by pages stored in the order 2, 1, 5. The mixed
// order and the gap show whether a page is found by its number or by its position. Each page seeds
// its noise with its number, so no two pages should share pixels.
Bytes Series() {
    std::vector<LegacyTiffImage> images{{.size = {3, 2}, .strip = Noise(6), .subfileType = 1}};
    for (const uint32_t page : {2, 1, 5}) {
        const std::string comment = "page " + std::to_string(page);
        images.push_back({.size = {4, 3},
                          .strip = Noise(12, page),
                          .description = LegacyRecord({.comment = comment}).bytes,
                          .subfileType = 2,
                          .page = page});
    }
    return LegacyTiff(images);
}

TEST(V5Files, NamesSayTheKind) {
    // Accepted names have a letter, a number above zero, perhaps an A, and .tif or .jpg in either
    // case. T007 shows that leading zeros are allowed, while R0 shows that zero itself is not.
    for (const char* name : {"R12.TIF", "r12a.tif", "folder/B7.JPG", "T007.tif"})
        EXPECT_TRUE(V5Files_IsOldBelvixFile(name)) << name;
    for (const char* name : {"R0.TIF", "R.TIF", "RA.TIF", "D12.TIF", "R12B.TIF", "R12.PNG", ""})
        EXPECT_FALSE(V5Files_IsOldBelvixFile(name)) << name;
    int layout = 0;
    // The list is in the order of the expected results, so R gives 0, B gives 1 and N gives 6.
    for (const char* name :
         {"R12.TIF", "B7.TIF", "f1.tif", "X2.TIF", "Y3.TIF", "H4A.TIF", "N5.TIF"})
        EXPECT_EQ(V5Files_IsFMSFile(name), layout++);

    EXPECT_EQ(Open("xray.tif", Grey()).header->imageType, ImageType::Scanned4);
    EXPECT_EQ(Open("xray.tif", Grey()).status, V5Status::Ok);
    // This name has no number after its letter, unlike the accepted names above. The full path
    // leads to the file written two lines earlier, so the file has to exist before this check.
    EXPECT_TRUE(V5Files_IsOldBelvixFile(TestFolder() / "xray.tif"));
    EXPECT_EQ(Open("photo.tif", Colour()).header->imageType, ImageType::Scanned5);
    // A P name alone does not settle the type: this grey image is Scanned4, while the panoramic
    // test gets a CHeaderPano from a P1.TIF with more of its record filled in.
    EXPECT_EQ(Open("P1.tif", Grey()).header->imageType, ImageType::Scanned4);
}

// Lets the libtiff tools write the files, so the decoder is compared with an independent encoder
// rather than with the helpers used elsewhere in these tests.
TEST(V5Files, ReadsWhatLibtiffWrites) {
    for (const size_t samples : {1, 3}) {
        Bytes pixels = Noise(121 * 90 * samples);  // Enough to fill the LZW table, then long runs.
        std::fill(pixels.end() - 3000, pixels.end(), 7);
        // The outer parentheses make the right side a std::string first, since two plain literals
        // cannot be added. For one sample the file starts with P5, 121 90 and 255 on separate
        // lines.
        WriteTestFile("in.pnm", (samples == 1 ? "P5" : "P6") +
                                    ("\n121 90\n255\n" + std::string{AsText(pixels)}));
        RunTool("ppm2tiff in.pnm in.tif && tiffset -s 270 '" +
                LegacyTextRecord("12/03/98", "note", "36") + "' in.tif");
        for (const std::string compression : {"none", "lzw", "lzw:2"}) {
            // With 90 rows, 1000 rows per strip give one strip, 45 give two, and 7 give thirteen,
            // the last holding 6 rows. The value lzw:2 adds the horizontal predictor.
            for (const char* rows : {"1000", "45", "7"}) {
                RunTool("tiffcp -L -c " + compression + " -r " + rows + " in.tif out.tif");
                const Opened opened = Open(TestFolder() / "out.tif");
                EXPECT_EQ(opened.status, V5Status::Ok) << compression << " " << rows;
                // EXPECT_TRUE keeps a failure from printing up to 32670 bytes of each buffer.
                EXPECT_TRUE(opened.pixels == pixels) << compression << " " << rows;
            }
        }
    }
}

// Puts known values at fixed byte offsets of the record and checks where they arrive in the
// header. Signed types are used where negative values are stored, as with -20 and -5.
TEST(V5Files, SensorRecordFillsTheHeader) {
    StoredBytes record = LegacyRecord({"19980312", "  carie \xE9 ", "3600 021", 0.039F, 0.039F});
    record.Put<int16_t>(276, 7000).Put<int16_t>(278, 800).Put<int16_t>(280, 125);
    record.Put<int8_t>(330, -20)
        .Put<int8_t>(331, 30)
        .Put<uint8_t>(332, 0b10110)
        .Put<int8_t>(333, -5);
    record.Put<uint16_t>(334, 900).Put<uint8_t>(338, 1).Put<uint8_t>(339, 4).Put<uint16_t>(348, 6);
    const Opened opened = Open("R1.TIF", Grey({5, 4}, record));
    const auto& header = opened.As<CHeaderNsq>();
    EXPECT_EQ(opened.pixels, Noise(20));
    EXPECT_EQ(header.imageInfo.acquisition.FormatDate(), "19980312");
    // The blanks at both ends of the stored comment are gone, while the byte E9 is kept as it was
    // stored.
    EXPECT_EQ(header.imageInfo.comment, "carie \xE9");
    EXPECT_EQ(header.imageInfo.compression.mode, CompressionMode::JpegLossless);
    // Taken two characters at a time, the tooth text reads 36, 00, blank 0 and 21. The two middle
    // pairs name no tooth and are left out.
    EXPECT_EQ(std::vector(header.teeth.begin(), header.teeth.end()),
              (std::vector{CAnatToothNumber{"36"}, CAnatToothNumber{"21"}}));
    EXPECT_TRUE(header.orientation.mirrored && header.orientation.flipped);
    EXPECT_EQ(header.filter.GetFilter(), (FilterChoice{3, 6}));
    EXPECT_EQ(header.lut.GetParameters(), (CInfosLUTGray::Parameters{-20, 30, -5, true}));
    EXPECT_EQ(header.display.colorLUT, 2);
    // Offsets 276, 278 and 280 feed this text. The first two hold hundredths: 7000 gives 70KV and
    // 800 gives 8mA, while 125 is already in milliseconds.
    EXPECT_EQ(header.exposure.GetText(), "70KV 8mA 125ms");
    EXPECT_EQ(header.measurePixelSize, (CPixelSize{0.039F, 0.039F}));
    EXPECT_EQ(header.sensor.GetSensorMode(), 2);
    EXPECT_EQ(header.equipment.modelName, "NSQ 9 HS");
    EXPECT_EQ(header.patient.imageDirectory, TestFolder());
}

// The value 0x00020001 splits into its low half 1 and high half 2, which make the single expected
// pair. The 9 and the -1 in the following slots must not show up as pairs, and the 7000 at offset
// 276 must not reach the exposure.
TEST(V5Files, PanoramicRecordGivesProgramAndPairs) {
    StoredBytes record = LegacyRecord({.pixelWidth = 0.08F, .pixelHeight = 0.08F});
    record.Put<uint8_t>(275, 1)
        .Put<int16_t>(276, 7000)
        .Put<int16_t>(286, 1)
        .Put(290, 0x00020001)
        .Put(294, 9)
        .Put(298, -1);
    const Opened opened = Open("P1.TIF", Grey({5, 4}, record));
    EXPECT_EQ(opened.header->equipment.modelName, "OP100");
    EXPECT_EQ(opened.As<CHeaderPano>().pano.valuePairs, (std::vector<SPanoPair>{{1, 2}}));
    EXPECT_EQ(opened.As<CHeaderPano>().exposure.kV100, 0);
}

// For R1 the stored sum decides: a different sum marks the image as modified, but 0 does not. For
// R1A a wrong sum is ignored, and the case with an empty date is the modified one.
TEST(V5Files, ChecksumTellsAChangedImage) {
    const Bytes pixels = Noise(20);
    const uint32_t sum = std::accumulate(pixels.begin(), pixels.end(), 0U);
    for (const auto& [name, date, checksum, changed] :
         {std::tuple{"R1.TIF", "19980312", sum, false},
          {"R1.TIF", "19980312", sum + 1, true},
          {"R1.TIF", "19980312", 0, false},
          {"R1A.TIF", "19980312", sum + 1, false},
          {"R1A.TIF", "", 0, true}}) {
        EXPECT_EQ(Open(name, Grey({5, 4}, LegacyRecord({.date = date, .checksum = checksum})))
                      .header->modified,
                  changed)
            << name << checksum;
    }
}

// An image of 190 by 240 comes back as 380 by 480, and its pixel size is halved so that measured
// lengths stay the same. The drawing is made for the doubled size, so it must load without being
// refused or scaled again.
TEST(V5Files, SmallSensorImageIsDoubledWithItsCalibration) {
    CHeaderNsq annotated;
    annotated.drawings.SetDrawings(Drawings({CircleDrawing({50, 60}, 10)}, 380, 480));
    const ByteSpan blob = annotated.GetAnnotationBlob();
    LegacyTiffImage image =
        Grey({190, 240}, LegacyRecord({.pixelWidth = 0.5F, .pixelHeight = 0.25F}));
    // The blob is a span, so its bytes are copied into the image while the header they come from
    // is still alive.
    image.annotations.assign(blob.begin(), blob.end());

    const Opened opened = Open("R1.TIF", image);
    ASSERT_EQ(opened.status, V5Status::Ok);
    // Must stop the test on a mismatch, because front and back below need a non-empty buffer.
    ASSERT_EQ(opened.pixels.size(), 380U * 480);
    EXPECT_EQ(opened.pixels.front(), image.strip.front());
    EXPECT_EQ(opened.pixels.back(), image.strip.back());
    SDrawingList drawings;
    opened.header->drawings.GetDrawings(drawings);
    EXPECT_EQ(drawings.records.size(), 1U);
    EXPECT_EQ(drawings.imageWidth, 380);
    // Open runs the information call and the image call on the same values, so the halving has to
    // happen once in all. A second one would turn 0.5 into 0.125 instead of 0.25.
    EXPECT_EQ(opened.header->pixelSize, (CPixelSize{0.25, 0.125}));
    EXPECT_EQ(Open("R1.TIF", image, ImageState::InformationOnly).header->pixelSize,
              (CPixelSize{0.25, 0.125}));
    // With the default record the calibration is the same one the six-bit files get in the next
    // test, and it must not depend on whether pixels are read.
    for (const ImageState state : {ImageState::Full, ImageState::InformationOnly}) {
        EXPECT_EQ(Open("R1.TIF", Grey({190, 240}), state).header->pixelSize,
                  (CPixelSize{0.04884, 0.05828}));
    }
}

TEST(V5Files, UnpacksSixBitFilesOfBothHeaderLengths) {
    const Bytes values = Noise(190 * 240);
    Bytes expected(380 * 480);
    // Each source pixel covers a 2 by 2 block, so 760 output bytes make one source row. For i =
    // 1143 the row is 1 and the column is 3 / 2 = 1, which is values[191]. The low six bits are
    // then multiplied by 4, so 200 becomes 8 and then 32.
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = values[i / 760 * 190 + i % 380 / 2] % 64 * 4;
    for (const size_t headerSize : {244, 327}) {
        const Path path = WriteTestFile(
            "R1.TIF", PackedSensorFile(values, headerSize, LegacyTextRecord("12/03/92", "", "")));
        const Opened opened = Open(path, ImageState::Preview);
        // A preview was requested, but these files deliver the full image, and the header has to
        // say so.
        EXPECT_EQ(opened.header->state, ImageState::Full);
        EXPECT_TRUE(opened.pixels == expected);
        EXPECT_EQ(opened.header->pixelSize, (CPixelSize{0.04884F, 0.05828F}));
        EXPECT_EQ(Open(path, ImageState::InformationOnly).header->pixelSize,
                  opened.header->pixelSize);
    }
}

TEST(V5Files, ExpandsRgb565) {
    const Opened opened =
        Open(WriteTestFile("S1.TIF", Rgb565File({2, 2}, {0xFFFF, 0x0220, 0xF800, 0x0010},
                                                LegacyColourBlock("05/11/97", "note", "11"))));
    // Bytes come out as red, green, blue. In 0x0010 blue is 16, which becomes 16 * 8 + 16 / 4 =
    // 132. In 0x0220 green is 17, which becomes 17 * 4 + 17 / 8 = 70.
    EXPECT_EQ(opened.pixels, (Bytes{255, 255, 255, 0, 70, 0, 255, 0, 0, 0, 0, 132}));
    EXPECT_EQ(opened.header->imageInfo.comment, "note");
    EXPECT_EQ(opened.header->equipment.modelName, "Frame Grabber");
}

// The JPEG is 20 by 20 but the directory says 5 by 4, so 20 bytes are expected. A width of 21 asks
// for more than the JPEG has and fails, as does a JPEG length of 30 in tag 514. A grey JPEG cannot
// fill a 24-bit image either.
TEST(V5Files, JpegStripIsCutToItsDirectory) {
    LegacyTiffImage image{.size = {5, 4},
                          .strip = FlatJpeg({20, 20}),
                          .description = LegacyRecord().bytes,
                          .compression = 6};
    EXPECT_EQ(Open("R1.TIF", image).pixels, Bytes(20, 128));
    EXPECT_EQ(Open("R1.TIF", image).header->imageInfo.compression.mode, CompressionMode::JpegLossy);
    EXPECT_EQ(Open("R1.TIF", With(image, {{256, 21}})).status, V5Status::ReadFailed);
    EXPECT_EQ(Open("R1.TIF", With(image, {{514, 30}})).status, V5Status::ReadFailed);
    image.bitsPerPixel = 24;
    EXPECT_EQ(Open("S1.TIF", image).status, V5Status::ReadFailed);
}

// The information call refuses a .JPG, so the header and buffer have to come from a TIFF of the
// same size. The JPEG then brings its own comment. With a colour header the same grey JPEG fails.
TEST(V5Files, JpegFileReadsOnlyIntoAPreparedHeader) {
    const Path path =
        WriteTestFile("R1.JPG", FlatJpeg({5, 4}, LegacyTextRecord("12/03/98", "note", "36")));
    EXPECT_EQ(Open(path).status, V5Status::NotLegacy);
    Opened prepared = Open("R1.TIF", Grey());
    EXPECT_EQ(V5Files_ReadImage(path, *prepared.header, 0, prepared.pixels), V5Status::Ok);
    EXPECT_EQ(prepared.pixels, Bytes(20, 128));
    EXPECT_EQ(prepared.header->imageInfo.comment, "note");
    prepared = Open("S1.TIF", Colour());
    EXPECT_EQ(V5Files_ReadImage(path, *prepared.header, 0, prepared.pixels), V5Status::ReadFailed);
}

// The same JPEG stream gives red in the third byte when it is a TIFF strip and in the first byte
// when it is a file. The tolerance of 5 allows for JPEG loss.
TEST(V5Files, ColourJpegStripComesReversedAndAJpegFileDoesNot) {
    WriteTestFile("red.ppm", "P3 1 1 255 250 0 0\n");
    const std::string stream = RunTool("cjpeg -sample 2x1 red.ppm");
    Opened opened = Open("S1.TIF", {.size = {1, 1},
                                    .strip = {stream.begin(), stream.end()},
                                    .bitsPerPixel = 24,
                                    .compression = 6});
    ASSERT_EQ(opened.status, V5Status::Ok);
    EXPECT_NEAR(opened.pixels[2], 250, 5);
    ASSERT_EQ(V5Files_ReadImage(WriteTestFile("S1.JPG", stream), *opened.header, 0, opened.pixels),
              V5Status::Ok);
    EXPECT_NEAR(opened.pixels[0], 250, 5);
}

// Page 5 is found by its number, and page 0 does not exist for a full read. An information read
// leaves the comment empty. A preview takes its pixels from the thumbnail but its comment from
// page 1, although page 1 is the third directory.
TEST(V5Files, SeriesGivesPagesAndAThumbnail) {
    const Path path = WriteTestFile("F1.TIF", Series());
    const Opened page = Open(path, ImageState::Full, 5);
    EXPECT_EQ(page.pixels, Noise(12, 5));
    EXPECT_EQ(page.header->imageInfo.comment, "page 5");
    EXPECT_EQ(Open(path, ImageState::Full, 0).status, V5Status::NoDirectory);
    EXPECT_EQ(Open(path, ImageState::InformationOnly, 2).header->imageInfo.comment, "");

    const Opened preview = Open(path, ImageState::Preview);
    EXPECT_EQ(preview.pixels, Noise(6));
    EXPECT_EQ(preview.header->imageInfo.comment, "page 1");
    EXPECT_EQ(preview.header->storedPixelSum,
              std::accumulate(preview.pixels.begin(), preview.pixels.end(), 0U));
    // The single directory is marked as a thumbnail, so there is no page to take the information
    // from.
    EXPECT_EQ(Open("F2.TIF", With(Grey(), {{254, 1}}), ImageState::Preview).status,
              V5Status::NoDirectory);
}

TEST(V5Files, ColourPreviewComesFromTheThumbnail) {
    const Path path = WriteTestFile(
        "C1.TIF",
        LegacyTiff({Colour(),
                    {.size = {1, 1}, .strip = {1, 2, 3}, .bitsPerPixel = 24, .subfileType = 1}}));
    EXPECT_EQ(Open(path, ImageState::Preview).pixels, (Bytes{1, 2, 3}));
}

TEST(V5Files, RefusesWhatDoesNotFit) {
    using enum V5Status;
    EXPECT_EQ(Open(TestFolder() / "R9.TIF").status, CannotOpen);
    EXPECT_EQ(Open("S1.TIF", Grey()).status, NotLegacy);
    EXPECT_EQ(Open("R1.TIF", Colour()).status, NotLegacy);
    // The values probe edges. 0x10008 and 65536 would look like 8 and 0 if cut to 16 bits. Two
    // rows per strip would need two strips for four rows, but there is one; 9000 rows per strip is
    // fine, as one strip then holds the image. The strip length in tag 279 may be wrong for this
    // uncompressed image.
    for (const auto& [field, status] : {std::pair{TiffField{258, 16}, NotLegacy},
                                        {{258, 0x10008}, NotLegacy},
                                        {{259, 7}, NotLegacy},
                                        {{256, 0}, NotLegacy},
                                        {{256, 65536}, NotLegacy},
                                        {{270, 0, 0}, NotLegacy},
                                        {{273, 8, 2}, NotLegacy},
                                        {{273, 9000}, ReadFailed},
                                        {{278, 2}, ReadFailed},
                                        {{278, 9000}, Ok},
                                        {{279, 1}, Ok},
                                        {{32956, 8, UINT32_MAX}, ReadFailed},
                                        {{254, 1}, NoDirectory}}) {
        EXPECT_EQ(Open("R1.TIF", With(Grey(), {field})).status, status)
            << field.tag << " " << field.value;
    }
    // Each side is one below the refused 65536, so it is the product, over four thousand million
    // pixels, that is refused.
    EXPECT_EQ(Open("R1.TIF", With(Grey(), {{256, 65535}, {257, 65535}})).status, NotLegacy);

    Opened opened = Open("R1.TIF", Grey());
    const Path path = opened.header->fullPath;
    // One byte less than the 20 that the image needs.
    EXPECT_EQ(V5Files_ReadImage(path, *opened.header, 0, std::span{opened.pixels}.first(19)),
              NotLegacy);
    // The base part still describes the R1 image, but the object is of another class. The buffer
    // has the full size here, so the class is the sole reason for the refusal.
    CHeaderSC wrongClass;
    static_cast<CHeaderBase&>(wrongClass) = *opened.header;
    EXPECT_EQ(V5Files_ReadImage(path, wrongClass, 0, opened.pixels), NotLegacy);
}

TEST(V5Files, LzwRefusesAnUndefinedCode) {
    Bytes out(4);
    // The 9-bit codes are read from the highest bit: 256, 7, 258. Code 258 is the one about to be
    // defined, so it stands for the last string plus its first byte, 7 7, and three bytes result.
    // Code 259 has no meaning yet at that point.
    EXPECT_EQ(DecodeTiffLzw(Bytes{0x80, 0x01, 0xE0, 0x40}, out), 3U);            // Clear, 7, 258.
    EXPECT_EQ(DecodeTiffLzw(Bytes{0x80, 0x01, 0xE0, 0x60}, out), std::nullopt);  // Clear, 7, 259.
}

TEST(V5Files, BasicPreviewDescribesEachKind) {
    const Bytes grey = LegacyTiff({Grey({5, 4}, LegacyRecord().Put<uint8_t>(338, 1))});
    for (const auto& [name, file, type, family, width] :
         {std::tuple{"R1A.TIF", grey, ImageType::Sensor, ImageFamily::IntraOral, 5},
          {"P1.TIF", grey, ImageType::Panoramic, ImageFamily::ExtraOral, 5},
          {"T1.TIF", grey, ImageType::Scanned, ImageFamily::Other, 5},
          {"T1.JPG", FlatJpeg({9, 4}, "12/03/98 short"), ImageType::Scanned, ImageFamily::Other, 9},
          {"F1.TIF", Series(), ImageType::FullMouthSeries, ImageFamily::IntraOral, 3},
          {"S1.TIF", LegacyTiff({Colour()}), ImageType::Camera, ImageFamily::IntraOral, 5}}) {
        SCOPED_TRACE(name);
        // Starts with a family value that no case expects, so a reader that leaves the field alone
        // is noticed.
        SBasicPreviewInfo preview{.family = ImageFamily{9}};
        ASSERT_EQ(V5Files_ReadBasicPreviewInformation(WriteTestFile(name, file), preview),
                  V5Status::Ok);
        EXPECT_EQ(preview.type, type);
        EXPECT_EQ(preview.family, family);
        EXPECT_EQ(preview.width, width);
        EXPECT_EQ(preview.image.acquisition.FormatDate(),
                  type == ImageType::Camera ? "19971105" : "19980312");
        // Byte 338 is set to 1 in the grey file alone, so comparing the bytes tells which cases
        // must be mirrored.
        EXPECT_EQ(preview.mirrored, file == grey);
        EXPECT_EQ(preview.processed, type == ImageType::Sensor);
    }
    SBasicPreviewInfo preview;
    // No file R9.TIF is written here. The preview call answers NotLegacy, whereas the information
    // call answers CannotOpen for the same name.
    EXPECT_EQ(V5Files_ReadBasicPreviewInformation(TestFolder() / "R9.TIF", preview),
              V5Status::NotLegacy);
}

TEST(V5Files, DamagedFilesEndWithAStatus) {
    // Bytes 4 to 7 of a TIFF hold the offset of the first directory. Copied over the last four
    // bytes, taken here as the link to the next directory, they make the chain return to its
    // start. The reader must end and still find the image.
    Bytes looping = LegacyTiff({Grey()});
    std::copy_n(looping.begin() + 4, 4, looping.end() - 4);
    EXPECT_EQ(Open(WriteTestFile("R1.TIF", looping)).pixels, Noise(20));

    const LegacyTiffImage jpeg{.size = {20, 20},
                               .strip = FlatJpeg({20, 20}),
                               .description = LegacyRecord().bytes,
                               .compression = 6};
    // The samples lead to different decoders: JPEG, LZW, pages, plain colour and RGB565. The LZW
    // one has plain noise as its strip, so even the undamaged file gives the decoder odd codes.
    for (const auto& sample : {std::pair{"R1.TIF", LegacyTiff({jpeg})},
                               {"R1.TIF", LegacyTiff({With(Grey(), {{259, 5}})})},
                               {"F1.TIF", Series()},
                               {"S1.TIF", LegacyTiff({Colour()})},
                               {"S1.TIF", Rgb565File({2, 1}, {1, 2}, {})}}) {
        ForEachDamagedCopy(sample.second, [&](ByteSpan damaged) {
            const Path path = WriteTestFile(sample.first, damaged);
            for (const ImageState state : {ImageState::Full, ImageState::Preview}) {
                const V5Status status = Open(path, state, 1).status;
                // Damage may leave an image readable, so any status in the enumeration's range
                // will do. The point is that each read returns.
                EXPECT_TRUE(status >= V5Status::Ok && status <= V5Status::OutOfMemory);
            }
        });
    }
}

// The first future is ready before the second is added, so adding drops it and one remains. The
// second is ready when the count is taken and is still counted, so finished entries leave on
// adding, not on counting. It must be ready before WaitAll, or the wait would have nothing to end
// it.
TEST(ClosingThreads, EndedOnesDoNotPileUp) {
    CThreadDestroyer threads;
    std::promise<void> first;
    std::promise<void> second;
    threads.AddThread(first.get_future());
    first.set_value();
    threads.AddThread(second.get_future());
    second.set_value();
    EXPECT_EQ(threads.ThreadCount(), 1U);
    threads.WaitAll();
    EXPECT_EQ(threads.ThreadCount(), 0U);
}

}  // namespace
}  // namespace odentra
