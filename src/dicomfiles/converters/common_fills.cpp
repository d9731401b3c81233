// The converter's fills of the records that every header has.

#include "dicom/scan_sources.h"
#include "dicom/sop_classes.h"
#include "dicom/tooth_codes.h"
#include "dicomfiles/converters/converter.h"
#include "dicomfiles/converters/stored_values.h"
#include "dicomfiles/native_file_access.h"
#include "platform/message.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace odentra {
namespace {

// Copies what a parsed DICOM file holds in `file_` into the header that `Header()` returns, one
// group of records at a time. The Fill methods choose the modules to read by the image type or by
// what the file contains, and hand shared steps to the Take methods and to the free functions
// here. Standard elements and the program's private ones are both read, the private ones often as
// the fallback. `fullPath` and `state` of the header must be set beforehand, since the patient's
// paths and the compression record are derived from them.
constexpr size_t kMaxContributingItems = 6;
constexpr size_t kMaxModuleVersionsLength = 319;

// A source of a CR type gives an empty result. The last field is true just for the two "for
// presentation" classes.
SourceImage ReadSourceImage(const Item& item) {
    const std::string sopClass = item.Text(tags::kReferencedSopClassUid);
    const ImageType type = GetImageTypeOfSopClass(sopClass);
    if (IsCR(type)) return {};  // a plate is never recorded as the source
    return {
        item.Text(tags::kReferencedSopInstanceUid), type,
        sopClass == kSopClassDxForPresentation || sopClass == kSopClassIntraOralForPresentation};
}

// Each entry is "model#version#version#description\", as the sequence's writer splits it again.
std::string JoinContributingEquipment(std::span<const CElementSequence> items) {
    std::string joined;
    for (const Item item : items.first(std::min(items.size(), kMaxContributingItems))) {
        // An item without versions still gets both version fields, empty: "model###description\".
        // The count of separators must hold for the entry to be split again.
        const std::string versions = item.Text(tags::kSoftwareVersions);
        joined += item.Text(tags::kManufacturerModelName) + '#' +
                  (versions.empty() ? "#" : versions) + '#' +
                  item.Text(tags::kContributionDescription) + '\\';
    }
    // The cut comes after joining and counts characters, not entries, so the last entry may lose
    // its tail and its closing backslash.
    return joined.substr(0, kMaxModuleVersionsLength);
}

void ReadCaptureDevice(const Attributes& module, CHeaderSC& header) {
    module.Take(tags::kSecondaryCaptureDeviceManufacturer, header.equipment.manufacturer);
    module.Take(tags::kSecondaryCaptureDeviceManufacturerModelName, header.equipment.modelName);
    module.Take(tags::kSecondaryCaptureDeviceSoftwareVersions, header.equipment.softwareVersion);
    // Without an identifier the scan source stays as the header has it.
    if (module.HasValue(tags::kSecondaryCaptureDeviceId)) {
        header.scanSource = GetScanSourceOfText(module.Text(tags::kSecondaryCaptureDeviceId));
    }
}

void ReadAcquisitionDevice(const ImageAttributes& file, CEquipment& equipment) {
    const Attributes& module = file.equipment;
    module.Take(tags::kManufacturerModelName, equipment.modelName);
    module.Take(tags::kManufacturer, equipment.manufacturer);
    module.Take(tags::kDeviceSerialNumber, equipment.deviceSerialNumber);
    // The software's name comes from the file meta information; its version, on the next line,
    // comes from the equipment module.
    file.meta.Take(tags::kImplementationVersionName, equipment.softwareName);
    module.Take(tags::kSoftwareVersions, equipment.softwareVersion);
    equipment.calibration.Parse(module.Text(tags::kDateOfLastCalibration),
                                module.Text(tags::kTimeOfLastCalibration));
}

}  // namespace

// Also fills the study, through the call at the end, because the exam record is part of the
// patient.
void CFichierDicomToHeader::FillPatient() {
    const Attributes& module = file_.patient;
    CPatient& patient = Header().patient;
    // A DICOM name can have alphabetic, ideographic and phonetic groups; the first alone reaches
    // the header. Without a name element the header's name is left alone.
    if (const CElementPN* name = module.Name(tags::kPatientName)) {
        patient.SetName(name->GetFirstGroup().GetName());
    }
    patient.SetImageDirectory(Header().fullPath.parent_path());
    patient.SetSecondPath(Header().fullPath);
    module.Take(tags::kPatientId, patient.patientID);
    if (module.HasValue(tags::kPatientSex)) patient.SetSex(module.Text(tags::kPatientSex));
    patient.birthDate.Parse(module.Text(tags::kPatientBirthDate), {});
    // One element with several values feeds three fields, the last argument being the index of the
    // value. A fourth identifier is not read.
    module.Take(tags::kOtherPatientIds, patient.otherPatientID1, 0);
    module.Take(tags::kOtherPatientIds, patient.otherPatientID2, 1);
    module.Take(tags::kOtherPatientIds, patient.otherPatientID3, 2);
    FillStudy();
}

void CFichierDicomToHeader::FillStudy() {
    const Attributes& module = file_.study;
    // Without a study module the exam stays untouched; with one, all its fields are set together.
    if (!module) return;
    Header().patient.exam.Set({.referringPhysician = module.Text(tags::kReferringPhysicianName),
                               .description = module.Text(tags::kStudyDescription),
                               .date = module.Text(tags::kStudyDate),
                               .time = module.Text(tags::kStudyTime),
                               .studyInstanceUID = module.Text(tags::kStudyInstanceUid),
                               .accessionNumber = module.Text(tags::kAccessionNumber),
                               .studyID = module.Text(tags::kStudyId)});
}

// The series fields are set just when the file has a series module; the instance number, instance
// UID and source image are set in either case. The instance UID is that of the file meta
// information.
void CFichierDicomToHeader::FillUIDs() {
    CImageGroup& group = Header().imageGroup;
    if (const Attributes& series = file_.series) {
        group.SetSeriesNumber(series.Text(tags::kSeriesNumber));
        group.SetSeriesInstanceUID(series.Text(tags::kSeriesInstanceUid));
        group.seriesDateTime.Parse(series.Text(tags::kSeriesDate), series.Text(tags::kSeriesTime));
        // An element without a value must not replace the physician with empty text.
        if (series.HasValue(tags::kPerformingPhysicianName)) {
            group.performingPhysician.SetText(series.Text(tags::kPerformingPhysicianName));
        }
    }
    group.SetInstanceNumber(file_.image.Text(tags::kInstanceNumber));
    group.SetSOPInstanceUID(file_.meta.Text(tags::kMediaStorageSopInstanceUid));
    group.SetSourceImage(ReadSourceImage(file_.image.FirstItem(tags::kSourceImageSequence)));
}

void CFichierDicomToHeader::FillEquipment() {
    CEquipment& equipment = Header().equipment;
    // Scanned images describe their device in the secondary capture module, others in the general
    // equipment module. The scan source exists in `CHeaderSC`, so a scanned file needs a header of
    // that type.
    if (IsScanned(file_.type)) {
        ReadCaptureDevice(file_.scEquipment, Header<CHeaderSC>());
    } else {
        ReadAcquisitionDevice(file_, equipment);
    }
    file_.equipment.Take(tags::kInstitutionName, equipment.institutionName);
    file_.equipment.Take(tags::kStationName, equipment.stationName);
    file_.equipment.Take(PrivateElement::EquipmentText1, equipment.privateText1);
    file_.equipment.Take(PrivateElement::EquipmentText2, equipment.privateText2);
    equipment.processingCode = static_cast<uint16_t>(
        ParseLeadingInt(file_.dxImage.Text(tags::kAcquisitionDeviceProcessingCode)));
    if (const auto items = file_.sopCommon.Items(tags::kContributingEquipmentSequence);
        !items.empty()) {
        equipment.SetModuleVersions(JoinContributingEquipment(items));
    }
}

void CFichierDicomToHeader::TakeCommentAndDate() {
    CInfosImage& info = Header().imageInfo;
    auto comment = ElementAs<CElementLT>(file_.image.Find(tags::kImageComments));
    if (comment && comment->HasValue()) {
        // A long text may have been left in the file at parsing, so it is loaded before its value
        // is used. A failure is shown to the user and does not stop the conversion.
        if (!LoadIfDeferred(*comment, file_.path)) {
            ShowMessage("Erreur à l'ouverture du fichier référençant un éléméent LT", "Error");
        }
        info.SetComment(comment->GetValue());
    }

    // Chosen separately for the date and the time, so an acquisition date can be joined with a
    // capture time when the file has no acquisition time.
    const auto either = [this](Tag acquired, Tag captured) {
        return file_.image.Has(acquired) ? file_.image.Text(acquired)
                                         : file_.scImage.Text(captured);
    };
    // Without a date in the file, a new header's "now" would pass for the date of the image.
    info.acquisition.Clear();
    info.acquisition.Parse(either(tags::kAcquisitionDate, tags::kDateOfSecondaryCapture),
                           either(tags::kAcquisitionTime, tags::kTimeOfSecondaryCapture));
}

void CFichierDicomToHeader::FillImageComments() {
    TakeCommentAndDate();
    const bool isIcon = Header().state == ImageState::Preview;
    // A preview counts as uncompressed, whatever the coding of the file's main image.
    const CompressionMode mode = isIcon ? CompressionMode::None : file_.compression;
    std::string ratio;
    // The ratio stays empty text for lossless coding and for visible-light images. Lossy scans get
    // the formatted ratio 0 without a look at the file, and so do other images that record no
    // ratio.
    if (IsLossy(mode) && !IsVisibleLight(file_.type)) {
        ratio = FormatRatio(IsScanned(file_.type) ? 0 : ReadLossyRatio(file_.image).value_or(0));
    }
    Header().imageInfo.SetCompression(mode, ratio);
}

void CFichierDicomToHeader::FillRequestAttributes() {
    // The header has room for one procedure, so later items of the sequence are ignored.
    const Item item = file_.series.FirstItem(tags::kRequestAttributesSequence);
    CMPPS& procedure = Header().procedure;
    item.Take(tags::kRequestedProcedureId, procedure.requestedProcedureID);
    item.Take(tags::kScheduledProcedureStepId, procedure.scheduledStepID);
    item.Take(tags::kScheduledProcedureStepDescription, procedure.scheduledStepDescription);
}

// Takes the first item alone and finds the kind by the code's meaning, not its value. The test for
// an empty span must come before the indexing, which would otherwise be undefined.
void CFichierDicomToHeader::TakeRegionKind(std::span<const CElementSequence> regionItems) {
    CAnatRegion& region = Header().region;
    region.secondValue = 0;
    region.kind = regionItems.empty()
                      ? RegionKind::None
                      : GetAnatomicRegionKind(Item{regionItems[0]}.Text(tags::kCodeMeaning));
}

void CFichierDicomToHeader::FillAnatomicRegion() {
    // Camera images keep their region in a private sequence, all other types in the standard one;
    // both have the same item layout.
    TakeRegionKind(file_.type == ImageType::Camera
                       ? file_.vlImage.Items(PrivateElement::RegionSequence)
                       : file_.anatomy.Items(tags::kAnatomicRegionSequence));
}

void CFichierDicomToHeader::TakeTeeth(std::span<const CElementSequence> toothItems) {
    for (const Item item : toothItems) {
        // A code that the tooth table does not know is skipped, and the remaining items are still
        // read.
        if (const auto tooth = FindToothRow(item.Text(tags::kCodeValue), ToothLookup::Snomed)) {
            Header().teeth.AddNumber(CAnatToothNumber{GetToothNumber(*tooth)});
        }
    }
}

// The other way to name teeth: a jaw, a side and kinds of tooth.
void CFichierDicomToHeader::TakeTeethOfRegion() {
    const Item region = file_.anatomy.FirstItem(tags::kAnatomicRegionSequence);
    const std::string jaw = region.Text(tags::kCodeValue);
    const std::string side = file_.anatomy.Text(tags::kImageLaterality);
    for (const Item modifier : region.Items(tags::kAnatomicRegionModifierSequence)) {
        // One modifier names a kind of tooth and can match several rows. Indexing an empty
        // `std::string` at 0 is defined and gives the null character, so a missing laterality
        // needs no test here.
        for (const int row : FindToothRowsByCodes(modifier.Text(tags::kCodeValue), jaw, side[0])) {
            Header().teeth.AddNumber(CAnatToothNumber{GetToothNumber(ToothMatch{row})});
        }
    }
}

// The order of the tests matters: an intra-oral file with the tooth sequence also passes the
// second test, so the sequence must be looked for first. Files without the intra-oral module use
// the private sequence.
void CFichierDicomToHeader::FillToothNumbers() {
    if (file_.intraOralImage.Has(tags::kPrimaryAnatomicStructureSequence)) {
        TakeTeeth(file_.intraOralImage.Items(tags::kPrimaryAnatomicStructureSequence));
    } else if (file_.intraOralImage) {
        TakeTeethOfRegion();
    } else {
        TakeTeeth(file_.PictureModule().Items(PrivateElement::ToothSequence));
    }
}

void CFichierDicomToHeader::TakeRotation(std::optional<double> degrees) {
    if (!degrees) return;
    const int angle = Saturate<int>(*degrees);
    // Just the three quarter turns are kept: 270 stays 270, while 45, 360 and -90 become 0. No
    // value at all leaves the angle as it was.
    Header().orientation.rotationAngle = angle == 90 || angle == 180 || angle == 270 ? angle : 0;
}

void CFichierDicomToHeader::FillOrientation() {
    const Attributes& detector = file_.detector;
    // A detector module decides alone: if it has no rotation, the private element is not
    // consulted. The flip below differs and does fall back to the private element.
    TakeRotation(detector ? detector.Number(tags::kFieldOfViewRotation)
                          : file_.PictureModule().Number(PrivateElement::Rotation));

    CInfosOrient& orientation = Header().orientation;
    if (detector.HasValue(tags::kFieldOfViewHorizontalFlip)) {
        orientation.mirrored = detector.Text(tags::kFieldOfViewHorizontalFlip) == "YES";
    } else if (file_.image.Has(PrivateElement::Mirrored)) {
        orientation.mirrored = file_.image.IsOn(PrivateElement::Mirrored);
    } else {
        // When the file says nothing of a flip, both `mirrored` and `mirroredChanged` keep their
        // values.
        return;
    }
    // Set even when the file states that the image is not mirrored: it marks that the file gave an
    // answer, not that the answer was yes.
    orientation.mirroredChanged = true;
}

void CFichierDicomToHeader::TakeFilter(const Attributes& module) {
    CInfosFilter& filter = Header().filter;
    // Files of other programs are marked as filtered, and their private filter elements are not
    // read. For the program's own files the mark is cleared first, then the kind and parameter are
    // set, 0 standing for a missing one.
    filter.filtered = file_.foreign;
    if (file_.foreign || !module) return;
    filter.SetFilter(module.Integer(PrivateElement::FilterKind).value_or(0),
                     module.Integer(PrivateElement::FilterParameter).value_or(0));
}

void CFichierDicomToHeader::FillFilter() { TakeFilter(file_.dxImage); }

void CFichierDicomToHeader::FillDrawingStoreVersion() {
    if (file_.image.Has(PrivateElement::AnnotationVersion)) {
        Header().SetVersion(file_.image.Text(PrivateElement::AnnotationVersion));
    }
}

void CFichierDicomToHeader::FillDrawingStore() {
    uint32_t size = 0;
    if (!file_.image.Take(PrivateElement::AnnotationBlobSize, size)) return;
    // The size is recorded before the blob is looked for, so the header keeps it even when the
    // blob is missing or cannot be loaded.
    Header().SetAnnotationBlobSize(size);

    auto element = ElementAs<CElementOB>(file_.image.Find(PrivateElement::AnnotationBlob));
    if (size == 0 || !element || !LoadIfDeferred(*element, file_.path)) return;
    const ByteSpan blob = element->GetBytes();
    // DICOM pads values to an even length, so a blob of 1001 bytes lies in an element of 1002 and
    // the declared size drops the padding. The minimum also covers a declared size beyond the
    // element, for which `first` would be undefined.
    Header().SetAnnotationBlob(blob.first(std::min<size_t>(size, blob.size())),
                               file_.pixel.Integer(tags::kColumns).value_or(0),
                               file_.pixel.Integer(tags::kRows).value_or(0),
                               /*versionCompatible=*/true);
}

void CFichierDicomToHeader::FillPixelChecksum() {
    // The sum is just copied from the file; nothing is computed from the pixels here.
    file_.image.Take(PrivateElement::PixelSum, Header().storedPixelSum);
}

}  // namespace odentra
