/*
 * Makes one image record from a driver's raw picture and its description. The description is read
 * first, because the image type it gives decides whether a plate's pixels are mirrored; the pixels
 * are then moved in, and a header built from the record helps to complete it. A failed step
 * returns nullptr, but wrong pixel values only bring up a message.
 */
#include "engine/application.h"
#include "header/headers.h"
#include "platform/message.h"

namespace odentra {
namespace {

// These devices deliver their pixels as seen from the tube.
bool ArrivesMirrored(DescriptionForm form, ImageType type) {
    return form == DescriptionForm::Sensor ||
           (form == DescriptionForm::Plate && type == ImageType::CRPanoramic);
}

void SetAcquisitionDefaults(SMOXImage& record) {
    record.state = ImageState::Full;
    record.detectorValue = -1;
    record.pixelIntensityRelationship = "LIN";
    record.lutPrivateValue = CHeaderDX::kNoPrivateValue;
}

}  // namespace

ImageRecords CDllMOX_SDKApp::AllocSMOXImage(DescriptionForm form, SImage raw,
                                            ByteSpan description) {
    ImageRecords records = AllocSMOXImages(1);
    if (!records) return nullptr;
    SMOXImage& record = records[0];
    SetAcquisitionDefaults(record);
    if (!FillFromDescription(form, description, record) || !raw.HasPixels()) return nullptr;

    if (!CheckPixelData(raw)) {
        ShowMessage("CheckPixelData \n Wrong pixel values detected in the image buffer");
    }
    if (ArrivesMirrored(form, record.imageType) && !SImageMirror(raw)) return nullptr;
    // Moves the picture out of `raw`, so its checking and mirroring must be done by now.
    CopySImageMemberToSMOXImage(std::move(raw), record);

    const auto header = BuildCHeaderFromStructure(record);
    if (!header || !AddLogo(record)) return nullptr;
    GetStructureFromCRC(record, *header);
    GetExposureState(record);
    return records;
}

}  // namespace odentra
