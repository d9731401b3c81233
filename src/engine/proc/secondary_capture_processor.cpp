/*
 * Shows images that need no modality chain: grey input is scaled into an 8-bit image, while colour
 * input is loaded twice, as source and as result. `raw_` and `processed_` must have been filled by
 * `CreateImages` before `ProcessImages` can succeed; it then takes over a pending colour
 * adjustment and applies the current filter. Success is remembered in `processedOnce_` and the
 * stored mode, so a repeated call with unchanged settings does no pixel work.
 */
#include "engine/proc/secondary_capture_processor.h"

#include "engine/devices/generic_images.h"
#include "header/interface/colour_image.h"

namespace odentra {
namespace {

// The automatic window looks at the middle of the image, without this share on every side.
constexpr double kWindowMargin = 0.2;

template <typename T>
bool ApplyAutoWindow(const CTImgNB<T>& raw, CTImgNB<uint8_t>& shown) {
    // For 1000 by 800 pixels this passes 200, 160, 800 and 640, the middle 60 percent each way.
    // The cast rounds down, so a side shorter than 5 pixels gets no margin.
    const int left = static_cast<int>(kWindowMargin * raw.Columns());
    const int top = static_cast<int>(kWindowMargin * raw.Rows());
    const LevelWindow window = raw.AutoWindow({left, top, raw.Columns() - left, raw.Rows() - top});
    return raw.ApplyLut(shown, CTLut<uint8_t>{raw.LevelCount(), shown.LevelCount(), window});
}

std::unique_ptr<CImg> LoadColourImage(const SImage& source) {
    auto image = std::make_unique<CImgLEADColor>();
    return image->LoadSImage(source) ? std::move(image) : nullptr;
}

}  // namespace

CImgSCProc::CImgSCProc(SMOXImage& record, const SColorAdjustment& adjustment, FilterKind mode)
    : CImgProc{record, mode}, adjustment_{adjustment} {
    // A preview starts without filter, level or pending colour, whatever the caller asked for.
    if (record.state == ImageState::Preview) {
        mode_ = FilterKind::None;
        level_ = 0;
        colourPending_ = false;
    }
}

bool CImgSCProc::Init() {
    if (!CImgProc::Init()) return false;
    // The other types do not fill the fields of a scanned image, and keep the default LUT.
    const bool hasScanSettings = !IsXRay(record_.imageType) && !IsVisibleLight(record_.imageType);
    if (record_.state == ImageState::Full && hasScanSettings) {
        LoadDisplaySettings(record_.scColorLUT, record_.scLut);
    }
    initialised_ = ProcessImages();
    return initialised_;
}

bool CImgSCProc::CreateImages(SImage& image) {
    FreeImages();
    if (image.samples == kGreySamples ? CreateGreyImages(image) : CreateColourImages(image)) {
        return true;
    }
    // Drops a half-made pair, such as a raw image whose processed partner could not be made.
    FreeImages();
    return false;
}

bool CImgSCProc::CreateGreyImages(SImage& image) {
    raw_ = CreateGenericImage(image);
    if (raw_) processed_ = MakeImage<CucExtNB>(raw_->GetHeight(), raw_->GetWidth());
    return processed_ != nullptr;
}

bool CImgSCProc::CreateColourImages(SImage& image) {
    raw_ = LoadColourImage(image);
    processed_ = LoadColourImage(image);
    return raw_ && processed_;
}

bool CImgSCProc::ConvertToHGLOBAL(UniqueDib& dib) {
    if (!CImgProc::ConvertToHGLOBAL(dib)) return false;
    if (mode_ != FilterKind::AutoWindow) ApplyProcessedPalette(dib.get());
    return true;
}

// Before the first success there is no result to keep, so the mode counts as changed even if it
// equals the stored one.
bool CImgSCProc::IsModeChanged() const { return !processedOnce_ || CImgProc::IsModeChanged(); }

void CImgSCProc::SetColorAdjustment(const SColorAdjustment& adjustment) {
    if (adjustment == adjustment_) return;
    adjustment_ = adjustment;
    colourPending_ = true;
}

bool CImgSCProc::ProcessImages() {
    if (!raw_ || !processed_) return false;
    if (colourPending_ && !IsGrey() && !ApplyColorAdjustment()) return false;
    if (IsModeChanged()) {
        // Grey is converted from `raw_` again before the filter, so filters do not pile up when
        // the mode changes. A failure leaves `processedOnce_` false, and the next call starts
        // over.
        processedOnce_ = (!IsGrey() || ConvertGrey()) && ApplyModeEffect();
        if (!processedOnce_) return false;
    }
    StoreMode();
    return true;
}

bool CImgSCProc::ApplyModeEffect() {
    if (!raw_) return false;
    auto* shown = ImageAs<CucExtNB>(processed_);
    // Having nothing to filter counts as success, so a grey image deeper than 8 bits is shown
    // without the embossing that was asked for.
    if (shown == nullptr || raw_->GetBitsPerSample() != 8) return true;
    if (mode_ == FilterKind::Emboss) return shown->Emboss();
    return mode_ != FilterKind::Enhance || shown->EnhanceDetail();
}

// Reads `raw_` untested, so callers check it first, as `ProcessImages` does.
bool CImgSCProc::IsGrey() const { return raw_->GetSamplesPerPixel() == kGreySamples; }

bool CImgSCProc::ApplyColorAdjustment() {
    auto* shown = ImageAs<CImgLEADColor>(processed_);
    if (shown == nullptr) return false;
    shown->ColorAdjustment().CopyFrom(adjustment_);
    shown->ColorAdjustment().changed = false;
    colourPending_ = false;
    return true;
}

bool CImgSCProc::ConvertGrey() {
    auto* shown = ImageAs<CTImgNB<uint8_t>>(processed_);
    return shown != nullptr && WithTypedPart(*raw_, [&]<typename T>(const CTImgNB<T>& raw) {
               // A window over 32 bits would need a table that cannot be stored.
               if (mode_ == FilterKind::AutoWindow && sizeof(T) < sizeof(uint32_t)) {
                   return ApplyAutoWindow(raw, *shown);
               }
               // Reached by 32-bit samples even under `AutoWindow`, and by narrower ones in the
               // other modes.
               return raw.RescaleInto(*shown, Rescale::FullRange);
           });
}

}  // namespace odentra
