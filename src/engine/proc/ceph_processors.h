#pragma once

// The processors of cephalometric images. Their three images are of one class and of full depth:
// the raw image is prepared once into the work image, and that is filtered into the processed one.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/proc/cr_processing_state.h"
#include "engine/proc/processor.h"

namespace odentra {

class CImgCEPHProcBase : public CImgDXProc {
public:
    CImgCEPHProcBase(SMOXImage& record, FilterKind mode);

    bool CreateImages(SImage& image) override;
    bool Process() override;

    /// A skull is always taken upright.
    bool Rotate(int /*degrees*/) override { return false; }

protected:
    virtual bool ApplyFilter();
    virtual bool PrepareWorkImage() = 0;
    virtual bool NeedsPreparation() const = 0;

    /// The pixels are freed when they cannot be used.
    bool CreateImagesFor(SImage& image, int32_t lensType, uint16_t deviceCode);

    /// Takes the record's filter level. A record without a valid one gets that of the setting.
    void RefreshLevel(std::string_view settingName);

    /// Calibrates the measurements of a record that has no calibration from the ruler in its image.
    void UpdatePixelSize();

    std::unique_ptr<CImg> work_;

private:
    /// The work image is newer than the processed one.
    bool needsFilter_ = false;
};

/// For the images of a cephalometric unit.
class CImgCEPHProc : public CImgCEPHProcBase {
public:
    using CImgCEPHProcBase::CImgCEPHProcBase;

protected:
    bool ApplyFilter() override;
    bool PrepareWorkImage() override;
    bool NeedsPreparation() const override { return needsPreparation_; }

private:
    bool DetectBrightArea() const;
    /// Puts the work image through its tone table if the record says that it has a bright area.
    bool ApplyBrightAreaMode();

    bool needsPreparation_ = true;
};

/// For cephalometric plates, which may have gone into the scanner any way round.
class CImgCRCEPHProc : public CImgCEPHProcBase {
public:
    CImgCRCEPHProc(SMOXImage& record, FilterKind mode);

    bool CreateImages(SImage& image) override;
    bool Rotate(int degrees) override;

    void SetCRProcessing(bool on) { crProcessing_.Switch(on); }

protected:
    bool ApplyFilter() override;
    bool PrepareWorkImage() override;
    bool NeedsPreparation() const override { return crProcessing_.changed; }

private:
    CRProcessingState crProcessing_;
};

}  // namespace odentra
