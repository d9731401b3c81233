// The functions that answer a question about a native file without parsing all of it.

#include "dicom/elements.h"
#include "dicomfiles/native_file_access.h"
#include "header/file_names.h"
#include "header/legacy/basic_preview_info.h"

namespace odentra {
namespace {

// Opens the file and runs the query on it only when the open gives Ok. A failed open is returned
// as it is, so whatever the caller's output held before the call is still there afterwards.
template <class Query>
NativeStatus Ask(const Path& path, const Query& query) {
    return WithoutThrowing(NativeStatus::ReadError, [&] {
        CDicomTypeFile file;
        const NativeStatus status = OpenNativeFile(file, path);
        return status == NativeStatus::Ok ? query(file) : status;
    });
}

NativeStatus OkIf(bool succeeded) { return succeeded ? NativeStatus::Ok : NativeStatus::ReadError; }

// The text of the first of two attributes that the file has; nothing after a read error.
template <class Element>
std::optional<std::string> ReadEither(CDicomTypeFile& file, Tag first, Tag second) {
    auto element = file.ReadElement<Element>(first);
    // NotFound alone leads to the second tag. A first attribute that is present but empty is kept,
    // and a read error on it is not hidden by a good second one.
    if (element.GetStatus() == DicomStatus::NotFound) element = file.ReadElement<Element>(second);
    if (element.GetStatus() == DicomStatus::ReadError) return std::nullopt;
    // When neither attribute is there, the second element's text is returned all the same, so
    // nullopt stands for a read error alone.
    return std::string{element.GetText()};
}

// Stops at the first read error and leaves in place what was set before it. An absent attribute is
// no failure.
bool ReadImageRecord(CDicomTypeFile& file, CInfosImage& image) {
    const auto lossy = file.ReadElement<CElementCSMultiple>(tags::kLossyImageCompression);
    if (lossy.GetStatus() == DicomStatus::ReadError) return false;
    // Without this attribute the compression keeps the value it had. With it, "01" gives JpegLossy
    // and any other text gives None.
    if (lossy.IsOk()) {
        image.SetCompression(
            lossy.GetText() == "01" ? CompressionMode::JpegLossy : CompressionMode::None, {});
    }

    const auto date =
        ReadEither<CElementDAMultiple>(file, tags::kAcquisitionDate, tags::kDateOfSecondaryCapture);
    const auto time =
        ReadEither<CElementTMMultiple>(file, tags::kAcquisitionTime, tags::kTimeOfSecondaryCapture);
    // Checked before Clear, so a read error in either text leaves the earlier acquisition time
    // untouched.
    if (!date || !time) return false;
    image.acquisition.Clear();
    image.acquisition.Parse(*date, *time);

    auto comment = file.ReadElement<CElementLT>(tags::kImageComments);
    // A nonzero offset means that the value was left in the file, so it has to be fetched before
    // GetValue is asked.
    if (comment.GetDeferredOffset() != 0) comment.LoadDeferredValue(file);
    if (!comment.GetValue().empty()) image.SetComment(comment.GetValue());
    return comment.GetStatus() != DicomStatus::ReadError;
}

// Needs the type and the teeth already set in the preview. A nonzero subtype wins over both. With
// subtype 0, a panoramic image with teeth becomes IntraOral, while a scanned picture with the same
// teeth keeps its family.
void ChooseFamily(SBasicPreviewInfo& preview, int privateSubtype) {
    const bool isPicture = IsVisibleLight(preview.type) || preview.type == ImageType::Scanned;
    if (privateSubtype != 0) {
        preview.family = static_cast<ImageFamily>(privateSubtype);
    } else if (!preview.teeth.empty() && !isPicture) {
        preview.family = ImageFamily::IntraOral;
    }
}

// Runs every query, also after one has failed. False when any did.
bool ReadDescription(CDicomTypeFile& file, SBasicPreviewInfo& preview) {
    bool complete = true;
    // Returns this result's own success, not the running one: if the flip fails, `complete` stays
    // false, yet a good colour answer is still stored.
    const auto answered = [&complete](const auto& result) {
        complete = complete && result.IsOk();
        return result.IsOk();
    };
    if (const auto flip = file.ReadFlip(); answered(flip)) preview.mirrored = flip.value;
    if (const auto colour = file.ReadIsColor(); answered(colour)) {
        preview.samples = colour.value ? 3 : 1;
    }
    if (const auto bits = file.ReadBitsStored(); answered(bits)) preview.bits = bits.value;
    if (const auto size = file.ReadImageSize(); answered(size)) {
        preview.height = size.value.rows;
        preview.width = size.value.columns;
    }
    if (const auto subtype = file.ReadPrivateSubtype(); answered(subtype)) {
        ChooseFamily(preview, subtype.value);
    }
    // This value and the patient below are taken without a status, so neither can make the
    // description incomplete.
    preview.image.imageTypeValue4 = file.ReadImageTypeValue4();
    if (const auto source = file.ReadAcquisitionSource(); answered(source)) {
        preview.scanSource = static_cast<ScanSource>(source.value);
    }
    if (const auto uid = file.ReadSOPInstanceUID(); answered(uid)) {
        preview.sopInstanceUID = uid.value;
    }
    if (const auto uid = file.ReadReferencedSOPInstanceUID(); answered(uid)) {
        preview.referencedSOPInstanceUID = uid.value;
    }
    if (const auto model = file.ReadModelName(); answered(model)) preview.modelName = model.value;

    CPatient patient;
    file.ReadPatient(patient);
    preview.SetPatient(patient);
    return complete;
}

}  // namespace

NativeStatus nReadImageType(const Path& path, ImageType& type) {
    // Reset before the open, so a file that cannot be opened leaves Generic and not the caller's
    // old type.
    type = ImageType::Generic;
    return Ask(path, [&](CDicomTypeFile& file) {
        const auto result = file.ReadImageType();
        // Assigned whatever the status is, so the caller gets the result's value with Unsupported
        // too.
        type = result.value;
        return result.status == DicomStatus::Unsupported ? NativeStatus::Unsupported
                                                         : OkIf(result.IsOk());
    });
}

NativeStatus nReadToothNumbers(const Path& path, CAnatTeethList& teeth) {
    return Ask(path, [&](CDicomTypeFile& file) {
        return OkIf(file.ReadToothNumbers(teeth) == DicomStatus::Ok);
    });
}

NativeStatus nReadImageSOPUID(const Path& path, std::string& uid) {
    return Ask(path, [&](CDicomTypeFile& file) {
        const auto result = file.ReadSOPInstanceUID();
        uid = result.value;
        return OkIf(result.IsOk());
    });
}

NativeStatus nReadBasicPreviewInformation(const Path& path, SBasicPreviewInfo& preview) {
    // Both calls come before the open and so take effect even if it fails. ChooseFamily may
    // replace the family later.
    preview.SetFamilyFromType();
    preview.SetXrayFlag();
    return Ask(path, [&](CDicomTypeFile& file) {
        preview.dicom = true;
        preview.processed = IsAVariantFileName(path);
        CAnatTeethList teeth;
        // Teeth come first because ChooseFamily looks at them. Their success is kept aside and
        // joined in last, so that failing to read them does not keep the other values from being
        // read.
        const bool hasTeeth = file.ReadToothNumbers(teeth) == DicomStatus::Ok;
        preview.SetTeeth(teeth);
        // A read error in the image record skips the whole description.
        return OkIf(ReadImageRecord(file, preview.GetImageInfo()) &&
                    ReadDescription(file, preview) && hasTeeth);
    });
}

}  // namespace odentra
