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
    /// A 12-bit plate of the scanner goes through its logarithmic curve; any other is only
    /// rescaled.
    bool ConvertRawToProcessed();
    /// The scanner's plates have their window stretched over the 8 bits, plates for presentation
    /// (another maker's) all levels of their depth.
    bool RescaleRawToProcessed();
    /// Another maker's plate: its pixels are already processed, and not the scanner's linear ones.
    bool IsForPresentation() const { return record_.filterForPresentation; }

    std::unique_ptr<CImg> lutImage_;
    bool needsConversion_ = true;
};

}  // namespace odentra
