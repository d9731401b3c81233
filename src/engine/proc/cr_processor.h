#pragma once

#include <memory>

#include "engine/proc/processor.h"

namespace odentra {

/// For plates that are neither intra-oral, panoramic nor cephalometric. They are converted to 8
/// bits once, and have no filter.
class CImgCRProc : public CImgDXProc {
public:
    CImgCRProc(SMOXImage& record, FilterKind mode);

    bool CreateImages(SImage& image) override;
    /// Switches the record's filter off.
    bool Process() override;

    /// Makes the LUT image: the processed image with its display LUT worked into the pixels.
    virtual bool BuildLutImage();
    const CImg* LutImage() const { return lutImage_.get(); }

private:
    /// A 12-bit plate goes through the scanner's logarithmic curve; any other is only rescaled.
    bool ConvertRawToProcessed();
    bool RescaleRawToProcessed();

    std::unique_ptr<CImg> lutImage_;
    bool needsConversion_ = true;
};

}  // namespace odentra
