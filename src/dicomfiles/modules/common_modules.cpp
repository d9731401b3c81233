/*
 * Moves the data that identifies a file, its study, series and patient between the header and
 * DICOM modules. Each module has one constructor that reads its table from a data set and one that
 * fills the same table from the header. Free functions choose the values that depend on image
 * type, site or compression, such as the SOP class, the transfer syntax and the modality. The file
 * meta information and the SOP common module take their SOP class from the same function, so they
 * agree when given the same header. In the file meta information the order of calls counts,
 * because the group length is measured from what is already there.
 */
#include "dicomfiles/modules/common_modules.h"

#include <algorithm>
#include <array>
#include <string>

#include "dicom/item_builders.h"
#include "dicom/sop_classes.h"
#include "dicom/tooth_codes.h"
#include "dicomfiles/codecs/program_version.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/building/shared_attributes.h"
#include "header/header.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;
using enum Marking;

// Separate from kFileWriter so that reading can check for the transfer syntax between the two
// tables.
constexpr auto kFileFormat = std::to_array<Attribute>({
    {tags::kFileMetaInformationVersion, Vr::OB, Type1, IfNotEmpty, Unmarked},
    {tags::kMediaStorageSopClassUid, Vr::UI, Type1, IfNotEmpty},
    {tags::kMediaStorageSopInstanceUid, Vr::UI, Type1, IfNotEmpty},
    {tags::kTransferSyntaxUid, Vr::UI, Type1, IfNotEmpty},
});

constexpr auto kFileWriter = std::to_array<Attribute>({
    {tags::kImplementationClassUid, Vr::UI, Type1, IfNotEmpty},
    {tags::kImplementationVersionName, Vr::SH, Type3, IfPresent},
    {tags::kFileMetaInformationGroupLength, Vr::UL, Type1, IfNotEmpty},
});

constexpr auto kSopCommon = std::to_array<Attribute>({
    {tags::kSopClassUid, Vr::UI, Type1, IfNotEmpty},
    {tags::kSopInstanceUid, Vr::UI, Type1, IfNotEmpty},
    {tags::kSpecificCharacterSet, Vr::CS, Type1C, IfPresent},
    {tags::kContributingEquipmentSequence, Vr::SQ, Type3, IfPresent},
});

// Stricter than DICOM for the date, which the standard lets be empty: here it is Type 1.
constexpr auto kStudy = std::to_array<Attribute>({
    {tags::kStudyInstanceUid, Vr::UI, Type1, IfNotEmpty},
    {tags::kStudyDate, Vr::DA, Type1, IfNotEmpty},
    {tags::kStudyTime, Vr::TM, Type2, IfPresent},
    {tags::kReferringPhysicianName, Vr::PN, Type2, IfPresent},
    {tags::kStudyId, Vr::SH, Type2, IfPresent},
    {tags::kAccessionNumber, Vr::SH, Type2, IfPresent},
    {tags::kStudyDescription, Vr::LO, Type2, IfPresent},
});

constexpr auto kSeries = std::to_array<Attribute>({
    {tags::kModality, Vr::CS, Type1, IfNotEmpty, Unmarked},
    {tags::kSeriesInstanceUid, Vr::UI, Type1, IfNotEmpty},
    {tags::kSeriesNumber, Vr::IS, Type1, IfNotEmpty},
    {tags::kSeriesDate, Vr::DA, Type1, IfNotEmpty},
    {tags::kSeriesTime, Vr::TM, Type2, IfPresent},
    {tags::kRequestAttributesSequence, Vr::SQ, Type3, IfPresent},
    {tags::kPerformingPhysicianName, Vr::PN, Type2, IfPresent},
    {tags::kPerformingPhysicianIdentificationSequence, Vr::SQ, Type2, IfPresent},
    {tags::kLaterality, Vr::CS, Type2, IfPresent},
});

// Name, birth date and sex are Type 1 here, while DICOM lets them be empty. The writing
// constructor therefore puts in defaults for a missing name or sex.
constexpr auto kPatient = std::to_array<Attribute>({
    {tags::kPatientName, Vr::PN, Type1, IfNotEmpty},
    {tags::kPatientId, Vr::LO, Type2, IfPresent},
    {tags::kPatientBirthDate, Vr::DA, Type1, IfNotEmpty},
    {tags::kPatientSex, Vr::CS, Type1, IfNotEmpty},
    {tags::kOtherPatientIds, Vr::LO, Type3, IfPresent},
});

// The site decides, not the image type. SOP class, modality and laterality all ask this function,
// so a change here moves all three together.
bool IsEndoscopic(const CHeader& header) { return header.region.siteKind == SiteKind::IntraOral; }

void WriteSopClass(ModuleWriter& out, Tag tag, const CHeader& header) {
    const std::string_view uid =
        GetSopClassOfImageType(header.imageType, header.filter.filtered, IsEndoscopic(header));
    // An empty uid means that this image type, filter state and site have no SOP class.
    if (uid.empty()) out.Fail(ModuleStatus::Unsupported);
    out.Text(tag, uid);
}

// Empty when there is none.
std::string_view ChooseTransferSyntax(CompressionMode mode, Encoding encoding) {
    // Compression outranks the encoding, since each compressed syntax already implies explicit VR
    // in little endian. The encoding only counts when the mode is None.
    switch (mode) {
        case CompressionMode::JpegLossy: return kJpegExtended;
        case CompressionMode::JpegLossless: return kJpegLosslessFirstOrder;
        case CompressionMode::Jpeg2000Lossy: return kJpeg2000;
        case CompressionMode::Jpeg2000Lossless: return kJpeg2000Lossless;
        case CompressionMode::None:
            // DICOM has no transfer syntax for implicit VR in big endian, so that pair gives an
            // empty text, and the file meta information then fails as Unsupported.
            if (encoding.implicitVr) return encoding.littleEndian ? kImplicitVrLittleEndian : "";
            return encoding.littleEndian ? kExplicitVrLittleEndian : kExplicitVrBigEndian;
    }
    return {};
}

// Such as "QZ_6_13".
std::string MakeImplementationVersionName(const CEquipment& equipment) {
    // "6, 13" first becomes "6.13" and then "6_13". Normalising has to come first, because only
    // dots are replaced below and a comma would stay in the name.
    std::string version = NormaliseVersion(equipment.creatorVersion);
    std::ranges::replace(version, '.', '_');
    return equipment.creatorName + '_' + version;
}

// The default modality is also the name of the registry value, so "PX" is replaced by whatever is
// stored under PX. An empty answer gives the default back, so a non-empty modality never turns
// into an empty one.
std::string WithUserOverride(std::string_view modality) {
    constexpr size_t kRoom = 16;
    const auto key =
        CRegistryKey::OpenCurrentUser(R"(Software\BELVIX\QZ\Modality)", CRegistryKey::Mode::Read);
    std::string chosen = key.QueryString(modality, modality, kRoom).value;
    return chosen.empty() ? std::string{modality} : chosen;
}

// Empty for a type that cannot be written.
std::string ChooseModality(const CHeader& header) {
    // The order of the tests matters: the narrower ones for intra-oral and panoramic images stand
    // before IsDigitalXRay, which gives "DX" to what is left. Only these three results pass
    // through the user's settings; CR, OT, ES and XC are fixed.
    const ImageType type = header.imageType;
    if (IsCR(type)) return "CR";
    if (IsScanned(type)) return "OT";
    if (IsVisibleLight(type)) return IsEndoscopic(header) ? "ES" : "XC";
    if (IsDigitalIntraOral(type)) return WithUserOverride("IO");
    if (type == ImageType::Panoramic) return WithUserOverride("PX");
    return IsDigitalXRay(type) ? WithUserOverride("DX") : "";
}

// For an endoscopic picture the first tooth goes before the region, even if later teeth lie on the
// other side. A tooth that belongs to both sides leaves the choice to the region. With no side
// from either, the result is empty.
std::string ChoosePictureLaterality(const CHeader& header) {
    if (IsEndoscopic(header) && !header.teeth.empty()) {
        const char side = GetToothSide(header.teeth[0].GetNumber(), ToothLookup::TwoDigit);
        if (side != kBothSides) return {side};
    }
    if (header.region.laterality == Laterality::Right) return {kRightSide};
    if (header.region.laterality == Laterality::Left) return {kLeftSide};
    return {};
}

// An id too long for LO is dropped and not cut, since a shortened id could equal another
// patient's. From "A1", an empty text and an id of 70 characters, only "A1" is left.
std::vector<std::string> ListOtherPatientIds(const CPatient& patient) {
    std::vector ids{patient.otherPatientID1, patient.otherPatientID2, patient.otherPatientID3};
    std::erase_if(ids, [](const std::string& id) { return id.empty() || !FitsIn(Vr::LO, id); });
    return ids;
}

}  // namespace

CFileMetaInformation::CFileMetaInformation(CInfosDicomList& dataSet, bool mark) {
    Read(kFileFormat, dataSet, mark);
    // The transfer syntax says how everything after this group is encoded, so the content is
    // useless without it.
    if (!Has(tags::kTransferSyntaxUid)) Fail(ModuleStatus::BadContent);
    Read(kFileWriter, dataSet, mark);
}

CFileMetaInformation::CFileMetaInformation(const CHeader& header, std::string_view sopInstanceUid,
                                           Encoding encoding) {
    // Unlike the other modules, this one passes no VR choice to its base: `encoding` describes the
    // data set that follows and only helps to choose the syntax.
    constexpr std::array<uint8_t, 2> kVersion{0x00, 0x01};
    ModuleWriter format{*this, kFileFormat};
    format.BytesAsOB(tags::kFileMetaInformationVersion, kVersion);
    WriteSopClass(format, tags::kMediaStorageSopClassUid, header);
    format.RequiredText(tags::kMediaStorageSopInstanceUid, sopInstanceUid);
    const auto syntax = ChooseTransferSyntax(header.imageInfo.GetCompression().mode, encoding);
    if (syntax.empty()) Fail(ModuleStatus::Unsupported);
    format.Text(tags::kTransferSyntaxUid, syntax);

    // The group length must stay the last call, as GetEncodedSize is asked at that moment and
    // would miss any element written later.
    ModuleWriter writer{*this, kFileWriter};
    writer.Text(tags::kImplementationClassUid,
                MakeImplementationClassUID(NormaliseVersion(GetProgramFileVersion())));
    // This name comes from the equipment in the header, while the class UID comes from the
    // program's file version, so the two can show different versions.
    writer.OptionalText(tags::kImplementationVersionName,
                        MakeImplementationVersionName(header.equipment));
    // The data set counts again when it is written, since a template may add to the group.
    writer.Integer(tags::kFileMetaInformationGroupLength, static_cast<int64_t>(GetEncodedSize()));
}

CSOPCommonModule::CSOPCommonModule(CInfosDicomList& dataSet, bool mark) {
    Read(kSopCommon, dataSet, mark);
}

CSOPCommonModule::CSOPCommonModule(const CHeader& header, std::string_view sopInstanceUid,
                                   bool implicitVr)
    : DicomModule{implicitVr} {
    ModuleWriter out{*this, kSopCommon};
    WriteSopClass(out, tags::kSopClassUid, header);
    out.RequiredText(tags::kSopInstanceUid, sopInstanceUid);
    // Declares Latin-1 for the texts of the whole data set, not just for this module.
    out.Text(tags::kSpecificCharacterSet, "ISO_IR 100");
    if (header.imageType == ImageType::Cephalometric) {
        out.Item(tags::kContributingEquipmentSequence,
                 CElementSQContributingEquipment{header, implicitVr});
    }
}

CGeneralStudyModule::CGeneralStudyModule(CInfosDicomList& dataSet, bool mark) {
    Read(kStudy, dataSet, mark);
}

CGeneralStudyModule::CGeneralStudyModule(const CHeader& header, bool implicitVr)
    : DicomModule{implicitVr} {
    const ExamValues exam = header.patient.exam.Get();
    // The header keeps the physician as a single text, and SetText splits it into the components
    // that a PN is written from.
    SPersonName physician;
    physician.SetText(exam.referringPhysician);

    ModuleWriter out{*this, kStudy};
    out.RequiredText(tags::kStudyInstanceUid, exam.studyInstanceUID);
    out.Text(tags::kStudyDate, exam.date);
    out.Text(tags::kStudyTime, exam.time);
    out.Name(tags::kReferringPhysicianName, physician.GetComponents());
    out.Text(tags::kStudyId, exam.studyID);
    out.Text(tags::kAccessionNumber, exam.accessionNumber);
    // A description that does not fit LO is left out whole and not cut.
    if (FitsIn(Vr::LO, exam.description)) out.Text(tags::kStudyDescription, exam.description);
}

CGeneralSeriesModule::CGeneralSeriesModule(CInfosDicomList& dataSet, bool mark) {
    Read(kSeries, dataSet, mark);
}

CGeneralSeriesModule::CGeneralSeriesModule(const CHeader& header, bool implicitVr)
    : DicomModule{implicitVr} {
    const CImageGroup& series = header.imageGroup;
    const CMPPS& procedure = header.procedure;

    ModuleWriter out{*this, kSeries};
    out.RequiredText(tags::kModality, ChooseModality(header));
    out.RequiredText(tags::kSeriesInstanceUid, series.seriesInstanceUID);
    out.Text(tags::kSeriesNumber, series.seriesNumber);
    out.Text(tags::kSeriesDate, series.seriesDateTime.FormatDate());
    out.Text(tags::kSeriesTime, series.seriesDateTime.FormatTime());
    // Both identifiers are needed: a scheduled step without a requested procedure writes no
    // sequence, which Type 3 permits.
    if (!procedure.scheduledStepID.empty() && !procedure.requestedProcedureID.empty()) {
        out.Item(tags::kRequestAttributesSequence,
                 CElementSQRequestAttributes{procedure, implicitVr});
    }
    out.Name(tags::kPerformingPhysicianName, series.performingPhysician.GetComponents());
    // Written without items on purpose: a Type 2 sequence has to be present but may be empty.
    out.Sequence(tags::kPerformingPhysicianIdentificationSequence);
    if (IsVisibleLight(header.imageType)) {
        out.Text(tags::kLaterality, ChoosePictureLaterality(header));
    }
}

CPatientModule::CPatientModule(CInfosDicomList& dataSet, bool mark) {
    Read(kPatient, dataSet, mark);
}

CPatientModule::CPatientModule(const CHeader& header, bool implicitVr) : DicomModule{implicitVr} {
    const CPatient& patient = header.patient;
    // Only a name with nothing in any component counts as missing; a family name alone is written
    // as it is.
    const bool nameless = patient.GetName() == NameComponents{};

    ModuleWriter out{*this, kPatient};
    out.Name(tags::kPatientName, nameless ? NameComponents{"SAMPLE", "JOHN"} : patient.GetName());
    out.Text(tags::kPatientId, patient.patientID);
    out.Text(tags::kPatientBirthDate, patient.birthDate.FormatDate());
    // "O" is the DICOM code for other, and fills the Type 1 row when the header gives no sex.
    out.Text(tags::kPatientSex, patient.sex.empty() ? "O" : patient.sex);
    if (const auto ids = ListOtherPatientIds(patient); !ids.empty()) {
        out.Texts(tags::kOtherPatientIds, ids);
    }
}

}  // namespace odentra
