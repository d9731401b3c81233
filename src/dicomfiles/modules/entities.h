#pragma once

// The information entities of an image object. Each builds the modules of an image type in order,
// from a data set or from a header. The first module that fails gives the entity its status, and
// those after it stay null, as do those that the type does not have.

#include <cstdint>
#include <memory>

#include "dicomfiles/modules/acquisition_modules.h"
#include "dicomfiles/modules/common_modules.h"
#include "dicomfiles/modules/cr_modules.h"
#include "dicomfiles/modules/dx_image_modules.h"
#include "dicomfiles/modules/equipment_modules.h"
#include "dicomfiles/modules/general_image_module.h"
#include "dicomfiles/modules/image_pixel_module.h"
#include "dicomfiles/modules/intra_oral_modules.h"
#include "dicomfiles/modules/picture_modules.h"
#include "records/image_type.h"

namespace odentra {

/// What decides the modules of an entity.
struct ModuleChoice {
    ImageType imageType = ImageType::Generic;
    /// Chooses the plain modules rather than the variants with private elements.
    bool presentationOrForeign = false;
    uint16_t privateBlock = kNoPrivateBlock;
};

struct CStudyIE {
    CStudyIE(CInfosDicomList& dataSet, bool mark);
    CStudyIE(const CHeader& header, bool implicitVr);

    ModuleStatus status = ModuleStatus::Ok;
    std::unique_ptr<CGeneralStudyModule> generalStudy;
};

struct CEquipmentIE {
    CEquipmentIE(CInfosDicomList& dataSet, const ModuleChoice& choice, bool mark);
    CEquipmentIE(const CHeader& header, uint16_t privateBlock, bool implicitVr);

    void AppendTo(CInfosDicomList& dataSet) const;

    ModuleStatus status = ModuleStatus::Ok;
    std::unique_ptr<CGeneralEquipmentModule> generalEquipment;
    std::unique_ptr<CSCEquipmentModule> scEquipment;  ///< Scanned images.
};

struct CSeriesIE {
    CSeriesIE(CInfosDicomList& dataSet, ImageType imageType, bool mark);
    CSeriesIE(const CHeader& header, bool implicitVr);

    void AppendTo(CInfosDicomList& dataSet) const;

    ModuleStatus status = ModuleStatus::Ok;
    std::unique_ptr<CGeneralSeriesModule> generalSeries;
    std::unique_ptr<CDXSeriesModule> dxSeries;  ///< Digital radiographs.
    std::unique_ptr<CCRSeriesModule> crSeries;  ///< Computed radiographs.
};

struct CPatientIE {
    CPatientIE(CInfosDicomList& dataSet, bool mark);
    CPatientIE(const CHeader& header, bool implicitVr);

    ModuleStatus status = ModuleStatus::Ok;
    std::unique_ptr<CPatientModule> patient;
};

struct CImageIE {
    CImageIE(CInfosDicomList& dataSet, const ModuleChoice& choice, bool mark);
    CImageIE(const CHeader& header, ByteSpan pixels, Icon icon, uint16_t privateBlock,
             bool implicitVr);

    void AppendTo(CInfosDicomList& dataSet) const;

    ModuleStatus status = ModuleStatus::Ok;
    std::unique_ptr<CGeneralImageModule> generalImage;
    std::unique_ptr<CImagePixelModule> imagePixel;  ///< Built last.

    // Digital radiographs
    std::unique_ptr<CDXImageModule> dxImage;
    std::unique_ptr<CDXAnatomyImagedModule> dxAnatomy;
    std::unique_ptr<CDXDetectorModule> dxDetector;
    std::unique_ptr<CDXPositioningModule> dxPositioning;
    std::unique_ptr<CIntraOralImage> intraOralImage;  ///< The intra-oral ones only.

    std::unique_ptr<CXRayAcquisitionDoseModule> dose;  ///< All radiographs.
    std::unique_ptr<CVLImageModule> vlImage;           ///< Visible-light pictures.
    std::unique_ptr<CSCImageModule> scImage;           ///< Scanned images; always the variant.
    std::unique_ptr<CCRImageModule> crImage;           ///< Computed radiographs.
};

}  // namespace odentra
