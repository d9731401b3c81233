#pragma once

// The modules that say what made an image.

#include "dicomfiles/modules/module.h"

namespace odentra {

/// The device and the place where it stands; of a scanned image, only the place.
class CGeneralEquipmentModule : public DicomModule {
public:
    CGeneralEquipmentModule(CInfosDicomList& dataSet, bool mark);
    CGeneralEquipmentModule(const CHeader& header, bool implicitVr);
};

/// Adds the equipment's two private texts.
class CGeneralEquipmentModuleBelvix : public CGeneralEquipmentModule {
public:
    CGeneralEquipmentModuleBelvix(CInfosDicomList& dataSet, uint16_t privateBlock, bool mark);
    CGeneralEquipmentModuleBelvix(const CHeader& header, uint16_t privateBlock, bool implicitVr);
};

/// The device that captured a scanned image, and how. It marks no node.
class CSCEquipmentModule : public DicomModule {
public:
    CSCEquipmentModule(CInfosDicomList& dataSet, bool mark);
    CSCEquipmentModule(const CHeader& header, bool implicitVr);
};

}  // namespace odentra
