#pragma once

// The modules that say how the grey levels of a digital radiograph are shown.

#include "dicomfiles/modules/voi_module.h"

namespace odentra {

/// Reading fills in the defaults of absent attributes and refuses any rescale but the identity, and
/// a Modality LUT.
/// Only pixels for presentation are written with a window or a VOI LUT.
class CDXImageModule : public VoiModule {
public:
    CDXImageModule(CInfosDicomList& dataSet, bool mark);
    CDXImageModule(const CHeader& header, bool implicitVr);
};

/// Adds filter, colour map, LUT parameters, measuring pixel size and corners.
class CDXImageModuleBelvix : public CDXImageModule {
public:
    CDXImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CDXImageModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

/// Adds the unit's program with its value pairs, the second dose and the processing mode.
class CPANOImageModuleBelvix : public CDXImageModuleBelvix {
public:
    CPANOImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CPANOImageModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

/// Adds the unit's program, without which it cannot be written, and its lens values.
class CCEPHALOImageModuleBelvix : public CDXImageModuleBelvix {
public:
    CCEPHALOImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CCEPHALOImageModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

}  // namespace odentra
