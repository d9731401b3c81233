/*
 * Checks the answers that CDicomTypeFile gives straight from a file, without a full parse by the
 * caller. Each test joins encoded elements into a data set, has WholeFile turn it into a complete
 * file, opens that through OpenBytes and compares values and statuses. The Queries suite repeats
 * its test in the encodings of EveryEncoding, while the plain tests stay with explicit bytes
 * unless a case names another builder. Whether private elements count depends on the creator
 * elements that Creators adds, so tests put these in or leave them out on purpose.
 */
#include "dicom/sop_classes.h"
#include "dicom_fixture.h"
#include "header/headers.h"

namespace odentra::test {
namespace {

using Queries = InEveryEncoding;
INSTANTIATE_TEST_SUITE_P(, Queries, EveryEncoding(), EncodingName);

constexpr const DicomBytes& x = kExplicitBytes;
// The common start of the storage class UIDs. The image type table below holds just the rest, so
// "1.1" there stands for 1.2.840.10008.5.1.4.1.1.1.1.
const std::string kStorage = "1.2.840.10008.5.1.4.1.1.";

std::string Creators(const DicomBytes& b) {
    // A creator at (0009,00nn) claims the elements nn00 to nnFF of its group. Block 0x11 is
    // claimed here with an empty name, so a search that stops at the first creator element would
    // miss the block wanted, 0x12.
    return b.Text({9, 0x11}, "LO", "") + b.Text({9, 0x12}, "LO", "BELVIX");
}

TEST_P(Queries, ReadThePlainAttributes) {
    // The item carries a patient ID of its own. The query for the patient must return the "P17" of
    // the top level and not this one, whereas the referenced UID exists only in here and has to be
    // found inside the sequence.
    const std::string source = b.Text(tags::kReferencedSopInstanceUid, "UI", "1.2.4") +
                               b.Text(tags::kPatientId, "LO", "nested");
    CDicomTypeFile file = OpenBytes(b.WholeFile(
        b.Text(tags::kImageType, "CS", "A\\B\\\\FOURTH\\E") +
        b.Text(tags::kSopInstanceUid, "UI", "1.2.3") +
        b.Element(tags::kSourceImageSequence, "SQ", b.Item(source)) + Creators(b) +
        b.Text(tags::kPatientName, "PN", "DOE^JANE^Q^DR^JR") +
        b.Text(tags::kPatientId, "LO", "P17") + b.Text(tags::kPatientBirthDate, "DA", "19700203") +
        b.Text(tags::kPatientSex, "CS", "F") +
        b.Text(tags::kSecondaryCaptureDeviceId, "LO", "FILE import") +
        b.Text(tags::kFieldOfViewHorizontalFlip, "CS", "YES") + b.Us(tags::kBitsStored, 12)));

    // Backslashes separate the values, and the empty third one still counts: A, B, nothing,
    // FOURTH, E.
    EXPECT_EQ(file.ReadImageTypeValue4(), "FOURTH");
    EXPECT_EQ(file.ReadSOPInstanceUID().value, "1.2.3");
    EXPECT_EQ(file.ReadReferencedSOPInstanceUID().value, "1.2.4");
    // The result is the block number, the low byte of the creator's element number, and not a full
    // element number.
    EXPECT_EQ(file.FindPrivateBlock(), 0x12);
    EXPECT_EQ(file.ReadAcquisitionSource().value, ScanSource::FileImport);
    EXPECT_TRUE(file.ReadFlip().value);
    EXPECT_EQ(file.ReadBitsStored().value, 12);

    CPatient patient;
    file.ReadPatient(patient);
    EXPECT_EQ(patient.GetName(), (NameComponents{"DOE", "JANE", "Q", "DR", "JR"}));
    EXPECT_EQ(patient.patientID, "P17");
    EXPECT_EQ(patient.birthDate, (CInfosDateTime{1970, 2, 3}));
    EXPECT_EQ(patient.sex, "F");
}

TEST(Query, OnlyRequiredAttributesFailWhenAbsent) {
    // The name is present but empty, which the last check needs; every other attribute asked for
    // is absent. Rows, samples and the instance UID then report NotFound, while the optional ones
    // report success.
    CDicomTypeFile file = OpenBytes(x.WholeFile(x.Text(tags::kPatientName, "PN", "")));
    EXPECT_EQ(file.ReadImageSize().status, DicomStatus::NotFound);
    EXPECT_EQ(file.ReadIsColor().status, DicomStatus::NotFound);
    EXPECT_EQ(file.ReadSOPInstanceUID().status, DicomStatus::NotFound);
    EXPECT_EQ(file.ReadImageType().status, DicomStatus::Unsupported);
    EXPECT_TRUE(file.ReadModelName().IsOk());
    EXPECT_TRUE(file.ReadFlip().IsOk());
    EXPECT_TRUE(file.ReadAcquisitionSource().IsOk());
    EXPECT_EQ(file.ReadImageTypeValue4(), "");
    EXPECT_FALSE(file.CheckSOPClass(ImageType::Generic));

    CPatient patient;
    // An empty name in the file must leave a name that the patient already has.
    patient.SetName({"KEPT"});
    file.ReadPatient(patient);
    EXPECT_EQ(patient.GetName().family, "KEPT");
}

TEST(Query, PatientNameIsItsFirstGroupInTheFilesSet) {
    const struct {
        const char* set;
        std::string name;
        NameComponents expected;
    } cases[]{
        {"ISO_IR 192", "=\xE5\xB1\xB1\xE7\x94\xB0^\xE5\xA4\xAA\xE9\x83\x8E", {"??", "??"}},
        {"ISO_IR 101", "Dvo\xF8\xE1k^Anton\xEDn", {"Dvo?\xE1k", "Anton\xEDn"}},
        {"\\ISO 2022 IR 87", "Yamada^Tarou=\x1B$B;3ED\x1B(B^\x1B$BB@O:\x1B(B", {"Yamada", "Tarou"}},
    };
    for (const auto& [set, name, expected] : cases) {
        SCOPED_TRACE(set);
        CDicomTypeFile file = OpenBytes(x.WholeFile(x.Text(tags::kSpecificCharacterSet, "CS", set) +
                                                    x.Text(tags::kPatientName, "PN", name)));
        CPatient patient;
        file.ReadPatient(patient);
        EXPECT_EQ(patient.GetName(), expected);
    }
}

// A converter without the dictionary may store the declaration in another VR; the queries take it
// as the data set reader does, and a VR that holds no text declares nothing.
TEST(Query, TheDeclarationCountsInEveryTextVr) {
    // The letter is stored as the two bytes C3 BC. Decoded as UTF-8 it becomes the single byte FC;
    // with no declaration in force both bytes come through as they are.
    const NameComponents inUtf8{"M\xFCller", "J\xFCrgen"};
    const NameComponents asStored{"M\xC3\xBCller", "J\xC3\xBCrgen"};
    const struct {
        const DicomBytes& b;
        const char* vr;
        bool declares;
    } cases[]{
        {x, "CS", true},
        {x, "UN", true},
        {x, "LO", true},
        {x, "SH", true},
        {x, "OB", false},
        {kBigEndianBytes, "UN", true},
        {kImplicitBytes, "", true},
    };
    for (const auto& [b, vr, declares] : cases) {
        // EncodingName serves as a gtest name generator and so takes a parameter info, built here
        // around the builder with a dummy index.
        SCOPED_TRACE(std::string{vr} + " " + EncodingName({b, 0}));
        const std::string bytes =
            b.WholeFile(b.Text(tags::kSpecificCharacterSet, vr, "ISO_IR 192") +
                        b.Text(tags::kManufacturerModelName, "LO", "R\xC3\xB6ntgen 2") +
                        b.Text(tags::kPatientName, "PN", "M\xC3\xBCller^J\xC3\xBCrgen"));
        const NameComponents& expected = declares ? inUtf8 : asStored;
        CDicomTypeFile file = OpenBytes(bytes);
        CPatient patient;
        file.ReadPatient(patient);
        EXPECT_EQ(patient.GetName(), expected);
        EXPECT_EQ(file.ReadModelName().value, declares ? "R\xF6ntgen 2" : "R\xC3\xB6ntgen 2");

        // The full parser reads the same bytes, so that a query and a parsed element cannot
        // disagree about the name.
        const CInfosDicomList set = Parse(bytes);
        EXPECT_EQ(set.FindAs<CElementPNMultiple>(tags::kPatientName)->GetAt()->GetName(), expected);
    }
}

// An item's own set holds for that item alone; the top level here declares none.
TEST(Query, TheTopLevelIsNotReadInTheSetOfAnItem) {
    const std::string item =
        x.Text(tags::kSpecificCharacterSet, "CS", "ISO_IR 192") +
        x.Text(tags::kScheduledProcedureStepDescription, "LO", "R\xC3\xB6ntgen");
    // The byte FC never occurs in valid UTF-8, so a name decoded in the item's set would be
    // spoilt.
    CDicomTypeFile file =
        OpenBytes(x.WholeFile(x.Text(tags::kPatientName, "PN", "M\xFCller^J\xFCrgen") +
                              x.Element(tags::kRequestAttributesSequence, "SQ", x.Item(item))));
    CPatient patient;
    file.ReadPatient(patient);
    EXPECT_EQ(patient.GetName(), (NameComponents{"M\xFCller", "J\xFCrgen"}));
}

TEST(Query, DepthAndColour) {
    // Takes the raw value rather than a number, so that an element of length zero can be tested
    // too.
    const auto depthStatus = [](const std::string& value) {
        return OpenBytes(x.WholeFile(x.Element(tags::kBitsStored, "US", value)))
            .ReadBitsStored()
            .status;
    };
    EXPECT_EQ(depthStatus(x.Words({11})), DicomStatus::Unsupported);
    // An element that is present without a value is told apart from a depth that is not supported.
    EXPECT_EQ(depthStatus(""), DicomStatus::EmptyValue);

    const auto isColor = [](uint16_t samples, const char* kind) {
        return OpenBytes(x.WholeFile(x.Us(tags::kSamplesPerPixel, samples) +
                                     x.Text(tags::kPhotometricInterpretation, "CS", kind)))
            .ReadIsColor()
            .value;
    };
    // Three samples are enough for colour, whatever the kind says; with one sample the palette
    // kind decides.
    EXPECT_TRUE(isColor(3, "MONOCHROME2"));
    EXPECT_TRUE(isColor(1, "PALETTE COLOR"));
    EXPECT_FALSE(isColor(1, "MONOCHROME2"));
}

TEST(Query, PrivateElementsCountOnlyInOurBlock) {
    const std::string elements = x.Text({9, 0x1201}, "CS", "01") + x.Us({9, 0x1245}, 6);
    CDicomTypeFile ours = OpenBytes(x.WholeFile(Creators(x) + elements));
    EXPECT_TRUE(ours.ReadFlip().value);
    EXPECT_EQ(ours.ReadPrivateSubtype().value, 6);

    // The public attribute outranks the private flag, which still says "01" here.
    const std::string notFlipped = x.Text(tags::kFieldOfViewHorizontalFlip, "CS", "NO");
    EXPECT_FALSE(OpenBytes(x.WholeFile(Creators(x) + elements + notFlipped)).ReadFlip().value);

    // No creator is present. The first two elements lie where the flag and the subtype would be
    // looked up if a missing block were taken as block 0, and the others lie in block 0x12, which
    // nobody has claimed.
    CDicomTypeFile foreign =
        OpenBytes(x.WholeFile(x.Text({9, 0x0001}, "CS", "01") + x.Us({9, 0x0045}, 6) + elements));
    EXPECT_FALSE(foreign.ReadFlip().value);
    EXPECT_EQ(foreign.ReadPrivateSubtype().value, 0);
}

TEST(Query, ImageTypeFollowsClassDeviceAndMaker) {
    // The same class and device can give different types: "ZTV PANO" under class "1" is 15 with
    // our creators and 13 without them. Type 0 marks a combination that must be refused.
    const struct {
        const char* sopClass;
        const char* device;
        bool ours;
        int type;
    } cases[]{
        {"1.1.1", "Quenz 6481 Ceph", false, 6},
        {"1.1.1", "OP200D", false, 3},
        {"1.1.1", "NSQ 2", true, 7},
        {"1.1.1", "", true, 7},
        {"1.1", "OP200D", true, 7},
        {"1.3.1", "NSQ 9 HR", false, 1},
        {"1.3", "NSQ 9 HR", true, 8},
        {"77.1.4", "KMV", true, 2},
        {"77.1.1", "KMV", false, 9},
        {"1", "ZTV PANO", true, 15},
        {"1", "Quenz IO", true, 14},
        {"1", "ZTV CEPH", true, 16},
        {"1", "ZTV PANO", false, 13},
        {"7", "KMV", true, 10},
        {"2", "OP200D", true, 0},
    };
    for (const auto& [sopClass, device, ours, type] : cases) {
        const std::string uid = kStorage + sopClass;
        const bool isPlate = uid == kSopClassCr;
        // For the plate class the device text goes into the plate type instead of the model name.
        // These belong to groups 0018 and 0008, so each has its own place around the group 9
        // creators to keep the tags ascending.
        CDicomTypeFile file = OpenBytes(x.WholeFile(
            x.Text(tags::kMediaStorageSopClassUid, "UI", uid) +
            x.Text(tags::kSopClassUid, "UI", uid) +
            (isPlate ? "" : x.Text(tags::kManufacturerModelName, "LO", device)) +
            (ours ? Creators(x) : "") + (isPlate ? x.Text(tags::kPlateType, "SH", device) : "")));
        SCOPED_TRACE(uid + " " + device);
        const auto result = file.ReadImageType();
        EXPECT_EQ(static_cast<int>(result.value), type);
        EXPECT_EQ(result.status, type == 0 ? DicomStatus::Unsupported : DicomStatus::Ok);
        EXPECT_EQ(file.CheckSOPClass(result.value), type != 0);
        EXPECT_EQ(file.CheckSOPClass(ImageType::Scanned4), type == 10);
    }
}

TEST(Query, TeethComeFromTheFirstSequenceThatNamesThem) {
    const auto code = [](const char* value) { return x.Text(tags::kCodeValue, "SH", value); };
    // Gives the numbers in list order, each followed by a space, or "error". The s suffix is
    // needed because both returns must have the same type.
    const auto teethOf = [](const std::string& dataSet) {
        CAnatTeethList teeth;
        if (OpenBytes(x.WholeFile(dataSet)).ReadToothNumbers(teeth) != DicomStatus::Ok)
            return "error"s;
        std::string numbers;
        for (const CAnatToothNumber& tooth : teeth) numbers += tooth.GetNumber() + " ";
        return numbers;
    };
    const auto region = [](const std::string& item) {
        return x.Element(tags::kAnatomicRegionSequence, "SQ", x.Item(item));
    };
    // The empty item and the code T-99 name no tooth and must be passed over without ending the
    // search, so two numbers remain of four items.
    const std::string structures = x.Delimited(
        tags::kPrimaryAnatomicStructureSequence, "SQ",
        x.Item(code("T-54280")) + x.Item("") + x.Item(code("T-99")) + x.Item(code("T-54610")));
    const std::string molars =
        x.Element(tags::kAnatomicRegionModifierSequence, "SQ", x.Item(code("T-5100A")));
    const std::string ours = Creators(x) + x.Element({9, 0x1243}, "SQ", x.Item(code("T-54520")));
    const std::string left = x.Text(tags::kImageLaterality, "CS", "L");

    // The sources are tried in turn. The primary structures win over the rest; without them the
    // region with its modifier and the side gives 26 and 36. With no side that region yields
    // nothing, yet the private sequence is not asked. It answers only when the modifier is
    // missing.
    EXPECT_EQ(teethOf(region(code("T-D1213") + molars) + structures + ours + left), "11 51 ");
    EXPECT_EQ(teethOf(region(code("T-D1213") + molars) + ours + left), "26 36 ");
    EXPECT_EQ(teethOf(region(code("T-D1213") + molars) + ours), "");
    EXPECT_EQ(teethOf(region(code("T-D1213")) + ours + left), "48 ");
    EXPECT_EQ(teethOf(region(molars) + left), "error");
    // The last 8 bytes are the sequence delimiter, so the sequence never ends.
    EXPECT_EQ(teethOf(structures.substr(0, structures.size() - 8)), "error");
}

}  // namespace
}  // namespace odentra::test
