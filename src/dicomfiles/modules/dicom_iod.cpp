/*
 * Builds one image object either from a parsed data set or from a header with its pixels, and
 * copies the finished object's elements into a data set. Both constructors run a chain of steps
 * that share `status`: the first failure is kept there, and the entities after it are not built.
 * Reading settles `presentationOrForeign` in two stages, because some types say in their series or
 * SOP class which image modules apply. Writing takes that flag from the header and may change both
 * the pixels and the header before the image entity is made.
 */
#include "dicomfiles/modules/dicom_iod.h"

#include <optional>

#include "dicom/data_set.h"
#include "dicom/sop_classes.h"
#include "dicomfiles/modules/building/build_step.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "header/header.h"
#include "header/pixel_sum.h"

namespace odentra {
namespace {

// The types whose files say themselves whether they are for presentation, whoever wrote them.
bool StatesItsIntent(ImageType type) {
    return type == ImageType::ExtraOral || type == ImageType::IntraOral;
}

// Whether `text` is the one for presentation; nothing when it is neither.
std::optional<bool> MatchIntent(std::string_view text, std::string_view forPresentation,
                                std::string_view forProcessing) {
    // An unknown text must stay distinct from "for processing", since the caller turns it into a
    // failure rather than into false.
    if (text != forPresentation && text != forProcessing) return std::nullopt;
    return text == forPresentation;
}

// Sets the flag from Presentation Intent Type or, without that, from the SOP class.
ModuleStatus ReadIntent(CDicomIOD& iod) {
    // Needs a series built with its DX module, so the constructor calls this only once every
    // earlier step has succeeded.
    const CDXSeriesModule& series = *iod.series->dxSeries;
    const bool stated = series.Has(tags::kPresentationIntentType);
    // A stated intent decides alone: when its text is unknown, the SOP class is not tried instead.
    const auto intent = stated ? MatchIntent(series.GetText(tags::kPresentationIntentType),
                                             kForPresentation, kForProcessing)
                               : MatchIntent(iod.fileMeta->GetText(tags::kMediaStorageSopClassUid),
                                             GetSopClassOfImageType(iod.imageType, true, false),
                                             GetSopClassOfImageType(iod.imageType, false, false));
    // The two failures act differently in the constructor: `BadContent` stops the reading before
    // the image, while `Unsupported` is held back until the end. Either way the flag keeps its
    // earlier value.
    if (!intent) return stated ? ModuleStatus::BadContent : ModuleStatus::Unsupported;
    iod.presentationOrForeign = *intent;
    return ModuleStatus::Ok;
}

// Only visible-light and scanned images may hold colour; RGB or ARGB pixels under any other type
// mean that the content contradicts the type.
bool IsColourInGreyType(ImageType type, Photometric kind) {
    if (IsVisibleLight(type) || type == ImageType::Scanned) return false;
    return kind == Photometric::Rgb || kind == Photometric::Argb;
}

// Computed radiographs qualify only while unfiltered, and a preview never does, even if it was
// modified.
bool NeedsModifiedMark(const CHeader& header) {
    if (!header.modified || header.state == ImageState::Preview) return false;
    const ImageType type = header.imageType;
    return type == ImageType::Sensor || type == ImageType::Panoramic ||
           type == ImageType::Cephalometric || (IsCR(type) && !header.filter.filtered);
}

}  // namespace

CDicomIOD::CDicomIOD(ImageType type, CInfosDicomList& dataSet, bool mark, Path path)
    : sourcePath{std::move(path)},
      imageType{type},
      privateBlock{dataSet.FindPrivateBlock(kPrivateGroup)} {
    // First guess, good enough for the equipment: a file without the private block counts as
    // foreign. `ReadIntent` may replace it before the image is built.
    presentationOrForeign = privateBlock == kNoPrivateBlock;
    // Evaluated anew at each call, because the flag can change in between. An intra-oral file with
    // a private block starts with false and gets the private equipment variant; if it then states
    // that it is for presentation, its image gets the plain modules.
    const auto choice = [&] { return ModuleChoice{type, presentationOrForeign, privateBlock}; };

    BuildStep<CFileMetaInformation>(status, fileMeta, dataSet, mark);
    BuildStep<CSOPCommonModule>(status, sopCommon, dataSet, mark);
    BuildStep<CStudyIE>(status, study, dataSet, mark);
    BuildStep<CSeriesIE>(status, series, dataSet, type, mark);
    BuildStep<CPatientIE>(status, patient, dataSet, mark);
    BuildStep<CEquipmentIE>(status, equipment, dataSet, choice(), mark);
    // `ReadIntent` dereferences the series, which may be null after a failure.
    if (!IsOk()) return;

    // A file of another SOP class is still read to the end, and only then refused.
    const ModuleStatus intentStatus = StatesItsIntent(type) ? ReadIntent(*this) : ModuleStatus::Ok;
    if (intentStatus == ModuleStatus::BadContent) status = intentStatus;
    BuildStep<CImageIE>(status, image, dataSet, choice(), mark);
    // `IsOk()` has to come first: after a failed step the image or its pixel module may be null.
    if (IsOk() && IsColourInGreyType(type, image->imagePixel->GetPhotometricInterpretation())) {
        status = ModuleStatus::BadContent;
    }
    if (!IsOk()) return;

    // Only `Ok` or `Unsupported` can arrive here, as `BadContent` has already returned.
    status = intentStatus;
    // Comes last, so that a reading which returned early has removed nothing.
    if (mark) dataSet.RemoveMarked();
}

CDicomIOD::CDicomIOD(CHeader& header, std::span<uint8_t> pixels, Icon icon, uint16_t privateBlock,
                     Encoding encoding)
    : sourcePath{header.fullPath},
      imageType{header.imageType},
      presentationOrForeign{header.filter.filtered},
      privateBlock{privateBlock} {
    const std::string& uid = header.imageGroup.sopInstanceUID;
    // Setting the status before the first step makes all of them skip, so a missing or unfit UID
    // leaves every entity null.
    if (uid.empty() || !FitsIn(Vr::UI, uid) || privateBlock == kNoPrivateBlock) {
        status = ModuleStatus::BadValue;
    }

    const bool implicitVr = encoding.implicitVr;
    BuildStep<CFileMetaInformation>(status, fileMeta, header, uid, encoding);
    BuildStep<CSOPCommonModule>(status, sopCommon, header, uid, implicitVr);
    BuildStep<CStudyIE>(status, study, header, implicitVr);
    BuildStep<CEquipmentIE>(status, equipment, header, privateBlock, implicitVr);
    BuildStep<CSeriesIE>(status, series, header, implicitVr);
    BuildStep<CPatientIE>(status, patient, header, implicitVr);
    if (!IsOk()) return;

    // The sum is taken before any lossy coding, so a lossy file reads back as modified.
    if (NeedsModifiedMark(header)) StampModifiedMark(header, pixels);
    // Must follow the mark, which changes the pixels, and precede the image entity, which sees the
    // header as const.
    header.storedPixelSum = ComputePixelSum(header, pixels);
    BuildStep<CImageIE>(status, image, header, pixels, icon, privateBlock, implicitVr);
}

// The check also guards the dereferences below, since a failed object may lack entities.
void CDicomIOD::AppendTo(CInfosDicomList& dataSet) const {
    if (!IsOk()) return;
    fileMeta->AppendTo(dataSet);
    sopCommon->AppendTo(dataSet);
    study->generalStudy->AppendTo(dataSet);
    equipment->AppendTo(dataSet);
    series->AppendTo(dataSet);
    patient->patient->AppendTo(dataSet);
    image->AppendTo(dataSet);
}

}  // namespace odentra
