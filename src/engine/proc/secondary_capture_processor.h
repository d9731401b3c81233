#pragma once

#include "engine/proc/processor.h"

namespace odentra {

/// Serves whatever has no chain of its own: previews, camera pictures, scans, and the plain intra-
/// and extra-oral radiographs. Grey is scaled to 8 bits; colour is shown as it is, since a colour
/// adjustment is carried along but changes no pixel.
class CImgSCProc : public CImgProc {
public:
    CImgSCProc(SMOXImage& record, const SColorAdjustment& adjustment, FilterKind mode);

    bool Init() override;
    bool CreateImages(SImage& image) override;
    bool ConvertToHGLOBAL(UniqueDib& dib) override;
    bool IsModeChanged() const override;

    void SetLevel(int level) { level_ = level; }
    void SetColorAdjustment(const SColorAdjustment& adjustment);

    /// Makes the processed image at the first call and whenever the filter has changed.
    bool ProcessImages();

    /// Embosses or sharpens the processed image. Only 8-bit grey images take these filters.
    bool ApplyModeEffect();

private:
    bool CreateGreyImages(SImage& image);
    bool CreateColourImages(SImage& image);
    bool IsGrey() const;
    bool ApplyColorAdjustment();
    bool ConvertGrey();

    SColorAdjustment adjustment_;
    bool colourPending_ = true;
    bool processedOnce_ = false;
};

}  // namespace odentra
