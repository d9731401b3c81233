#pragma once

// The modules of computed radiographs.

#include <string_view>

#include "dicomfiles/modules/voi_module.h"

namespace odentra {

/// The codes in `CHeaderCR::crProcessing` of a Body Part Examined (first) and a View Position
/// (second), whatever their case; 0 for any other text.
int GetBodyPartCode(std::string_view text);
int GetViewPositionCode(std::string_view text);

/// Body part, view and plate type. The plate type tells the CR image types apart.
class CCRSeriesModule : public DicomModule {
public:
    CCRSeriesModule(CInfosDicomList& dataSet, bool mark);
    CCRSeriesModule(const CHeader& header, bool implicitVr);
};

/// Window or VOI LUT, region, teeth and pixel size. No window is ever written. Read for
/// presentation, the window and the table are given for the rescaled values; a falling or flat
/// rescale, or a Modality LUT, is refused.
class CCRImageModule : public VoiModule {
public:
    CCRImageModule(CInfosDicomList& dataSet, bool mark);
    CCRImageModule(const CHeader& header, bool implicitVr);

protected:
    /// The family's own plates are shown through their private elements, whatever their window,
    /// table and rescale say.
    CCRImageModule(CInfosDicomList& dataSet, bool mark, bool forPresentation);

private:
    Rescale ReadRescale(CInfosDicomList& dataSet, bool mark);
};

/// Adds what `CDXImageModuleBelvix` adds, and the detector and the rotation.
class CCRImageModuleBelvix : public CCRImageModule {
public:
    CCRImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CCRImageModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

/// Adds the sensor mode and the reference pair.
class CCRIOImageModuleBelvix : public CCRImageModuleBelvix {
public:
    CCRIOImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CCRIOImageModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

/// Adds the processing mode.
class CCRPANOImageModuleBelvix : public CCRImageModuleBelvix {
public:
    CCRPANOImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CCRPANOImageModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

/// Has no element of its own.
class CCRCEPHImageModuleBelvix : public CCRImageModuleBelvix {
public:
    using CCRImageModuleBelvix::CCRImageModuleBelvix;
};

}  // namespace odentra
