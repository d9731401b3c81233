#pragma once

#include "engine/proc/processor.h"

namespace odentra {

/// The chain that sensors and intra-oral plates share: the processed image is made anew, goes
/// through the curve of the sensor setting, and then through the user's filter.
class CImgIOProcBase : public CImgDXProc {
public:
    CImgIOProcBase(SMOXImage& record, int setting, FilterKind mode);

    bool Process() override { return RunProcessing(); }

    /// The sensor setting to apply at the next run.
    void SetSetting(int setting);

protected:
    bool RunProcessing();

    /// Whether something besides the setting and the filter calls for a run.
    virtual bool HasExternalChange() const { return false; }

    virtual bool ResetProcessedImage() { return true; }
    virtual bool ApplySensorFilter() = 0;
    virtual bool ApplyEnhancement() = 0;

    int setting_;

private:
    bool changed_ = true;
};

}  // namespace odentra
