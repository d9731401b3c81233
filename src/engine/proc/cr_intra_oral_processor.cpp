/*
 * Supplies the steps that the base's RunProcessing calls in order: reset, sensor setting,
 * enhancement. The scanner kind, fixed at construction, picks one of two paths through them. On
 * the engine's own path each run refills the processed image from the raw one and then works on it
 * in place. On the tool's path the reset does nothing, as the tool goes from raw to processed in a
 * single step.
 */
#include "engine/proc/cr_intra_oral_processor.h"

#include <utility>

#include "engine/devices/cr/external_tool_image.h"
#include "primitives/kernels/convolve16.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

constexpr int kSmoothingStrength = 70;

}  // namespace

CImgCRIOProc::CImgCRIOProc(SMOXImage& record, int setting, FilterKind mode)
    : CImgIOProcBase{record, setting, mode},
      crProcessing_{.strength = kSmoothingStrength},
      scanner_{GetCRScannerKind(record.modelName)} {
    SetCRProcessing(record.crProcessingSwitch);
}

bool CImgCRIOProc::CreateImages(SImage& image) {
    FreeImages();
    if (image.bits != kPlateBits) return false;
    if (UsesExternalTool()) {
        CreateToolImages(image);
    } else {
        CreateOwnImages(image);
    }
    // CreateOwnImages stores the raw image even when its copy failed, so this makes sure that
    // either both images exist or neither does.
    if (!processed_) FreeImages();
    return processed_ != nullptr;
}

void CImgCRIOProc::CreateOwnImages(SImage& image) {
    auto raw = MakeImage<CusCRIO>(image, false);
    if (raw) processed_ = MakeImage<CusCRIO>(*raw, false);
    raw_ = std::move(raw);
}

void CImgCRIOProc::CreateToolImages(SImage& image) {
    const CPixelSize pixelSize{record_.pixelSizeX, record_.pixelSizeY};
    auto raw = MakeImage<CusCRIONevra>(image, pixelSize, InversionMode{record_.headerVariant},
                                       ReadRegistryString("BELVIX", "AppDataPath").value);
    if (!raw) return;
    // Only the raw image runs the tool, so only it is told the options.
    raw->SetExtension(record_.crModeValue);
    processed_ = MakeImage<CusCRIONevra>(*raw, pixelSize);
    raw_ = std::move(raw);
}

bool CImgCRIOProc::ResetProcessedImage() {
    if (UsesExternalTool()) return true;
    // RunProcessing has checked that both images exist, and CreateOwnImages made them in this
    // class, so the casts are not tested.
    CusCRIO& raw = *ImageAs<CusCRIO>(raw_);
    CusCRIO& processed = *ImageAs<CusCRIO>(processed_);
    // Sharpening starts from the plate as it is, also while smoothing is switched on.
    if (mode_ == FilterKind::Enhance) return raw.Sharpen(processed);
    if (!crProcessing_.enabled) return raw.CopyTo(processed);
    return GaussianBlur16(raw.View(), processed.View(), raw.MaxLevel(), crProcessing_.strength);
}

bool CImgCRIOProc::ApplySensorFilter() {
    ImageAs<CImgNSQ>(processed_)->GetInfosNsq().SetSensorMode(setting_);
    if (!ApplySetting()) return false;
    record_.crSensorMode = setting_;
    // Cleared only once the setting has been applied; after a failure HasExternalChange still asks
    // for a run.
    crProcessing_.changed = false;
    return true;
}

bool CImgCRIOProc::ApplySetting() {
    if (!UsesExternalTool()) {
        CusCRIO& processed = *ImageAs<CusCRIO>(processed_);
        return processed.ApplySensorSetting(processed, setting_);
    }
    CusCRIONevra& raw = *ImageAs<CusCRIONevra>(raw_);
    raw.SetSharpen(mode_ == FilterKind::Enhance);
    return raw.RunExternal(*ImageAs<CusCRIONevra>(processed_), setting_);
}

// Enhance is already done by now, by Sharpen in the reset or by the tool itself, so only Emboss is
// left.
bool CImgCRIOProc::ApplyEnhancement() {
    return mode_ != FilterKind::Emboss || processed_->Emboss();
}

}  // namespace odentra
