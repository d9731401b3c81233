// What nWriteImage stores, nReadImage and the queries give back.

#include <gtest/gtest.h>

#include <functional>

#include "header/legacy/basic_preview_info.h"
#include "support/native_images.h"
#include "support/sandbox.h"

namespace odentra::test {
namespace {

using enum ImageType;

// A type missing from this list is not covered by the test that runs through every encoding, so a
// new image type belongs here too.
constexpr ImageType kTypes[] = {Sensor,    Camera,      Panoramic,    Cephalometric,
                                ExtraOral, IntraOral,   VisibleLight, Scanned,
                                CR,        CRIntraOral, CRPanoramic,  CRCephalometric};
// The uncompressed encodings. A test picks one by passing it to WriteEmptyDicomFile and naming the
// resulting file as the header's secondPath.
constexpr std::string_view kPlainSyntaxes[] = {kExplicitVrLittleEndian, kImplicitVrLittleEndian,
                                               kExplicitVrBigEndian};
constexpr CInfosDateTime kTaken{2011, 12, 13, 14, 15, 16};

// Writes the image to its own path and reads it back under its own type. Because the function
// returns a value it can only use the EXPECT macros, so a failed write is recorded and the read
// still runs. Tests that read under another type, or as a preview, call ReadNativeImage
// themselves.
NativeImage WrittenAndRead(NativeImage& image) {
    EXPECT_EQ(image.Write(), NativeStatus::Ok);
    NativeImage read = ReadNativeImage(image.GetPath(), image.header->imageType);
    EXPECT_EQ(read.status, NativeStatus::Ok);
    return read;
}

// Built anew on each call, so that the record read back is compared with a fresh value and not
// with the header that was written.
SDrawingRecord Landmark() {
    return {.type = DrawingType::Point,
            .id = 9,
            .penWidth = 2,
            .colour = 0x102030,
            .points = {{3, 4}},
            .label = "Nasion",
            .visible = true,
            .landmark = true};
}

// Sets only what the common CHeader offers, so it suits every type. ExpectSameDescription repeats
// many of these values as literals, so a change here needs the same change there.
void Describe(CHeader& header) {
    // The byte FC is u-umlaut in Latin-1. The hex escape ends by itself because the next letter,
    // l, is no hex digit; before a letter from a to f the literal would have to be split.
    header.patient.SetName({"M\xFCller", "Eva", "K", "Dr", "Jr"});
    header.patient.SetSex("F");
    header.patient.patientID = "P-17";
    header.patient.otherPatientID1 = "other";
    header.patient.birthDate = {1961, 2, 3};
    header.patient.exam.Set({"Ref^Doc", "Check-up", "20111213", "101112", "1.2.3", "A7", "S9"});
    header.imageGroup.performingPhysician.SetText("Per^Former");
    header.imageGroup.SetSourceImage({"1.2.3.4", IntraOral, true});
    header.procedure = {
        .scheduledStepDescription = "Step", .scheduledStepID = "7", .requestedProcedureID = "8"};
    header.equipment.modelName = "Model";
    header.equipment.institutionName = "Practice";
    header.equipment.privateText1 = "one";
    header.equipment.privateText2 = "two";
    header.imageInfo.acquisition = kTaken;
    // The line break and the closing full stop are there to be kept. The check compares with what
    // SetComment stored, not with this literal.
    header.imageInfo.SetComment("Line 1\r\nLine 2.");
    header.teeth.AddNumber(CAnatToothNumber{"75"});
    header.orientation.mirrored = true;
    header.orientation.rotationAngle = 270;
    header.filter.SetFilter(3, 7);
    // Takes the size from the header, so the header must have its final width and height before
    // this call.
    header.drawings.SetDrawings({header.width, header.height, {Landmark()}});
}

// Expects a header that Describe has filled. Values that Describe leaves alone, such as the two
// instance UIDs, are compared with the written header instead of a literal.
void ExpectSameDescription(const CHeader& read, const CHeader& written, bool implicitVr) {
    EXPECT_EQ(read.patient.name, written.patient.name);
    // Several short fields are joined and compared at once: F, P-17 and other give FP-17other. The
    // same pattern is used for the examination, the procedure and the equipment below.
    EXPECT_EQ(read.patient.sex + read.patient.patientID + read.patient.otherPatientID1,
              "FP-17other");
    EXPECT_EQ(read.patient.birthDate, written.patient.birthDate);
    const ExamValues exam = read.patient.exam.Get();
    EXPECT_EQ(exam.referringPhysician + exam.description + exam.date + exam.time +
                  exam.studyInstanceUID + exam.accessionNumber + exam.studyID,
              "Ref^DocCheck-up201112131011121.2.3A7S9");
    EXPECT_EQ(read.imageGroup.sopInstanceUID, written.imageGroup.sopInstanceUID);
    EXPECT_EQ(read.imageGroup.seriesInstanceUID, written.imageGroup.seriesInstanceUID);
    EXPECT_EQ(read.imageGroup.performingPhysician.text, "Per^Former");
    EXPECT_EQ(read.imageGroup.sourceImage, written.imageGroup.sourceImage);
    EXPECT_EQ(read.procedure.scheduledStepDescription + read.procedure.scheduledStepID +
                  read.procedure.requestedProcedureID,
              "Step78");
    const CEquipment& equipment = read.equipment;
    // The first four parts come from Describe. The creator's name and version do not: together
    // they must read QZ6.9, whatever the image type.
    EXPECT_EQ(equipment.modelName + equipment.institutionName + equipment.privateText1 +
                  equipment.privateText2 + equipment.creatorName + equipment.creatorVersion,
              "ModelPracticeonetwoQZ6.9");
    EXPECT_EQ(read.imageInfo.acquisition, kTaken);
    EXPECT_EQ(read.imageInfo.comment, written.imageInfo.comment);
    // Digital extra-oral files have no place for teeth. A scanned image keeps them in a private
    // sequence, which implicit VR cannot show.
    const bool extraOral = IsDigitalXRay(read.imageType) && !IsDigitalIntraOral(read.imageType);
    // Both conditions are needed: a scanned image in an explicit VR still has to give its teeth
    // back, and so do the other types with a place for them in implicit VR.
    const bool hidden = implicitVr && read.imageType == Scanned;
    EXPECT_EQ(read.teeth, extraOral || hidden ? CAnatTeethList{} : written.teeth);
    EXPECT_TRUE(read.orientation.mirrored);
    EXPECT_EQ(read.orientation.rotationAngle, 270);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    EXPECT_EQ(read.filter.GetFilter(), (FilterChoice{3, 7}));
    // Must stop here on a wrong count, since the next line takes element 0. The assertion leaves
    // only this function, so the calling loop goes on with the next file.
    ASSERT_EQ(read.drawings.Records().size(), 1U);
    EXPECT_EQ(read.drawings.Records()[0], Landmark());
    // Rests on the default width of MakeNativeImage, which is 7. A test that makes an image of
    // another width cannot use this function unchanged.
    EXPECT_EQ(read.drawings.width, 7);
    // A file that nobody touched must not be reported as modified, or the flag would say nothing
    // in the tests where it is expected.
    EXPECT_FALSE(read.modified);
}

// Twelve types in three encodings make 36 round trips. The trace names the type by its number and
// the syntax, as the failing check itself sits in a shared function.
TEST(NativeRoundTrip, EveryTypeKeepsItsHeaderAndPixelsInEveryEncoding) {
    for (const ImageType type : kTypes) {
        for (const std::string_view syntax : kPlainSyntaxes) {
            SCOPED_TRACE(std::to_string(static_cast<int>(type)) + " in " + std::string{syntax});
            NativeImage image =
                IsVisibleLight(type) ? MakeNativeImage(type, 8, 3) : MakeNativeImage(type);
            Describe(*image.header);
            // Has to be set before the write, which takes the encoding from this file.
            image.header->patient.secondPath = WriteEmptyDicomFile(syntax);
            const NativeImage read = WrittenAndRead(image);
            EXPECT_EQ(read.pixels, image.pixels);
            ExpectSameDescription(*read.header, *image.header, syntax == kImplicitVrLittleEndian);
        }
    }
}

TEST(NativeRoundTrip, RadiographsKeepExposureDisplayAndCalibration) {
    for (const ImageType type : {ExtraOral, Panoramic, CR}) {
        NativeImage image = MakeNativeImage(type);
        auto& written = image.As<CHeaderDX>();
        // The texts below show the scales: 6410 becomes 64.1 kV and 705 becomes 7.05 mA, both in
        // hundredths, while 1250 becomes 1.25 s, in thousandths. The unit Area selects the dose of
        // 12.5 and its mGy.cm2.
        written.exposure = {6410, 705, 1250, 12.5F, 0, DoseUnit::Area};
        written.display.colorLUT = 3;
        written.lut.SetParameters({-20, 30, 40, true});
        // The two directions differ so that a swap of row and column spacing would show.
        written.measurePixelSize.Set(0.11, 0.22);
        // Negative, so that a reader taking the stored value as unsigned would fail.
        written.lutPrivateValue = -7;
        written.detector.modelName = "Plate";
        written.detector.type = DetectorType::Storage;
        written.corners.SetBottomLeft(2, 1);

        const NativeImage result = WrittenAndRead(image);
        const auto& read = result.As<CHeaderDX>();
        EXPECT_EQ(read.exposure.GetText(), "64.1KV 7.05mA 1.25s");
        EXPECT_EQ(read.exposure.GetDoseText(), "12.50 mGy.cm2");
        EXPECT_EQ(read.display.colorLUT, 3);
        EXPECT_EQ(read.lut.GetParameters(), written.lut.GetParameters());
        EXPECT_EQ(read.measurePixelSize, written.measurePixelSize);
        // Without a Pixel Spacing of its own, a digital radiograph is measured in its first size.
        EXPECT_EQ(read.pixelSize, type == ExtraOral ? written.measurePixelSize : written.pixelSize);
        EXPECT_EQ(read.lutPrivateValue, -7);
        EXPECT_EQ(read.detector.modelName, "Plate");
        EXPECT_EQ(read.detector.type, DetectorType::Storage);
        EXPECT_EQ(read.corners, written.corners);
        EXPECT_EQ(result.pixels, image.pixels);
    }
}

TEST(NativeRoundTrip, UnitsKeepTheirPrograms) {
    NativeImage panoramic = MakeNativeImage(Panoramic);
    auto& pano = panoramic.As<CHeaderPano>();
    // 65000 does not fit a signed 16-bit number; read as one it would come back as -536.
    pano.pano = {180, {{1, 65000}, {3, 4}}};
    pano.panoProcess.processingMode = 2;
    pano.equipment.processingCode = 19;
    pano.exposure.doseLength = 4.5F;
    // Makes GetDoseText show the length dose with mGy.mm. With Area, as in the test above, the
    // text ends in mGy.cm2.
    pano.exposure.doseUnit = DoseUnit::Length;
    const NativeImage readPanoramic = WrittenAndRead(panoramic);
    const auto& readPano = readPanoramic.As<CHeaderPano>();
    EXPECT_EQ(readPano.pano.programNumber, 180);
    EXPECT_EQ(readPano.pano.valuePairs, pano.pano.valuePairs);
    EXPECT_EQ(readPano.panoProcess.processingMode, 2);
    EXPECT_EQ(readPano.equipment.processingCode, 19);
    EXPECT_EQ(readPano.exposure.GetDoseText(), "4.50 mGy.mm");

    NativeImage skull = MakeNativeImage(Cephalometric);
    // A reference into the header, so the assignment below changes the image that is written, and
    // the later comparison sees the same values.
    CInfosCeph& ceph = skull.As<CHeaderCeph>().ceph;
    ceph = {{1, 0.5}, {0, 1, 0, 0, 0, 0, 0, -2}, 30, 40, 194, true, true, true, false, -45, false,
            6};
    // DICOM uses the backslash to separate the values of a text element, so one at the very end is
    // easily lost when values are split and joined again.
    skull.header->equipment.moduleVersions = "Unit#1.0#2.0#Driver\\";
    const NativeImage readSkull = WrittenAndRead(skull);
    // Ties the fields into a tuple of references, which is valid only while the image lives. A
    // field that is not listed here is not compared, so a new one has to be added by hand.
    const auto fields = [](const CInfosCeph& c) {
        return std::tie(c.firstValues, c.secondValues, c.centreX, c.centreY, c.unitProgramCode,
                        c.leftSide, c.brightAreaModeSet, c.brightAreaFirstKind, c.primaryAngle,
                        c.rulerFlag, c.lensSide);
    };
    EXPECT_EQ(fields(readSkull.As<CHeaderCeph>().ceph), fields(ceph));
    EXPECT_EQ(readSkull.header->equipment.moduleVersions, "Unit#1.0#2.0#Driver\\");
}

TEST(NativeRoundTrip, SensorPairOfEarlySoftwareBecomesTheWholeRange) {
    // The first pair fixes the element type for the braced ones after it. The versions probe the
    // order used: 6.13 counts as early and 6.5 does not, so the part after the point is not ranked
    // as a whole number, where 13 would come after 5. 64 must not pass for 6.4.
    for (const auto& [version, early] : {std::pair{"6.4.2", true},
                                         {"6.13", true},
                                         {"6.5", false},
                                         {"7.0", false},
                                         {"64", false}}) {
        NativeImage image = MakeNativeImage(Sensor);
        image.header->equipment.modelName = "Quenz NSQ 5827";
        image.header->equipment.softwareVersion = version;
        CInfosNsq& sensor = image.As<CHeaderNsq>().sensor;
        // A pair unlike the whole range, so that the two outcomes can be told apart.
        sensor.SetSensorPair(100, 3000);
        sensor.SetSensorMode(2);
        sensor.SetSensorParameters({1, -2, 3, 4, 5, 6});
        const NativeImage result = WrittenAndRead(image);
        const CInfosNsq& read = result.As<CHeaderNsq>().sensor;
        // 4095 is the top level of the sensor's 12 bits, 2 to the 12th less 1. Mode and parameters
        // must come back unchanged whichever way the version decides.
        EXPECT_EQ(read.GetSensorPair(), (early ? SensorPair{0, 4095} : SensorPair{100, 3000}))
            << version;
        EXPECT_EQ(read.GetSensorMode(), 2);
        EXPECT_EQ(read.GetSensorParameters(), sensor.GetSensorParameters());
    }
}

TEST(NativeRoundTrip, PlatesAndPicturesKeepTheirSettings) {
    NativeImage plate = MakeNativeImage(CRIntraOral);
    plate.As<CHeaderCRIO>().crProcessing = {3, 6};
    plate.As<CHeaderCRIO>().sensor.SetSensorPair(100, 3000);
    const NativeImage readPlate = WrittenAndRead(plate);
    EXPECT_EQ(readPlate.As<CHeaderCRIO>().crProcessing, (SProcessingSettings{3, 6}));
    // This test sets no software version, and the pair comes back as it was given.
    EXPECT_EQ(readPlate.As<CHeaderCRIO>().sensor.GetSensorPair(), (SensorPair{100, 3000}));
    EXPECT_EQ(readPlate.header->inversionMode, 1);
    EXPECT_EQ(readPlate.header->region.kind, RegionKind::Mandible);

    // A scanned image is made here in colour, with 3 samples of 8 bits, so that the colour
    // adjustment and the grey LUT settings are both stored in one file.
    NativeImage scan = MakeNativeImage(Scanned, 8, 3);
    auto& written = scan.As<CHeaderSC>();
    written.scanSource = ScanSource::DigitalCamera;
    written.region.siteKind = SiteKind::IntraOral;
    written.colorAdjustment.Set({1, -2, 3, -4, 5}, {0, 1});
    written.display.colorLUT = 2;
    written.lut.SetParameters({10, -10, 0, true});
    const NativeImage readScan = WrittenAndRead(scan);
    const auto& read = readScan.As<CHeaderSC>();
    EXPECT_EQ(read.scanSource, ScanSource::DigitalCamera);
    EXPECT_EQ(read.region.siteKind, SiteKind::IntraOral);
    EXPECT_EQ(read.colorAdjustment, written.colorAdjustment);
    EXPECT_EQ(read.display.colorLUT, 2);
    EXPECT_EQ(read.lut.GetParameters(), written.lut.GetParameters());
}

// An unprocessed plate is written with a VOI LUT of its depth, which its reader must take.
TEST(NativeRoundTrip, PlateOfFourteenBitsReopensWithItsVoiLut) {
    for (const ImageType type : {CR, CRIntraOral, CRPanoramic, CRCephalometric}) {
        SCOPED_TRACE(static_cast<int>(type));
        NativeImage plate = MakeNativeImage(type, 14);
        plate.As<CHeaderCR>().lut.SetParameters({-20, 30, 40, false});
        // The case holds only for a plate without this flag, so the test stops if the helper ever
        // starts to set it.
        ASSERT_FALSE(plate.As<CHeaderCR>().crFlag);
        const NativeImage read = WrittenAndRead(plate);
        EXPECT_EQ(read.pixels, plate.pixels);
        EXPECT_EQ(read.As<CHeaderCR>().lut.GetParameters(),
                  (CInfosLUTGray::Parameters{-20, 30, 40, false}));
        // Looks into the file itself. The parameters alone could match without the sequence, and
        // then the reader would not have been tested on it.
        EXPECT_TRUE(ReadDataSet(plate.GetPath()).FindElement(tags::kVoiLutSequence));
    }
}

TEST(NativeRoundTrip, CompressionIsKeptWhereDepthAndEncodingAllowIt) {
    using enum CompressionMode;
    // Lossy JPEG in DICOM carries at most 12 bits, so 10 bits stay lossy while 14 and 16 fall back
    // to lossless. Compressed DICOM data is always explicit VR little endian, so a request in one
    // of the other two encodings ends uncompressed.
    const struct {
        int bits;
        std::string_view syntax;
        CompressionMode asked, written;
    } cases[] = {
        {8, kExplicitVrLittleEndian, JpegLossless, JpegLossless},
        {10, kExplicitVrLittleEndian, JpegLossy, JpegLossy},
        {12, kExplicitVrLittleEndian, Jpeg2000Lossless, Jpeg2000Lossless},
        {14, kExplicitVrLittleEndian, JpegLossy, JpegLossless},
        {16, kExplicitVrLittleEndian, JpegLossy, JpegLossless},
        {8, kImplicitVrLittleEndian, JpegLossy, None},
        {12, kExplicitVrBigEndian, Jpeg2000Lossy, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits in " + std::string{c.syntax});
        // Neither 45 nor 31 is a multiple of 8, so the JPEG blocks at the right and lower edges
        // are only partly filled.
        NativeImage image = MakeNativeImage(Panoramic, c.bits, 1, 45, 31);
        image.header->patient.secondPath = WriteEmptyDicomFile(c.syntax);
        image.header->imageInfo.SetCompression(c.asked, "10");
        const NativeImage read = WrittenAndRead(image);
        const CInfosImage& info = read.header->imageInfo;
        EXPECT_EQ(info.GetCompression().mode, c.written);
        // No row expects Jpeg2000Lossy to be written, so one mode is enough here. A row that does
        // must widen this condition.
        const bool lossy = c.written == JpegLossy;
        // Works both ways: lossless and uncompressed files must match exactly, and the lossy one
        // must differ, which proves that it really was compressed with loss.
        EXPECT_EQ(read.pixels != image.pixels, lossy);
        // Loss alters the pixels, and the reader then reports the image as modified although
        // nobody edited the file.
        EXPECT_EQ(read.header->modified, lossy);
        // The ratio that was asked for as 10 comes back with a sign and ten decimals.
        EXPECT_EQ(info.earlierLossyRatio, lossy ? "+10.0000000000" : "");
    }
}

TEST(NativeRoundTrip, LossyOvershootStopsAtTheTopLevel) {
    NativeImage image = MakeNativeImage(ExtraOral, 10, 1, 16, 16);
    ByteWriter edges;
    // Hard steps between 0 and 1023, the top level of 10 bits, make lossy JPEG overshoot. As 16
    // leaves 2 when divided by 7, the stripes shift from row to row and the steps run in both
    // directions.
    for (int i = 0; i < 16 * 16; ++i) edges.Write<uint16_t>(i % 7 < 3 ? 0 : 1023);
    image.pixels = edges.Release();
    image.header->imageInfo.SetCompression(CompressionMode::JpegLossy, {});
    const NativeImage read = WrittenAndRead(image);
    int highest = 0;
    // Each turn takes one 16-bit level, so the 256 pixels use up all 512 bytes.
    for (ByteReader in{read.pixels}; in.Remaining() > 0;)
        highest = std::max<int>(highest, in.Read<uint16_t>());
    // Equality asks for two things: no level above 1023, which 10 bits cannot hold, and at least
    // one pixel that still reaches it.
    EXPECT_EQ(highest, 1023);
}

TEST(NativeRoundTrip, ChangedPixelMarksOnlyRawRadiographsAsModified) {
    // The second value tells whether a changed pixel must be noticed when an image of that type is
    // read.
    for (const auto& [type, checked] :
         {std::pair{Panoramic, true}, {CR, true}, {ExtraOral, false}}) {
        NativeImage image = MakeNativeImage(type);
        ASSERT_EQ(image.Write(), NativeStatus::Ok);
        std::string file = ReadTestFile(image.GetPath());
        // Flips the lowest bit of the first pixel byte. Counting back from the end works only
        // while the pixel data is the last element, uncompressed and without a padding byte, so
        // this image must not ask for compression.
        file[file.size() - image.pixels.size()] ^= 1;
        EXPECT_EQ(ReadNativeImage(WriteTestFile("changed", file), type).header->modified, checked);
    }
}

TEST(NativeRoundTrip, PreviewGivesTheIconOrElseTheImage) {
    NativeImage image = MakeNativeImage(Panoramic);
    image.header->filter.filtered = true;
    image.As<CHeaderDX>().lut.SetParameters({32, 64});
    NativeImage icon = MakeNativeImage(Panoramic, 8, 1, 3, 3);
    // The icon goes to nWriteImage as a header and pixels of its own, with the state that marks a
    // preview.
    icon.header->state = ImageState::Preview;
    ASSERT_EQ(nWriteImage(*image.header, image.pixels, icon.header.get(), icon.pixels),
              NativeStatus::Ok);

    // Read as ExtraOral although a Panoramic was written: the icon and the full image must both be
    // found under this type as well.
    NativeImage read = ReadNativeImage(image.GetPath(), ExtraOral, ImageState::Preview);
    EXPECT_EQ(read.status, NativeStatus::Ok);
    EXPECT_EQ(read.pixels, icon.pixels);
    // The window is one of 12 bits, although the icon has 8.
    EXPECT_EQ(read.As<CHeaderDX>().lut.GetParameters(), (CInfosLUTGray::Parameters{32, 64}));
    EXPECT_EQ(ReadNativeImage(image.GetPath(), ExtraOral).pixels, image.pixels);

    // The file now serves as the template for its own replacement. This write passes no icon, and
    // the one in the template must not be carried over, so the preview falls back to the full
    // image.
    image.header->patient.secondPath = image.GetPath();
    ASSERT_EQ(image.Write(), NativeStatus::Ok);
    read = ReadNativeImage(image.GetPath(), ExtraOral, ImageState::Preview);
    EXPECT_EQ(read.header->state, ImageState::Full);
    EXPECT_EQ(read.pixels, image.pixels);
}

// What this program wrote in implicit VR before it wrote Bits Allocated 8 there: 16, over the
// same packed bytes.
void SayBitsAllocated16(const Path& path) {
    DicomEditor editor{path};
    editor.Number(tags::kBitsAllocated, 16);
    CDicomListNode* icons = editor.DataSet().Find(tags::kIconImageSequence);
    // Ends only this helper, which protects the dereference below; the calling test goes on.
    ASSERT_NE(icons, nullptr);
    // The item is taken by reference so that the change reaches the data set being edited. A cast
    // to the wrong element type throws, so an unexpected layout cannot pass unnoticed.
    CElementSequence& icon = dynamic_cast<CElementSQ&>(*icons->element).GetItems()[0];
    dynamic_cast<CElementUSMultiple&>(*icon.Find(tags::kBitsAllocated)->element)
        .SetValue(uint16_t{16});
}

TEST(NativeRoundTrip, EightBitGreyInImplicitVrReopensInEitherLayout) {
    // 35 pixels here and 9 in the icon are odd byte counts, while DICOM values have even length.
    // The padding byte must not turn up in the pixels read back.
    NativeImage image = MakeNativeImage(Panoramic, 8, 1, 7, 5);
    image.header->patient.secondPath = WriteEmptyDicomFile(kImplicitVrLittleEndian);
    NativeImage icon = MakeNativeImage(Panoramic, 8, 1, 3, 3);
    icon.header->state = ImageState::Preview;
    ASSERT_EQ(nWriteImage(*image.header, image.pixels, icon.header.get(), icon.pixels),
              NativeStatus::Ok);
    // The order matters: both passes use the same file, and the second one changes it for good.
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "Bits Allocated 16" : "Bits Allocated 8");
        if (packed) SayBitsAllocated16(image.GetPath());
        const NativeImage read = ReadNativeImage(image.GetPath(), Panoramic);
        EXPECT_EQ(read.header->bitsPerSample, 8);
        EXPECT_EQ(read.pixels, image.pixels);
        EXPECT_EQ(ReadNativeImage(image.GetPath(), Panoramic, ImageState::Preview).pixels,
                  icon.pixels);
    }
}

TEST(NativeRoundTrip, IconThatCannotBeMadeLeavesTheImageWithoutOne) {
    // The plus sign turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the list needs one common type. The icons spoiled are one of 9 bits and one
    // without any rows.
    for (const auto spoil :
         {+[](CHeader& h) { h.bitsPerSample = 9; }, +[](CHeader& h) { h.height = 0; }}) {
        NativeImage image = MakeNativeImage(Panoramic);
        NativeImage icon = MakeNativeImage(Panoramic, 8, 1, 3, 3);
        icon.header->state = ImageState::Preview;
        // First a write with a good icon, so that the file used as template below really has one.
        ASSERT_EQ(nWriteImage(*image.header, image.pixels, icon.header.get(), icon.pixels),
                  NativeStatus::Ok);

        image.header->patient.secondPath = image.GetPath();
        // Only the icon's header is spoiled. The write must still succeed, drop the icon and not
        // bring back the earlier one from the template.
        spoil(*icon.header);
        ASSERT_EQ(nWriteImage(*image.header, image.pixels, icon.header.get(), icon.pixels),
                  NativeStatus::Ok);
        const NativeImage read = ReadNativeImage(image.GetPath(), Panoramic, ImageState::Preview);
        EXPECT_EQ(read.header->state, ImageState::Full);
        EXPECT_EQ(read.pixels, image.pixels);
    }
}

TEST(NativeRoundTrip, ColourIconComesBackThroughItsPalette) {
    for (const std::string_view syntax : kPlainSyntaxes) {
        NativeImage image = MakeNativeImage(Camera, 8, 3);
        image.header->patient.secondPath = WriteEmptyDicomFile(syntax);
        NativeImage icon = MakeNativeImage(Camera, 8, 3, 81, 61);
        // Paints the whole icon in one colour, which a palette can hold exactly. That is why the
        // check below can ask for equal pixels.
        for (size_t i = 0; i < icon.pixels.size(); ++i)
            icon.pixels[i] = std::array<uint8_t, 3>{200, 90, 30}[i % 3];
        icon.header->state = ImageState::Preview;
        // Loss is asked for in both the icon and the image, yet the icon has to come back exactly.
        icon.header->imageInfo.SetCompression(CompressionMode::JpegLossy, {});
        image.header->imageInfo.SetCompression(CompressionMode::JpegLossy, {});
        ASSERT_EQ(nWriteImage(*image.header, image.pixels, icon.header.get(), icon.pixels),
                  NativeStatus::Ok);
        EXPECT_EQ(ReadNativeImage(image.GetPath(), Camera, ImageState::Preview).pixels, icon.pixels)
            << syntax;
    }
}

TEST(NativeRoundTrip, ProcessedImageLosesThePrivateBlockAndTheTemplatesWindow) {
    NativeImage image = MakeNativeImage(ExtraOral);
    Describe(*image.header);
    ASSERT_EQ(image.Write(), NativeStatus::Ok);
    // Plants a window of 5 and 9 in the file that becomes the template, so that a window wrongly
    // taken over would change the table compared below.
    DicomEditor{image.GetPath()}.Text(tags::kWindowCenter, "5").Text(tags::kWindowWidth, "9");

    image.header->patient.secondPath = image.GetPath();
    // Makes the second write that of a processed image; the first one, without this flag, only
    // supplies the template.
    image.header->filter.filtered = true;
    CInfosLUTGray& lut = image.As<CHeaderDX>().lut;
    lut.SetParameters({0, 0, 50, true});
    const NativeImage read = WrittenAndRead(image);

    // One entry for each of the 4096 levels of 12 bits. Comparing whole tables checks the grey
    // levels that result, whatever parameters the reader has arrived at.
    std::vector<uint16_t> expected(4096);
    std::vector<uint16_t> actual(4096);
    lut.GetTable(expected);
    read.As<CHeaderDX>().lut.GetTable(actual);
    EXPECT_EQ(actual, expected);
    EXPECT_TRUE(read.header->filter.filtered);
    const CInfosDicomList dataSet = ReadDataSet(image.GetPath());
    for (const auto& node : dataSet.GetNodes())
        EXPECT_NE(node.element->GetTag().group, kPrivateGroup);
}

TEST(NativeRoundTrip, LongPathIsUsedWhole) {
    Path folder = TestFolder();
    // Three names of 100 characters exceed the classic Windows limit of 260 for a whole path,
    // while each stays below the usual 255 for a single name.
    for (int i = 0; i < 3; ++i) folder /= std::string(100, static_cast<char>('a' + i));
    create_directories(folder);
    NativeImage image = MakeNativeImage(Panoramic);
    image.header->fullPath = folder / "R12.pano";
    ASSERT_GT(image.GetPath().string().size(), 300U);
    ASSERT_EQ(image.Write(), NativeStatus::Ok);
    // Written a second time so that the long path is also used for reading the template, not just
    // for the target.
    image.header->patient.secondPath = image.GetPath();
    const NativeImage read = WrittenAndRead(image);
    EXPECT_EQ(read.pixels, image.pixels);
    EXPECT_EQ(read.header->fullPath, image.GetPath());
    std::string uid;
    EXPECT_EQ(nReadImageSOPUID(image.GetPath(), uid), NativeStatus::Ok);
    EXPECT_EQ(uid, image.header->imageGroup.sopInstanceUID);
}

TEST(NativeRoundTrip, QueriesDescribeTheFile) {
    NativeImage image = MakeNativeImage(Sensor);
    Describe(*image.header);
    image.header->equipment.modelName = "NSQ 1";
    image.header->fullPath = TestFolder() / "R12A.nsq";
    // Asked for here as Jpeg2000Lossy, while the preview query further down is expected to report
    // JpegLossy.
    image.header->imageInfo.SetCompression(CompressionMode::Jpeg2000Lossy, {});
    ASSERT_EQ(image.Write(), NativeStatus::Ok);

    ImageType type{};
    CAnatTeethList teeth;
    std::string uid;
    EXPECT_EQ(nReadImageType(image.GetPath(), type), NativeStatus::Ok);
    EXPECT_EQ(nReadToothNumbers(image.GetPath(), teeth), NativeStatus::Ok);
    EXPECT_EQ(nReadImageSOPUID(image.GetPath(), uid), NativeStatus::Ok);
    EXPECT_EQ(type, Sensor);
    EXPECT_EQ(teeth, image.header->teeth);
    EXPECT_EQ(uid, image.header->imageGroup.sopInstanceUID);

    // The type given is not the one stored. The family must still come out as intra-oral, since
    // the file names teeth.
    SBasicPreviewInfo preview{.type = ExtraOral};
    EXPECT_EQ(nReadBasicPreviewInformation(image.GetPath(), preview), NativeStatus::Ok);
    EXPECT_EQ((std::array{preview.width, preview.height, preview.samples, preview.bits}),
              (std::array{7, 5, 1, 12}));
    EXPECT_TRUE(preview.dicom && preview.xray && preview.processed && preview.mirrored);
    EXPECT_EQ(preview.family, ImageFamily::IntraOral) << "it names teeth";
    EXPECT_EQ(preview.image.acquisition, kTaken);
    EXPECT_EQ(preview.image.comment, image.header->imageInfo.comment);
    EXPECT_EQ(preview.image.compression.mode, CompressionMode::JpegLossy);
    EXPECT_EQ(preview.referencedSOPInstanceUID + preview.patient.name.given, "1.2.3.4Eva");

    // Bits Stored no longer agrees with the 12 bits of the image, so the part of the query that
    // describes the image fails.
    DicomEditor{image.GetPath()}.Number(tags::kBitsStored, 11);
    // Cleared so that the model name checked next can only come from the second call.
    preview = {};
    EXPECT_EQ(nReadBasicPreviewInformation(image.GetPath(), preview), NativeStatus::ReadError);
    EXPECT_EQ(preview.modelName, "NSQ 1") << "the queries after a failed one still run";
}

// A converter without the dictionary may store the declaration as UN or in another text VR.
TEST(NativeRoundTrip, QueriesTakeTheDeclarationInTheVrsThatTheFullReadTakes) {
    // The DICOM term for UTF-8. The element normally has the VR CS, so the two declarations below
    // store it once as raw bytes in UN and once as text in LO.
    const std::string_view utf8 = "ISO_IR 192";
    const Bytes declared(utf8.begin(), utf8.end());
    // The lambdas capture the two values above by reference, which must therefore outlive the
    // loop.
    const std::function<void(DicomEditor&)> declarations[] = {
        [&](DicomEditor& e) { e.Set<CElementUN>(tags::kSpecificCharacterSet, declared); },
        [&](DicomEditor& e) { e.Set<CElementLOMultiple>(tags::kSpecificCharacterSet, utf8); },
    };
    for (const auto& declare : declarations) {
        NativeImage image = MakeNativeImage(ExtraOral);
        ASSERT_EQ(image.Write(), NativeStatus::Ok);
        {
            // The inner block ends the editor's life before the file is read, just as the unnamed
            // editors elsewhere end with their statement.
            DicomEditor editor{image.GetPath()};
            declare(editor);
            // Stored as UTF-8, where u-umlaut is the two bytes C3 BC, and expected back as the
            // single Latin-1 byte FC. If the declaration were overlooked, two characters would
            // appear in its place.
            editor.Text(tags::kPatientId, "M\xC3\xBCller")
                .Set<CElementLT>(tags::kImageComments, "R\xC3\xB6ntgen");
        }
        const NativeImage read = ReadNativeImage(image.GetPath(), ExtraOral);
        ASSERT_EQ(read.status, NativeStatus::Ok);
        EXPECT_EQ(read.header->patient.patientID, "M\xFCller");
        EXPECT_EQ(read.header->imageInfo.comment, "R\xF6ntgen");

        // The query has to decode the same file exactly as the full read above did.
        SBasicPreviewInfo preview{.type = ExtraOral};
        nReadBasicPreviewInformation(image.GetPath(), preview);
        EXPECT_EQ(preview.patient.patientID, "M\xFCller");
        EXPECT_EQ(preview.image.comment, "R\xF6ntgen");
    }
}

}  // namespace
}  // namespace odentra::test
