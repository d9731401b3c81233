#include "engine/proc/intra_oral_processor.h"

namespace odentra {

CImgIOProcBase::CImgIOProcBase(SMOXImage& record, int setting, FilterKind mode)
    : CImgDXProc{record, mode}, setting_{setting} {}

void CImgIOProcBase::SetSetting(int setting) {
    changed_ = changed_ || setting != setting_;
    setting_ = setting;
}

bool CImgIOProcBase::RunProcessing() {
    if (!raw_ || !processed_) return false;
    if (changed_ || IsModeChanged() || HasExternalChange()) {
        // A failure leaves the picture half made, so going back to the last filter must run too.
        changed_ = !(ResetProcessedImage() && ApplySensorFilter() && ApplyEnhancement());
        if (changed_) return false;
    }
    StoreMode();
    return true;
}

}  // namespace odentra
