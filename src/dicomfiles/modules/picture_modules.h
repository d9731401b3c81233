#pragma once

// The modules of camera pictures and scanned images.

#include "dicomfiles/modules/module.h"

namespace odentra {

/// The region and the teeth in a visible-light picture. It marks no node.
class CVLImageModule : public DicomModule {
public:
    CVLImageModule(CInfosDicomList& dataSet, bool mark);
    CVLImageModule(const CHeader& header, bool implicitVr);
};

/// Adds site kind, rotation, filter and colour adjustment. The private region and tooth sequences
/// of older files are read, never written.
class CVLImageModuleBelvix : public CVLImageModule {
public:
    CVLImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CVLImageModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

/// For the intra-oral camera.
class CKMVImageModuleBelvix : public CVLImageModuleBelvix {
public:
    using CVLImageModuleBelvix::CVLImageModuleBelvix;
};

/// When a scanned image was captured.
class CSCImageModule : public DicomModule {
public:
    CSCImageModule(CInfosDicomList& dataSet, bool mark);
    CSCImageModule(const CHeader& header, bool implicitVr);
};

/// Adds region, teeth, site kind, rotation, filter, colour adjustment and grey LUT.
class CSCImageModuleBelvix : public CSCImageModule {
public:
    CSCImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CSCImageModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

}  // namespace odentra
