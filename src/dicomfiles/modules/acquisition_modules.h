#pragma once

// The small modules that say how a digital radiograph was taken.

#include <string_view>

#include "dicomfiles/modules/module.h"
#include "header/metadata/equipment.h"

namespace odentra {

/// The values of Presentation Intent Type.
inline constexpr std::string_view kForPresentation = "FOR PRESENTATION";
inline constexpr std::string_view kForProcessing = "FOR PROCESSING";

/// The value of Detector Type; "SCINTILLATOR" also for a type that is not given.
std::string_view GetDetectorTypeText(DetectorType type);
/// The type with exactly this text, or `None`.
DetectorType GetDetectorTypeOfText(std::string_view text);

/// Whether the pixels are for presentation or for processing.
class CDXSeriesModule : public DicomModule {
public:
    CDXSeriesModule(CInfosDicomList& dataSet, bool mark);
    CDXSeriesModule(const CHeader& header, bool implicitVr);
};

/// The side and the region shown. It marks no node.
class CDXAnatomyImagedModule : public DicomModule {
public:
    CDXAnatomyImagedModule(CInfosDicomList& dataSet, bool mark);
    CDXAnatomyImagedModule(const CHeader& header, bool implicitVr);
};

/// The detector, its pixel size, and rotation and mirror. Pixels for processing need a size.
class CDXDetectorModule : public DicomModule {
public:
    CDXDetectorModule(CInfosDicomList& dataSet, bool mark);
    CDXDetectorModule(const CHeader& header, bool implicitVr);
};

/// The kind of unit and its angle. It marks no node.
class CDXPositioningModule : public DicomModule {
public:
    CDXPositioningModule(CInfosDicomList& dataSet, bool mark);
    CDXPositioningModule(const CHeader& header, bool implicitVr);
};

/// Voltage, current, time and dose, also of computed radiographs. Zeros are left out.
class CXRayAcquisitionDoseModule : public DicomModule {
public:
    CXRayAcquisitionDoseModule(CInfosDicomList& dataSet, bool mark);
    CXRayAcquisitionDoseModule(const CHeader& header, bool implicitVr);
};

}  // namespace odentra
