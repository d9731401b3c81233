/*
 * Converts a plate to its processed image once per CreateImages, and on request derives a second
 * image from that with the display LUT worked in. The depth and the record's presentation flag
 * decide whether the scanner's curve is applied on the way. Process does no more than this
 * conversion, and then records that no filter is in force.
 */
#include "engine/proc/cr_processor.h"

#include "engine/devices/cr/plate_image.h"
#include "engine/devices/generic_images.h"

namespace odentra {
namespace {

constexpr int kScannerBits = 12;

std::unique_ptr<CImg> BlankBytes(const CImg& like) {
    return MakeImage<CucExtNB>(like.GetHeight(), like.GetWidth());
}

}  // namespace

CImgCRProc::CImgCRProc(SMOXImage& record, FilterKind mode) : CImgDXProc{record, mode} {
    KeepInStep(lutImage_);
}

bool CImgCRProc::CreateImages(SImage& image) {
    FreeImages();
    raw_ = CreateGenericImage(image);
    if (!raw_) return false;
    processed_ = BlankBytes(*raw_);
    // A failure here is not reported, because BuildLutImage tries again when the image is missing.
    lutImage_ = BlankBytes(*raw_);
    needsConversion_ = true;
    return processed_ != nullptr;
}

bool CImgCRProc::Process() {
    if (!raw_ || !processed_) return false;
    // The flag stays set after a failure, so the next call converts again.
    if (needsConversion_ && !ConvertRawToProcessed()) return false;
    needsConversion_ = false;
    mode_ = FilterKind::None;
    StoreMode();
    return true;
}

bool CImgCRProc::ConvertRawToProcessed() {
    // A 12-bit plate for presentation is rescaled over its full range, and a scanner plate of
    // another depth over its window; neither gets the curve.
    if (raw_->GetBitsPerSample() != kScannerBits || IsForPresentation()) {
        return RescaleRawToProcessed();
    }
    auto* processed = ImageAs<CucExtNB>(processed_);
    // The curve is applied in place, so it works on an exported copy and the raw image keeps its
    // own values.
    SImage copy;
    if (!processed || !raw_->ExportToSImage(copy)) return false;
    CusQuil plate{copy};
    return plate.ApplyLut(plate) && plate.RescaleInto(*processed, Rescale::Window);
}

bool CImgCRProc::RescaleRawToProcessed() {
    auto* processed = ImageAs<CucExtNB>(processed_);
    // The window or VOI table of a plate for presentation speaks of its stored values at their
    // depth, so they keep their place on it, as in the other types; the scanner's own are
    // stretched.
    const Rescale what = IsForPresentation() ? Rescale::FullRange : Rescale::Window;
    return processed &&
           WithTypedPart(*raw_, [&](const auto& raw) { return raw.RescaleInto(*processed, what); });
}

bool CImgCRProc::BuildLutImage() {
    const auto* processed = ImageAs<CucExtNB>(processed_);
    if (!processed) return false;
    if (!lutImage_) lutImage_ = BlankBytes(*processed);
    auto* target = ImageAs<CucExtNB>(lutImage_);
    const auto table = CTVector<uint8_t>::CreateFrom(processed->LutInfo()->Get8BitLUT());
    return target && processed->ApplyLutVia8Bit(*target, table);
}

}  // namespace odentra
