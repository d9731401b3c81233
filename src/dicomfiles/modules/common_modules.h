#pragma once

// The modules that say what a file is and whose, whatever its modality.

#include <string_view>

#include "dicomfiles/modules/module.h"

namespace odentra {

/// Group 0002, always in explicit VR little endian. Reading needs a transfer syntax.
class CFileMetaInformation : public DicomModule {
public:
    CFileMetaInformation(CInfosDicomList& dataSet, bool mark);
    /// `encoding` is that of the rest of the file; the header's compression mode goes before it.
    CFileMetaInformation(const CHeader& header, std::string_view sopInstanceUid, Encoding encoding);
};

/// The SOP class and instance, the character set and the contributing equipment.
class CSOPCommonModule : public DicomModule {
public:
    CSOPCommonModule(CInfosDicomList& dataSet, bool mark);
    CSOPCommonModule(const CHeader& header, std::string_view sopInstanceUid, bool implicitVr);
};

/// The study: its identifiers, date, description and referring physician.
class CGeneralStudyModule : public DicomModule {
public:
    CGeneralStudyModule(CInfosDicomList& dataSet, bool mark);
    CGeneralStudyModule(const CHeader& header, bool implicitVr);
};

/// The series. The user's settings may replace the modality of a radiograph.
class CGeneralSeriesModule : public DicomModule {
public:
    CGeneralSeriesModule(CInfosDicomList& dataSet, bool mark);
    CGeneralSeriesModule(const CHeader& header, bool implicitVr);
};

/// The patient. One without a name is written as "SAMPLE^JOHN".
class CPatientModule : public DicomModule {
public:
    CPatientModule(CInfosDicomList& dataSet, bool mark);
    CPatientModule(const CHeader& header, bool implicitVr);
};

}  // namespace odentra
