/*
 * Sends image records through the header classes and checks that nothing is lost, exchanged or
 * left over. FullRecord fills the fields that a type carries, with Filler handing out values from
 * one running counter, and ExpectCopiesCarryEveryField loads, copies, saves and compares them.
 * Further tests cover defaults for an empty record, the annotation blob and the pixel sum that
 * reveals changed pixels. The last group derives new images from a header and checks their file
 * names, UIDs and link to the source image.
 */
#include "header/headers.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "header/pixel_sum.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using enum ImageType;
using testing::StartsWith;

// Gives every field a value that no other has.
struct Filler {
    // Shared by all methods and not set back between calls, so a later call goes on where the
    // former stopped. One Filler must therefore serve a whole record.
    int last = 0;

    void Texts(auto&... fields) { ((fields = std::to_string(++last)), ...); }
    // Builds a date in the form YYYYMMDD: a count of 44 gives "19440102".
    void Dates(auto&... fields) { ((fields = std::to_string(1900 + ++last) + "0102"), ...); }
    // The remainder is taken before the sum and keeps the seconds below 60: a count of 50 gives
    // "101050". Two times that are 60 counts apart would be equal.
    void Times(auto&... fields) { ((fields = std::to_string(101000 + ++last % 60)), ...); }
    // The cast lets enumerations and narrow integers take the count too. A bool would become true
    // for any count, so such a field is tested for being carried but not for being mixed up with
    // another.
    template <typename... T>
    void Numbers(T&... fields) {
        ((fields = static_cast<T>(++last)), ...);
    }
};

void FillCommonFields(SMOXImage& r, Filler& fill) {
    fill.Texts(r.patientFamilyName, r.patientMiddleName, r.patientGivenName, r.patientNamePrefix,
               r.patientNameSuffix, r.patientID, r.otherPatientID1, r.otherPatientID2,
               r.otherPatientID3, r.patientSecondPath, r.referringPhysician, r.studyDescription,
               r.studyInstanceUID, r.accessionNumber, r.studyID, r.procedureStepText,
               r.scheduledStepDescription, r.procedureCodes[0].codeMeaning, r.scheduledStepID,
               r.requestedProcedureID, r.seriesNumber, r.seriesInstanceUID, r.sopInstanceUID,
               r.instanceNumber, r.sourceImageUID, r.performingPhysician, r.manufacturer,
               r.modelName, r.deviceSerialNumber, r.softwareName, r.softwareVersion,
               r.institutionName, r.stationName, r.privateText1, r.privateText2, r.departmentName,
               r.moduleVersions, r.creatorName, r.creatorVersion, r.comment, r.compressionRatio,
               r.imageText, r.regionCode);
    fill.Dates(r.patientBirthDate, r.studyDate, r.seriesDate, r.calibrationDate, r.acquisitionDate,
               r.contentDate);
    fill.Times(r.studyTime, r.seriesTime, r.calibrationTime, r.acquisitionTime, r.contentTime);
    fill.Numbers(r.sourceImageType, r.equipmentValue, r.deviceSubType, r.state, r.compressionMode,
                 r.imageFlag, r.pixelSizeX, r.pixelSizeY, r.regionKind, r.regionValue2,
                 r.regionSiteKind, r.regionLaterality, r.orientation.mirrored,
                 r.orientation.orientationAngle, r.orientation.rotationAngle, r.filterEnabled,
                 r.filterKind, r.filterParameter, r.headerVariant, r.annotations.imageWidth,
                 r.annotations.imageHeight);
    // Must equal filterKind, because the comparison in ExpectCopiesCarryEveryField sets the saved
    // field to the saved filterKind first.
    r.appliedFilterKind = r.filterKind;
    r.sourceImageFlag = 1;
    r.patientSex = "F";
    // Loading joins directory and file name to one path, "/patients/7/R1.nsq", and saving has to
    // split it at the same place.
    r.patientDirectory = "/patients/7";
    r.fileName = "R1.nsq";
    r.toothNumbers = {"18", "55"};
    r.corners = {1, 2, 3, 4, 5, 6, 7, 8};
    r.annotations.records.emplace_back().tracingId = 5;
}

void FillXRayFields(SMOXImage& r, Filler& fill) {
    fill.Texts(r.pixelIntensityRelationship, r.detectorManufacturer, r.detectorModel,
               r.detectorSerialNumber);
    fill.Numbers(r.kV100, r.mA100, r.exposureTimeMs, r.exposureDose, r.exposureValue1,
                 r.exposureValue2, r.colorMap, r.measurePixelSizeX, r.measurePixelSizeY,
                 r.lutPrivateValue, r.detectorValue, r.exposureIndicator1, r.exposureIndicator2,
                 r.exposureIndicator3, r.detectorType);
    // The value list stays empty here, while scLut of a scanned image gets three values, so that
    // both forms make the round trip.
    r.lut = {1, 2, 3, true, 256, {}, true, false};
    if (IsCR(r.imageType))
        fill.Numbers(r.crProcessing.first, r.crProcessing.second, r.crProcessedFlag);
}

// A record with a value in every field that the header of its type carries.
SMOXImage FullRecord(ImageType type) {
    SMOXImage r;
    Filler fill;
    r.imageType = type;
    FillCommonFields(r, fill);
    if (IsXRay(type)) {
        FillXRayFields(r, fill);
    } else {
        r.colorAdjustment.Set({1, 2, 3, 4, 5}, {1, 0});
    }
    if (type == Sensor) {
        r.sensorMode = 3;
        r.sensorParameters = {1, 2, 3, 4, 5, 6};
    } else if (type == CRIntraOral) {
        r.crSensorMode = 5;
        r.crSensorPairPresent = true;
    } else if (type == Panoramic) {
        fill.Numbers(r.panoProcessingMode, r.panoProgram);
        r.panoPairs = {{1, 2}, {3, 4}};
    } else if (type == CRPanoramic) {
        fill.Numbers(r.crModeValue);
    } else if (type == Cephalometric) {
        fill.Numbers(r.cephValues1[7], r.cephValues2[0], r.cephShort1, r.cephShort2, r.cephUnitCode,
                     r.cephShort4, r.cephSide);
        r.cephShort3 = 1;
        // Loads as a mode that is set but is not of the first kind, which
        // EasilyConfusedFieldsArriveUnderTheirOwnNames checks.
        r.cephBrightAreaMode = 2;
    } else if (IsScanned(type)) {
        fill.Numbers(r.scanSource, r.scColorLUT);
        r.scLut = {0, 0, 0, false, 3, {9, 8, 7}, false, false};
    }
    return r;
}

// Header is the class that CreateHeader has to choose for the type. The record passes through
// loading, copy construction, assignment and self-assignment before it is saved, so a field
// forgotten in one of these steps shows up as a difference at the end.
template <typename Header>
void ExpectCopiesCarryEveryField(ImageType type) {
    SCOPED_TRACE(static_cast<int>(type));
    const SMOXImage record = FullRecord(type);
    const std::unique_ptr<CHeader> loaded = CreateHeader(type);
    const CHeader& created = *loaded;
    // Compares the dynamic type, as created refers to a polymorphic object. The cast to Header
    // below is valid only if this holds, hence ASSERT, which leaves the function on failure.
    ASSERT_EQ(typeid(created), typeid(Header));
    loaded->LoadFromStructure(record);

    Header header;
    header = Header{static_cast<const Header&>(created)};
    const Header& itself = header;
    // Assigning a header to itself must leave its fields as they are.
    header = itself;

    SMOXImage saved;
    header.SaveToStructure(saved);
    // The record has no pixels, so the saved sum comes to 0.
    EXPECT_EQ(saved.pixelSumPart + saved.pixelSumKey, 0u);
    // These fields are produced by saving and not carried over from the record, so they go back to
    // the zeros the record has. The noise gets no check of its own.
    saved.pixelSumPart = saved.pixelSumKey = saved.pixelSumNoise = 0;
    saved.appliedFilterKind = saved.filterKind;
    // The cast limits the comparison to the SImageMetadata part of the record.
    EXPECT_TRUE(static_cast<const SImageMetadata&>(saved) == record);

    // A reset empties the contents but keeps the type, so the header still fits its class.
    header.Reset();
    EXPECT_EQ(header.imageType, type);
    EXPECT_TRUE(header.patient.patientID.empty() && header.drawings.Records().empty());
}

TEST(Headers, CarryEveryFieldThroughLoadCopyAndSave) {
    ExpectCopiesCarryEveryField<CHeaderNsq>(Sensor);
    ExpectCopiesCarryEveryField<CHeaderKmv>(Camera);
    ExpectCopiesCarryEveryField<CHeaderPano>(Panoramic);
    ExpectCopiesCarryEveryField<CHeaderCeph>(Cephalometric);
    ExpectCopiesCarryEveryField<CHeaderDX>(ExtraOral);
    ExpectCopiesCarryEveryField<CHeaderIO>(IntraOral);
    ExpectCopiesCarryEveryField<CHeaderVL>(VisibleLight);
    ExpectCopiesCarryEveryField<CHeaderSC>(Scanned);
    ExpectCopiesCarryEveryField<CHeaderCR>(CR);
    ExpectCopiesCarryEveryField<CHeaderCRIO>(CRIntraOral);
    ExpectCopiesCarryEveryField<CHeaderCRPano>(CRPanoramic);
    ExpectCopiesCarryEveryField<CHeaderCRCeph>(CRCephalometric);
    // A type without a header class yields a null pointer, which callers of CreateHeader have to
    // expect.
    EXPECT_EQ(CreateHeader(Context), nullptr);
}

// A round trip cannot see two fields that are exchanged both ways.
TEST(Headers, EasilyConfusedFieldsArriveUnderTheirOwnNames) {
    const SMOXImage record = FullRecord(Cephalometric);
    CHeaderCeph header;
    header.LoadFromStructure(record);
    EXPECT_EQ(header.fullPath, "/patients/7/R1.nsq");
    EXPECT_EQ(header.patient.name.given, record.patientGivenName.str());
    EXPECT_EQ(header.pixelSize, (CPixelSize{record.pixelSizeX, record.pixelSizeY}));
    EXPECT_EQ(header.measurePixelSize,
              (CPixelSize{record.measurePixelSizeX, record.measurePixelSizeY}));
    // Stays at its default although two other pixel sizes are filled, so neither of them has
    // landed here.
    EXPECT_EQ(header.secondPixelSize, CPixelSize{});
    EXPECT_EQ(header.equipment.processingCode, record.deviceSubType);
    EXPECT_EQ(header.ceph.centreX, record.cephShort1);
    EXPECT_EQ(header.ceph.primaryAngle, record.cephShort4);
    EXPECT_EQ(header.ceph.lensSide, record.cephSide);
    EXPECT_TRUE(header.ceph.leftSide && !header.ceph.rulerFlag);
    EXPECT_TRUE(header.ceph.brightAreaModeSet && !header.ceph.brightAreaFirstKind);
}

TEST(Headers, EmptyRecordLoadsWhatAFileNeeds) {
    CHeaderDX header;
    header.LoadFromStructure(SMOXImage{});
    EXPECT_EQ(header.patient.sex, "O");
    EXPECT_EQ(header.patient.birthDate.FormatDate(), "");
    // A missing study date is filled in with eight characters, YYYYMMDD, whereas the missing birth
    // date above stays empty.
    EXPECT_EQ(header.patient.exam.Get().date.size(), 8u);
    // New UIDs differ by kind in the last number of their prefix: 1 for the study and 3 for the
    // image.
    EXPECT_THAT(header.patient.exam.Get().studyInstanceUID, StartsWith("1.3.761.4.57.1."));
    EXPECT_THAT(header.imageGroup.sopInstanceUID, StartsWith("1.3.761.4.57.3."));
}

TEST(Headers, AssigningTheBaseResetsTheWholeHeader) {
    CHeaderBase information;
    information.imageType = IntraOral;
    CHeaderPano header;
    header.pano.programNumber = 7;
    // The cast selects the assignment operator of the base. The fields that CHeaderPano adds must
    // still return to their defaults, or the 7 would survive under the new image type.
    static_cast<CHeaderBase&>(header) = information;
    EXPECT_EQ(header.imageType, IntraOral);
    EXPECT_EQ(header.pixelIntensityRelationship, "LIN");
    EXPECT_EQ(header.pano.programNumber, 0);
}

TEST(Headers, AnnotationBlobFollowsTheVersion) {
    CHeader header;
    SDrawingRecord point;
    point.points = {{1, 2}};
    header.drawings.UpdateDrawing(DrawingUpdate::Add, point);
    header.SetVersion("2");
    EXPECT_EQ(header.ComputeAnnotationBlobSize(), 50u);
    header.SetVersionCompatible(false);
    // Computed on a copy, which must therefore bring along the drawings and the compatibility
    // setting as well as the version.
    EXPECT_EQ(CHeader{header}.ComputeAnnotationBlobSize(), 116u);
    header.SetVersion("2,1");
    // Reading back the header's own blob has to replace the records. If it added to them, there
    // would be two points instead of one.
    EXPECT_TRUE(header.SetAnnotationBlob(header.GetAnnotationBlob(), 8, 9, true));
    EXPECT_THAT(header.drawings.Records(), testing::ElementsAre(point));
}

// 300 x 300 pixels of 16 bits, each equal to its row number.
SMOXImage RowNumberImage(ImageType type) {
    SMOXImage record;
    record.imageType = type;
    record.image = std::move(*SImageCreate(300, 300, 1, 16));
    for (uint16_t row = 0; row < 300; ++row) {
        // The product is computed as int, since row is promoted. In 16 bits it would wrap from row
        // 219 on, where 300 * 219 = 65700.
        std::fill_n(record.image.pixels.As<uint16_t>().begin() + 300 * row, 300, row);
    }
    return record;
}

TEST(PixelSum, RowStartsWrapAt16Bits) {
    const SMOXImage record = RowNumberImage(Sensor);
    const ByteSpan pixels = record.image.pixels.As();
    CHeaderBase header;
    header.LoadFromStructure(record);
    // Rows 0 to 218 start where they should and give 300 * 23871 = 7161300. Row 219 starts at
    // 65700 - 65536 = 164, so it adds 136 pixels of 0 and 164 of 1. Rows 219 to 299 give 985284 in
    // this way, which makes 8146584 together.
    EXPECT_EQ(ComputePixelSum(header, pixels), 8146584u);
    // The header describes 300 * 300 * 2 = 180000 bytes. With fewer there is no sum, and 0 says
    // so.
    EXPECT_EQ(ComputePixelSum(header, pixels.first(1000)), 0u);
    EXPECT_EQ(ComputePixelSum(header, {}), 0u);
    header.height = 1;
    // Row 0 holds nothing but zeros, yet the result is 1, because 0 is kept for "no sum".
    EXPECT_EQ(ComputePixelSum(header, pixels), 1u);
    header.bitsPerSample = 11;
    EXPECT_EQ(ComputePixelSum(header, pixels), 0u);
}

TEST(PixelSum, ChangedPixelMarksOnlyRawRadiographs) {
    for (const auto& [type, filtered, marked] : {std::tuple{Sensor, true, true},
                                                 {CR, false, true},
                                                 {CR, true, false},
                                                 {ExtraOral, false, false}}) {
        SMOXImage record = RowNumberImage(type);
        record.filterForPresentation = filtered;
        CHeader header;
        header.LoadFromStructure(record);
        // Stores the sum of the untouched pixels in the record, so the first check below finds it
        // unchanged.
        header.SaveToStructure(record);
        header.VerifyPixelSum(record);
        EXPECT_FALSE(header.modified);
        // Raises the first byte of a pixel that was 0, which is enough to change the sum.
        ++record.image.pixels.data()[0];
        header.VerifyPixelSum(record);
        EXPECT_EQ(header.modified, marked);
    }
}

// Uses CHeaderCR for whichever type is asked for, so the derived images depend on imageType and
// not on the class of the object. The short UID leaves room for a suffix.
CHeaderCR HeaderInTestFolder(ImageType type) {
    CHeaderCR header;
    header.imageType = type;
    header.patient.SetImageDirectory(test::TestFolder());
    header.imageGroup.SetSOPInstanceUID("1.2.3");
    header.imageGroup.SetInstanceNumber("9");
    return header;
}

TEST(DerivedImages, ProcessedCopyGetsANewNameAndIdentity) {
    // Takes number 4 of the T series in the folder, so the next T name is T5, whatever its
    // extension or the case of its letters. The D, P and CR series have no file yet and start at
    // 1.
    test::WriteTestFile("t4.IO", "x");
    for (const auto& [type, newType, name] : {std::tuple{Sensor, IntraOral, "T5.iofp"},
                                              {Camera, VisibleLight, "D1.vl"},
                                              {Panoramic, Panoramic, "P1.dxfp"},
                                              {Cephalometric, ExtraOral, "T5.dxfp"},
                                              {CRPanoramic, CR, "CR1.crfp"}}) {
        CHeaderCR header = HeaderInTestFolder(type);
        const std::string oldSeries = header.imageGroup.seriesInstanceUID;
        header.MakeProcessedCopy();
        const CImageGroup first = header.imageGroup;
        EXPECT_EQ(header.imageType, newType);
        EXPECT_EQ(header.fullPath, test::TestFolder() / name);
        EXPECT_NE(first.seriesInstanceUID, oldSeries);

        // The second copy stays in the series that the first one opened. Its source remains the
        // original image, not the first copy, and its UID is again derived from "1.2.3".
        header.MakeProcessedCopy();
        EXPECT_EQ(header.imageGroup.sourceImage, (SourceImage{"1.2.3", type}));
        EXPECT_EQ(header.imageGroup.seriesInstanceUID, first.seriesInstanceUID);
        EXPECT_NE(header.imageGroup.sopInstanceUID, first.sopInstanceUID);
        EXPECT_THAT(header.imageGroup.sopInstanceUID, StartsWith("1.2.3."));
    }
}

TEST(DerivedImages, UidThatCannotBeDerivedIsMadeAnew) {
    for (const bool filteredWithoutSource : {false, true}) {
        CHeaderCR header = HeaderInTestFolder(Sensor);
        // A DICOM UID may have 64 characters at most, so 60 leave too little room for the suffix,
        // and a UID with the usual image prefix takes its place. The instance number then starts
        // again at 1.
        header.imageGroup.SetSOPInstanceUID(std::string(60, '1'));
        header.filter.filtered = filteredWithoutSource;
        header.MakeProcessedCopy();
        EXPECT_THAT(header.imageGroup.sopInstanceUID, StartsWith("1.3.761.4.57.3."));
        EXPECT_EQ(header.imageGroup.instanceNumber, "1");
    }
}

TEST(DerivedImages, CopyKeepsItsKindAndConversionMakesAPlainRadiograph) {
    CHeaderCR header = HeaderInTestFolder(CRIntraOral);
    header.fullPath = test::WriteTestFile("ci3.CRIO", "x");
    header.MakeCopy();
    EXPECT_EQ(header.fullPath.filename(), "CI4.CRIO");

    // Taken before the conversion, which gives the header a new identity and names this copy as
    // its source.
    const std::string copyUID = header.imageGroup.sopInstanceUID;
    header.filter.filtered = true;
    header.ConvertToDX(false);
    EXPECT_EQ(header.fullPath.filename(), "T1.io");
    EXPECT_EQ(header.imageGroup.sourceImage, (SourceImage{copyUID, CRIntraOral, true}));
    // The result starts as an unfiltered image, while the expected source entry above has true as
    // its last member.
    EXPECT_FALSE(header.filter.filtered);
}

}  // namespace
}  // namespace odentra
