/*
 * Takes a record's pixels over into images and keeps those images in step. Init builds them
 * through the subclass's CreateImages, frees the pixels and sets the corners; the X-ray base then
 * loads the display settings and runs Process for the first picture. images_ points at the owning
 * members, not at the images, so one that is made or replaced later is still turned and freed with
 * the rest. The record holds the filter last applied, which IsModeChanged compares with mode_.
 */
#include "engine/proc/processor.h"

namespace odentra {

CImgProc::CImgProc(SMOXImage& record, FilterKind mode)
    : record_{record}, mode_{mode}, level_{record.filterParameter} {}

template <typename Operation>
bool CImgProc::ForEachImage(Operation operation) {
    bool succeeded = true;
    for (const auto* image : images_) {
        // A failure does not stop the loop, so the remaining images still get the operation.
        if (*image && !operation(**image)) succeeded = false;
    }
    return succeeded;
}

bool CImgProc::Init() {
    if (initialised_) return true;
    if (!record_.image.HasPixels() || !CreateImages(record_.image)) return false;
    FreePixelBuffer(record_.image.pixels);
    initialised_ = ApplyCorners();
    return initialised_;
}

void CImgProc::FreeImages() {
    for (auto* image : images_) image->reset();
}

void CImgProc::Release() {
    FreeImages();
    mode_ = FilterKind::None;
}

bool CImgProc::ConvertToHGLOBAL(UniqueDib& dib) {
    return processed_ && processed_->MakeDisplayDib(dib);
}

bool CImgProc::Mirror() {
    return ForEachImage([](CImg& image) { return image.Mirror(); });
}

bool CImgProc::Rotate(int degrees) {
    if (!ForEachImage([=](CImg& image) { return image.Rotate(degrees, true); })) return false;
    if (processed_) {
        // A quarter turn swaps the two: 3000 by 2400 becomes 2400 by 3000.
        record_.image.width = processed_->GetWidth();
        record_.image.height = processed_->GetHeight();
    }
    return true;
}

bool CImgProc::ApplyCorners() {
    CInfosCorners corners;
    corners.LoadFromStructure(record_.corners);
    return ForEachImage([&](CImg& image) { return image.SetCorners(corners); });
}

bool CImgProc::StoreCorners(SMOXImage& record) const {
    if (!raw_ || !raw_->Corners()) return false;
    record.corners = raw_->Corners()->Coordinates();
    return true;
}

bool CImgProc::ExportImage(SImage& target, bool processed) const {
    // Without a raw image the processed one is exported, even if the raw was asked for.
    const auto& image = processed || !raw_ ? processed_ : raw_;
    return image && image->ExportToSImage(target);
}

bool CImgProc::IsModeChanged() const { return FilterKind{record_.appliedFilterKind} != mode_; }

void CImgProc::StoreMode() {
    record_.appliedFilterKind = record_.filterKind = static_cast<int32_t>(mode_);
    record_.filterEnabled = mode_ != FilterKind::None;
}

void CImgProc::LoadDisplaySettings(int colourMap, const SLutBlock& lut) {
    if (!processed_ || processed_->LutInfo() == nullptr) return;
    processed_->Display().SetColorLUT(colourMap);
    processed_->LutInfo()->LoadFromStructure(lut);
}

void CImgProc::ApplyProcessedPalette(Dib* dib) const {
    if (const auto* grey = ImageAs<CImgNB>(processed_)) grey->ApplyColorPalette(dib);
}

bool CImgDXProc::Init() {
    // The base returns true at once when already initialised, so a repeated call reloads the
    // settings and runs Process again.
    if (!CImgProc::Init()) return false;
    LoadDisplaySettings(record_.colorMap, record_.lut);
    initialised_ = Process();
    return initialised_;
}

bool CImgDXProc::ConvertToHGLOBAL(UniqueDib& dib) {
    if (!CImgProc::ConvertToHGLOBAL(dib)) return false;
    ApplyProcessedPalette(dib.get());
    return true;
}

}  // namespace odentra
