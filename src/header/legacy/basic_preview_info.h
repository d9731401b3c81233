#pragma once

#include <cstdint>
#include <string>

#include "header/headers.h"

namespace odentra {

/// A native file may store other numbers.
enum class ImageFamily : int32_t { Other = 0, IntraOral = 1, ExtraOral = 2 };

/// What a list of thumbnails says about a file. Both the legacy and the native reader fill it.
struct SBasicPreviewInfo {
    ImageType type = ImageType::Generic;
    int32_t samples = 0;  ///< Per pixel.
    int32_t bits = 0;     ///< Per sample.
    int32_t height = 0;
    int32_t width = 0;
    CInfosImage image;
    CAnatTeethList teeth;
    ImageFamily family = ImageFamily::Other;
    bool xray = false;
    bool processed = false;  ///< The name is an A variant.
    bool mirrored = false;

    // Only native files give these.
    bool dicom = false;
    ScanSource scanSource{};
    std::string sopInstanceUID;
    std::string referencedSOPInstanceUID;
    std::string modelName;
    CPatient patient;

    void SetImageInfo(const CInfosImage& info) { image = info; }
    void SetTeeth(const CAnatTeethList& list) { teeth = list; }
    void SetPatient(const CPatient& record) { patient = record; }
    CInfosImage& GetImageInfo() { return image; }
    CAnatTeethList& GetTeeth() { return teeth; }

    /// These two go by `type`.
    void SetFamilyFromType();
    void SetXrayFlag();
};

}  // namespace odentra
