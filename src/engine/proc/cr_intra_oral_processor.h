#pragma once

#include "engine/proc/cr_processing_state.h"
#include "engine/proc/intra_oral_processor.h"
#include "header/codes/sensor_models.h"

namespace odentra {

/// The processor of an intra-oral plate. One scanner's plates go through the external CR tool, and
/// cannot be shown without it; all others through the engine's own filters.
class CImgCRIOProc final : public CImgIOProcBase {
public:
    CImgCRIOProc(SMOXImage& record, int setting, FilterKind mode);

    void Release() override { FreeImages(); }
    bool CreateImages(SImage& image) override;

    /// Whether the next run smooths the plate's noise.
    void SetCRProcessing(bool on) { crProcessing_.Switch(on); }

private:
    bool HasExternalChange() const override { return crProcessing_.changed; }
    bool ResetProcessedImage() override;
    bool ApplySensorFilter() override;
    bool ApplyEnhancement() override;

    bool UsesExternalTool() const { return scanner_ == CRScannerKind::ZT2893; }
    void CreateOwnImages(SImage& image);
    void CreateToolImages(SImage& image);
    bool ApplySetting();

    CRProcessingState crProcessing_;
    CRScannerKind scanner_;
};

}  // namespace odentra
