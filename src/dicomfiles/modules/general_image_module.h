#pragma once

#include "dicom/elements/sequence.h"
#include "dicomfiles/modules/module.h"
#include "platform/bytes.h"

namespace odentra {

/// The thumbnail that goes into a file. It is written when it has pixels and a header in the state
/// `Preview`; the header receives the path of the main image.
struct Icon {
    CHeader* header = nullptr;
    ByteSpan pixels;
};

/// The item of the Icon Image Sequence: the image pixel module of a thumbnail. It stays empty, with
/// the status `Unsupported`, when that module cannot be built.
class CElementSQIcon : public CElementSequence {
public:
    CElementSQIcon(const CHeader& iconHeader, ByteSpan iconPixels, bool implicitVr);
};

/// Number, orientation, dates, comment, icon and source of an image, and whether it has been
/// through lossy coding. A file that does not say so reads as "00"; "01" needs a ratio.
class CGeneralImageModule : public DicomModule {
public:
    CGeneralImageModule(CInfosDicomList& dataSet, bool mark);
    CGeneralImageModule(const CHeader& header, Icon icon, bool implicitVr);
};

/// Adds the annotations, the pixel sum and the mirror mark, and writes the creator element that
/// reserves the private block for all modules.
class CGeneralImageModuleBelvix : public CGeneralImageModule {
public:
    CGeneralImageModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CGeneralImageModuleBelvix(const CHeader& header, Icon icon, uint16_t privateBlock,
                              bool implicitVr);
};

}  // namespace odentra
