/*
 * Each test fills the header of a small picture, has its DICOM data set built, and compares chosen
 * elements with short texts. Such a text is the element's VR, a space and its values joined by
 * backslashes; a dash means that the element is absent, and a VR alone that it is present but
 * empty. Write gives the data set for these comparisons, while Build gives the status that the
 * refusal cases check. Header changes stay in place between two writes of one picture, so a test's
 * second expectations also rest on what it set before the first.
 */
#include <functional>

#include "module_fixture.h"
#include "platform/settings.h"

namespace odentra::test {
namespace {

using namespace tags;
using Private = PrivateElement;

// Replaces the teeth instead of adding to those the header already holds, so a test can call it
// again between two writes. Numbers go in unchecked here: 99 is passed on like a real tooth, and
// the tests rely on that to see how each image type deals with it.
void SetTeeth(CHeader& header, std::initializer_list<std::string_view> numbers) {
    header.teeth.clear();
    for (const std::string_view number : numbers) header.teeth.AddNumber(CAnatToothNumber{number});
}

// The filtered flag decides between two SOP classes for the digital X-ray types: an unfiltered
// sensor image ends in 1.3.1 and a filtered intra-oral one in 1.3. The CR types keep class 1
// either way and differ in their plate type. Filtered images also lose the private creator and the
// pixel sum.
TEST(ModuleWriting, TypeChoosesClassModalityAndOrientation) {
    struct Case {
        ImageType type;
        bool filtered;
        // The SOP class is only the tail of the UID, and modality and orientation lack their VR,
        // which the loop adds. Resolution and plate are complete expectations with VR, because in
        // some rows they must be a dash for an absent element.
        std::string sopClass, modality, orientation, resolution, plate;
    };
    using enum ImageType;
    for (const Case& c : std::initializer_list<Case>{
             {Sensor, false, "1.3.1", "IO", "P\\F", "DS 20", "-"},
             {IntraOral, true, "1.3", "IO", "P\\F", "-", "-"},
             {Panoramic, false, "1.1.1", "PX", "L\\F", "DS 5", "-"},
             {ExtraOral, true, "1.1", "DX", "L\\F", "-", "-"},
             {CR, false, "1", "CR", "L\\F", "-", "-"},
             {CRIntraOral, false, "1", "CR", "L\\F", "-", "SH ZTV IO"},
             {CRPanoramic, true, "1", "CR", "L\\F", "-", "SH ZTV PANO"},
             {CRCephalometric, false, "1", "CR", "L\\F", "-", "SH ZTV CEPH"},
         }) {
        // The rows have no names, so a failure is reported with the numeric value of the image
        // type.
        SCOPED_TRACE(static_cast<int>(c.type));
        Picture picture{c.type};
        picture.header->filter.filtered = c.filtered;
        // One UID is expected twice, in the file meta information and in the data set, as DICOM
        // requires the two to agree. For a panoramic image the tail 1.1.1 gives
        // 1.2.840.10008.5.1.4.1.1.1.1.1.
        const std::string sopClass = "UI 1.2.840.10008.5.1.4.1.1." + c.sopClass;
        ExpectElements(picture.Write(), {{kMediaStorageSopClassUid, sopClass},
                                         {kSopClassUid, sopClass},
                                         {kModality, "CS " + c.modality},
                                         {kPatientOrientation, "CS " + c.orientation},
                                         {kSpatialResolution, c.resolution},
                                         {kPlateType, c.plate},
                                         {Tag{0x0009, kBlock}, c.filtered ? "-" : "LO BELVIX"},
                                         {Private::PixelSum, c.filtered ? "-" : "UL 21"}});
    }
}

// Covers values that are filled in, joined or dropped whatever the image type. A text too long for
// its optional element is left out whole, not cut, and the write still succeeds; an overlong
// patient ID, by contrast, is refused in the last test of this file.
TEST(ModuleWriting, CommonModulesFillGapsAndLeaveOutLongOptionalTexts) {
    Picture picture{ImageType::ExtraOral};
    CHeader& header = *picture.header;
    // The first and third ID are set and the second is not. The expected A\C shows that the unset
    // one leaves no empty value between the others.
    header.patient.otherPatientID1 = "A";
    header.patient.otherPatientID3 = "C";
    // The description has 65 characters where LO allows 64, so the study description must be
    // absent. The station name below is likewise one over the 16 of SH.
    header.patient.exam.Set(
        {.referringPhysician = "Molar^Mia", .description = std::string(65, 'x')});
    header.equipment.creatorName = header.equipment.softwareName = "QZ";
    header.equipment.creatorVersion = header.equipment.softwareVersion = "6, 13";
    header.equipment.stationName = std::string(17, 'x');
    header.imageInfo.earlierLossy = true;
    // A region code takes the place of the orientation that the image type would give: LF is
    // expected here, where the first test has L\F for the same type.
    header.region.regionCode = "LF";
    ExpectElements(picture.Write(), {{kTransferSyntaxUid, "UI 1.2.840.10008.1.2.1"},
                                     {kImplementationClassUid, "UI 1.3.761.4.57.50.6.13.0.0"},
                                     {kImplementationVersionName, "SH QZ_6_13"},
                                     {kSoftwareVersions, "LO QZ 6.13"},
                                     {kPatientName, "PN SAMPLE^JOHN"},
                                     {kPatientSex, "CS O"},
                                     {kOtherPatientIds, "LO A\\C"},
                                     {kReferringPhysicianName, "PN Molar^Mia"},
                                     {kStudyDescription, "-"},
                                     {kStationName, "-"},
                                     {kPatientOrientation, "CS LF"},
                                     {kImageType, "CS ORIGINAL\\PRIMARY\\"},
                                     {kLossyImageCompression, "CS 01"},
                                     {kLossyImageCompressionRatio, "DS 15"},
                                     {kContentDate, "DA 20040506"},
                                     {kContentTime, "TM 070809"}});

    // One given name is enough to keep SAMPLE^JOHN from being written. The family name stays
    // empty, hence the leading caret.
    header.patient.name.given = "Ann";
    // The name alone has 16 characters, just what SH holds, but with _6_13 behind it the version
    // name comes to 21 and is left out.
    header.equipment.creatorName = "A very long name";
    ExpectElements(picture.Write(), {{kPatientName, "PN ^Ann"}, {kImplementationVersionName, "-"}});
}

// The setting is looked up under the modality that the image would get by itself, here DX, and its
// text replaces that modality. A machine-wide text has no effect.
TEST(ModuleWriting, OnlyTheUserOverridesTheModality) {
    // Builds a new picture for each call, after the setting is written, so that every result
    // reflects the settings as they are at that moment.
    const auto modalityWith = [](SettingsPlace place, const std::string& text) {
        WriteSetting(place, "BELVIX\\QZ\\Modality", "DX", text);
        return Describe(Picture{ImageType::Cephalometric}.Write().FindElement(kModality));
    };
    EXPECT_EQ(modalityWith(SettingsPlace::Machine, "OT"), "CS DX");
    EXPECT_EQ(modalityWith(SettingsPlace::User, "CR"), "CS CR");
    // A text of 16 characters is not accepted. The result is DX again, neither the text nor the CR
    // of the call before.
    EXPECT_EQ(modalityWith(SettingsPlace::User, std::string(16, 'X')), "CS DX");
}

// Follows header values through their change of unit, order and range into standard and private
// elements. The private tags are spelled out as 0x12nn, which ties the test to the block reserved
// in group 0009: a creator at (0009,0012) owns the elements 0x1200 to 0x12FF.
TEST(ModuleWriting, SensorImageCarriesExposureDetectorTeethAndSettings) {
    Picture picture{ImageType::Sensor};
    auto& header = picture.As<CHeaderNsq>();
    // The teeth lie on both sides, 13 and 14 on the patient's right and 26 on the left, yet one
    // laterality is expected, R. All three still get an item in the anatomic sequence.
    SetTeeth(header, {"13", "26", "14"});
    // The first two numbers are scaled integers: 7005 becomes 70.05 kV and 750 becomes 7500
    // microamperes, while 125 stays as it is. The dose 12.5 is divided by 100 to 0.125, and it
    // goes to the area dose product because the unit is Area.
    header.exposure = {7005, 750, 125, 12.5F, 0, DoseUnit::Area};
    // The header holds the horizontal size first, DICOM the row spacing, so the pair is written in
    // reverse as 0.25\0.125. The aspect ratio needs integers and has the same order: 2500\1250.
    header.pixelSize = {0.125, 0.25};
    // A DS value may have 16 characters at most, so a third is written with 14 decimals,
    // 0.33333333333333. This pair is reversed too.
    header.measurePixelSize = {0.02, 1.0 / 3};
    header.orientation.mirrored = true;
    header.orientation.rotationAngle = 270;
    // One character too many for SH. Unlike the station name, the detector ID remains in the data
    // set, without a value.
    header.detector.deviceSerialNumber = std::string(17, '1');
    header.filter.SetFilter(3, -4);
    // All four parameters are kept in private elements, 0x1217 to 0x121A. Neither a window nor a
    // VOI LUT may be made from them here, as the header is not marked filtered.
    header.lut.SetParameters({10, -20, 30, true});
    // The four corners are written as eight numbers. The top right one is the second pair, and
    // corners that were not set count as 0\0.
    header.corners.SetTopRight(5, 6);
    header.sensor.SetSensorMode(0x23);
    header.sensor.SetSensorPair(7, 4000);
    header.sensor.SetSensorParameters({1, 2, 3, 4, 5, -6});
    ExpectElements(picture.Write(), {{kKvp, "DS 70.05"},
                                     {kXRayTubeCurrentInuA, "DS 7500"},
                                     {kExposureTime, "IS 125"},
                                     {kImageAndFluoroscopyAreaDoseProduct, "DS 0.12500000"},
                                     {kImagerPixelSpacing, "DS 0.250000\\0.125000"},
                                     {kPixelAspectRatio, "IS 2500\\1250"},
                                     {kFieldOfViewRotation, "DS 270"},
                                     {kFieldOfViewHorizontalFlip, "CS YES"},
                                     {kDetectorId, "SH"},
                                     {kImageLaterality, "CS R"},
                                     {kPatientOrientation, "CS PR\\F"},
                                     {kPrimaryAnatomicStructureSequence, "SQ 3"},
                                     {kPhotometricInterpretation, "CS MONOCHROME1"},
                                     {kPresentationLutShape, "CS INVERSE"},
                                     {kPixelIntensityRelationshipSign, "SS -1"},
                                     {kPixelPaddingValue, "US 0"},
                                     {kWindowCenter, "-"},
                                     {kVoiLutSequence, "-"},
                                     {Tag{0x0009, 0x1201}, "-"},
                                     {Tag{0x0009, 0x1211}, "US 3"},
                                     {Tag{0x0009, 0x1212}, "SL -4"},
                                     {Tag{0x0009, 0x1217}, "SL 10"},
                                     {Tag{0x0009, 0x1218}, "SL -20"},
                                     {Tag{0x0009, 0x1219}, "SL 30"},
                                     {Tag{0x0009, 0x121A}, "CS 01"},
                                     {Tag{0x0009, 0x121B}, "DS 0.33333333333333\\0.02"},
                                     {Tag{0x0009, 0x121C}, "-"},
                                     {Tag{0x0009, 0x121D}, "SL 0\\0\\5\\6\\0\\0\\0\\0"},
                                     {Tag{0x0009, 0x1231}, "US 3"},
                                     {Tag{0x0009, 0x1233}, "US 7"},
                                     {Tag{0x0009, 0x1234}, "US 4000"},
                                     {Tag{0x0009, 0x1236}, "DS 1\\2\\3\\4\\5\\-6"}});

    // Without any settings the optional elements are left out instead of being written as zeros.
    // The first sensor value is the exception: it is present with 0.
    ExpectElements(Picture{ImageType::Sensor}.Write(), {{kKvp, "-"},
                                                        {kPixelAspectRatio, "-"},
                                                        {Private::FilterParameter, "-"},
                                                        {Private::SensorFirstValue, "US 0"},
                                                        {Private::SensorMode, "-"},
                                                        {Private::SensorParameters, "-"}});
}

// Panoramic and cephalometric images each add their own program data to the private block. A
// header must be of the matching class, which As gives access to.
TEST(ModuleWriting, ExtraOralUnitsCarryTheirPrograms) {
    Picture panoramic{ImageType::Panoramic};
    auto& pano = panoramic.As<CHeaderPano>();
    // The pairs are counted, 2, and written flat as 1\2\3\-1. The element is signed with 16 bits,
    // so 65535 comes out as -1.
    pano.pano = {9, {{1, 2}, {3, 65535}}};
    pano.exposure.doseLength = 1.5F;
    // The unit selects the element: with Length the dose of 1.5 goes to a private one, not to the
    // area dose product of the sensor test.
    pano.exposure.doseUnit = DoseUnit::Length;
    pano.panoProcess.modeEnabled = false;
    ExpectElements(panoramic.Write(), {{kPositionerType, "CS PANORAMIC"},
                                       {kPixelSpacing, "DS 0.081890\\0.081890"},
                                       {Tag{0x0009, 0x1221}, "US 9"},
                                       {Tag{0x0009, 0x1223}, "US 2"},
                                       {Tag{0x0009, 0x1224}, "SS 1\\2\\3\\-1"},
                                       {Tag{0x0009, 0x1225}, "US 0"},
                                       {Tag{0x0009, 0x125A}, "FL 1.5"}});

    Picture cephalometric{ImageType::Cephalometric};
    // The pixel spacing of a cephalometric image comes from this second size, again with the
    // vertical value first: 0.5\0.25.
    cephalometric.header->secondPixelSize = {0.25, 0.5};
    // Lists shorter than eight are filled up with zeros, so the single 0.5 is written as eight
    // values and readers can count on a fixed length.
    cephalometric.As<CHeaderCeph>().ceph = {.firstValues = {0.5},
                                            .secondValues = {0, -2},
                                            .centreX = 3,
                                            .centreY = 4,
                                            .unitProgramCode = 1,
                                            .primaryAngle = -90,
                                            .lensSide = 6};
    ExpectElements(cephalometric.Write(), {{kPositionerType, "CS CEPHALOSTAT"},
                                           {kPositionerPrimaryAngle, "DS -90"},
                                           {kPixelSpacing, "DS 0.500000\\0.250000"},
                                           {kContributingEquipmentSequence, "SQ 1"},
                                           {Tag{0x0009, 0x1255}, "FD 0.5\\0\\0\\0\\0\\0\\0\\0"},
                                           {Tag{0x0009, 0x1257}, "FD 0\\-2\\0\\0\\0\\0\\0\\0"},
                                           {Tag{0x0009, 0x1259}, "US 3\\4"},
                                           {Tag{0x0009, 0x125B}, "-"},
                                           {Tag{0x0009, 0x125C}, "CS 01"},
                                           {Tag{0x0009, 0x125D}, "US 6"}});
}

// A plate image may name teeth that do not exist: 99 is dropped and the other two are written. A
// sensor image with such a tooth is refused.
TEST(ModuleWriting, PlateImageKeepsKnownTeethAndNamesItsBodyPart) {
    Picture picture{ImageType::CR};
    auto& header = picture.As<CHeaderCR>();
    SetTeeth(header, {"11", "99", "55"});
    // The pair yields body part and view. 3 and 6 give JAW and LLD; in the second write 25 gives
    // ARM, and -1 stands for no view, which leaves the element present but empty.
    header.crProcessing = {3, 6};
    header.detector.type = DetectorType::Storage;
    ExpectElements(picture.Write(), {{kBodyPartExamined, "CS JAW"},
                                     {kViewPosition, "CS LLD"},
                                     {kPlateType, "SH Quenz IO"},
                                     {kPrimaryAnatomicStructureSequence, "SQ 2"},
                                     {kAnatomicRegionSequence, "-"},
                                     {kVoiLutSequence, "SQ 1"},
                                     {Tag{0x0009, 0x1201}, "CS 00"},
                                     {Tag{0x0009, 0x127A}, "CS STORAGE"}});

    // Eleven valid teeth, one more than are written: the sequence stops at ten items and the image
    // is not refused.
    SetTeeth(header, {"11", "12", "13", "14", "15", "16", "17", "18", "21", "22", "23"});
    header.equipment.manufacturer = "Quenz";
    header.crProcessing = {25, -1};
    header.crFlag = true;
    ExpectElements(picture.Write(), {{kBodyPartExamined, "CS ARM"},
                                     {kViewPosition, "CS"},
                                     {kPlateType, "-"},
                                     {kPrimaryAnatomicStructureSequence, "SQ 10"},
                                     {kVoiLutSequence, "-"}});
}

// Camera pictures take class and modality from the site, scanned ones describe their device from
// the scan source.
TEST(ModuleWriting, PicturesFollowTheirSiteAndSource) {
    Picture camera{ImageType::Camera};
    camera.header->region.laterality = Laterality::Left;
    // The fifth number must arrive in 0x1289 with its sign, and the two flags are written as the
    // texts 00 and 01.
    camera.As<CHeaderVL>().colorAdjustment.Set({1, 2, 3, 4, -5}, {0, 1});
    ExpectElements(camera.Write(), {{kSopClassUid, "UI 1.2.840.10008.5.1.4.1.1.77.1.4"},
                                    {kModality, "CS XC"},
                                    {kLaterality, "CS L"},
                                    {kPatientOrientation, "CS"},
                                    {kPrimaryAnatomicStructureSequence, "SQ 0"},
                                    {Private::RegionSequence, "-"},
                                    {Tag{0x0009, 0x1289}, "SL -5"},
                                    {Tag{0x0009, 0x128A}, "CS 00"},
                                    {Tag{0x0009, 0x128C}, "CS 01"}});
    // The site alone turns the same header from a photographic image, XC, into an endoscopic one,
    // ES. The laterality set above is still Left, but tooth 46 lies in the lower right quadrant
    // and wins, so R is expected.
    camera.header->region.siteKind = SiteKind::IntraOral;
    SetTeeth(*camera.header, {"46"});
    ExpectElements(camera.Write(), {{kSopClassUid, "UI 1.2.840.10008.5.1.4.1.1.77.1.1"},
                                    {kModality, "CS ES"},
                                    {kLaterality, "CS R"},
                                    {Tag{0x0009, 0x1245}, "US 1"}});

    // Processed, it has its private elements but no creator.
    Picture scanned{ImageType::Scanned};
    // The source supplies the conversion type SI and the capture device. A scanned picture has its
    // date as that of the secondary capture, and the acquisition date must be absent.
    scanned.As<CHeaderSC>().scanSource = ScanSource::Twain;
    scanned.header->filter.filtered = true;
    ExpectElements(scanned.Write(), {{kManufacturer, "LO"},
                                     {kDeviceSerialNumber, "-"},
                                     {kConversionType, "CS SI"},
                                     {kSecondaryCaptureDeviceId, "LO Twain"},
                                     {kSecondaryCaptureDeviceManufacturer, "LO Belvix"},
                                     {kImageType, "CS ORIGINAL\\SECONDARY\\"},
                                     {kAcquisitionDate, "-"},
                                     {kDateOfSecondaryCapture, "DA 20040506"},
                                     {Tag{0x0009, kBlock}, "-"},
                                     {Tag{0x0009, 0x1241}, "SQ 0"},
                                     {Tag{0x0009, 0x1243}, "-"},
                                     {Private::Gamma, "-"}});
}

// A filtered image is stored for presentation, with its grey levels described by either a window
// or a table, not both.
TEST(ModuleWriting, PresentationHasAWindowOrAnUprightVoiLut) {
    Picture picture{ImageType::ExtraOral};
    auto& header = picture.As<CHeaderDX>();
    header.filter.filtered = true;
    // For this filtered image an empty pixel size is written as 1.0. In the refusal test the same
    // gap makes an extra-oral header unfit, where nothing marks it as filtered.
    header.pixelSize = {};
    header.lut.SetParameters({64, 64, 0, false});
    ExpectElements(picture.Write(), {{kPresentationIntentType, "CS FOR PRESENTATION"},
                                     {kImagerPixelSpacing, "DS 1.000000\\1.000000"},
                                     {kWindowCenter, "DS 1024"},
                                     {kWindowWidth, "DS 2048"},
                                     {kVoiLutSequence, "-"}});

    std::vector<uint16_t> falling(4096, 0);
    // Levels 0 to 99 map to 4095 and the rest to 0, so the table falls. It is written upright with
    // MONOCHROME1 in exchange: each entry becomes 4095 minus itself, giving 0 up to level 99 and
    // 4095 from level 100.
    std::fill_n(falling.begin(), 100, 4095);
    header.lut.SetTable(falling);
    const CInfosDicomList dataSet = picture.Write();
    ExpectElements(dataSet, {{kWindowCenter, "-"}, {kPhotometricInterpretation, "CS MONOCHROME1"}});
    // Equal entries at both ends are trimmed, since DICOM extends the first and last entry to all
    // levels outside the table. Two entries are left, starting at level 99.
    ExpectElements(FirstItem(dataSet, kVoiLutSequence),
                   {{kLutDescriptor, "US 2\\99\\16"}, {kLutData, "US 0\\4095"}});
}

// A label must survive even if the header's own version cannot express it. The annotations are
// then stored under a version that can, and that version is written next to them.
TEST(ModuleWriting, AnnotationsAreStoredUnderTheVersionThatLabelsThem) {
    Picture picture{ImageType::ExtraOral};
    SDrawingRecord line{.type = DrawingType::Segment, .points = {{0, 0}, {2, 1}}};
    line.label = "Sella";
    picture.header->SetVersion("1.5.0.0");  // Knows no labels.
    picture.header->drawings.SetDrawings({3, 2, {line}});
    CInfosDicomList dataSet = picture.Write();

    const CGeneralImageModuleBelvix module{dataSet, kBlock, false};
    const ByteSpan blob = module.Get<CElementOB>(Private::AnnotationBlob)->GetBytes();
    EXPECT_EQ(module.GetInteger(Private::AnnotationBlobSize), std::ssize(blob));
    CHeader read;
    read.SetVersion(module.GetText(Private::AnnotationVersion));
    ASSERT_TRUE(read.SetAnnotationBlob(blob, 3, 2, true));
    ASSERT_EQ(read.drawings.Records().size(), 1U);
    EXPECT_EQ(read.drawings.Records()[0].label, line.label);
}

// Each case breaks one thing in a header that is otherwise good, so the status can be traced to
// that one change. The text lengths are just over the limit: 65 for an ID of 64, and 10241 for a
// comment of 10240.
TEST(ModuleWriting, UnfitHeadersAreRefused) {
    struct Case {
        const char* name;
        ImageType type;
        // A plain function pointer would not do, because the case of the unknown mode captures the
        // helper below.
        std::function<void(CHeader&)> spoil;
        // Cases that name no status expect BadValue.
        ModuleStatus status = ModuleStatus::BadValue;
    };
    using enum ImageType;
    // Takes a plain number so that a case can ask for a mode the writer does not support, such as
    // 1.
    const auto compress = [](CHeader& h, int mode) {
        h.imageInfo.SetCompression(static_cast<CompressionMode>(mode), "");
    };
    for (const Case& c : std::initializer_list<Case>{
             {"no UID", CR, [](CHeader& h) { h.imageGroup.sopInstanceUID.clear(); }},
             {"long ID", CR, [](CHeader& h) { h.patient.patientID.assign(65, 'x'); }},
             {"long comment", CR, [](CHeader& h) { h.imageInfo.comment.assign(10241, 'x'); }},
             {"no date", CR, [](CHeader& h) { h.imageInfo.acquisition.Clear(); }},
             {"no teeth", IntraOral, [](CHeader& h) { h.teeth.clear(); }},
             {"unknown tooth", Sensor,
              [](CHeader& h) {
                  // One known tooth does not make up for an unknown one.
                  SetTeeth(h, {"11", "99"});
              }},
             {"no pixel size", ExtraOral, [](CHeader& h) { h.pixelSize = {}; }},
             {"no program", Cephalometric,
              [](CHeader& h) { dynamic_cast<CHeaderCeph&>(h).ceph.Reset(); }},
             {"other class", ExtraOral, [](CHeader& h) { h.imageType = Panoramic; }},
             {"no rows", ExtraOral, [](CHeader& h) { h.height = 0; }},
             {"too few pixels", ExtraOral, [](CHeader& h) { h.height = 3; }},
             {"11 bits", ExtraOral, [](CHeader& h) { h.bitsPerSample = 11; }},
             {"32 bits", CR, [](CHeader& h) { h.bitsPerSample = 32; }},
             {"2 samples", Camera, [](CHeader& h) { h.height = 1, h.samplesPerPixel = 2; }},
             {"deep colour", Camera, [](CHeader& h) { h.width = 1, h.samplesPerPixel = 3; }},
             {"unknown mode", CR, [&](CHeader& h) { compress(h, 1); }, ModuleStatus::Unsupported},
             {"no class", CR, [](CHeader& h) { h.imageType = Context; }, ModuleStatus::Unsupported},
         }) {
        // The header's class is fixed here by the type. A case that changes only the type
        // afterwards must be refused, since class and type no longer agree.
        Picture picture{c.type};
        c.spoil(*picture.header);
        EXPECT_EQ(picture.Build().status, c.status) << c.name;
    }

    // The header is left intact from here on, so the refusals come from the arguments: first
    // implicit VR with big-endian order, a pairing that DICOM does not define, then a build
    // without a private block.
    Picture picture{CR};
    EXPECT_EQ(picture.Build({.implicitVr = true, .littleEndian = false}).status,
              ModuleStatus::Unsupported);
    EXPECT_EQ(CDicomIOD(*picture.header, picture.pixels, {}, kNoPrivateBlock, {}).status,
              ModuleStatus::BadValue);
}

}  // namespace
}  // namespace odentra::test
