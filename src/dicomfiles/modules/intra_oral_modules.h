#pragma once

// The modules of intra-oral radiographs.

#include "dicomfiles/modules/module.h"

namespace odentra {

/// The teeth shown. Writing needs at least one, and only known ones.
class CIntraOralImage : public DicomModule {
public:
    CIntraOralImage(CInfosDicomList& dataSet, bool mark);
    CIntraOralImage(const CHeader& header, bool implicitVr);
};

/// Has no private element of its own.
class CIntraOralImageBelvix : public CIntraOralImage {
public:
    CIntraOralImageBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CIntraOralImageBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

/// Adds the sensor's mode, reference pair and parameters.
class CNSQImageModuleBelvix : public CIntraOralImageBelvix {
public:
    CNSQImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CNSQImageModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

}  // namespace odentra
