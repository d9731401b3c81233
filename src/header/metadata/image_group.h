#pragma once

#include <string>
#include <string_view>

#include "header/metadata/date_time.h"
#include "header/metadata/person_name.h"
#include "header/metadata/uid.h"
#include "records/image_type.h"

namespace odentra {

struct SMOXImage;

/// The image that another was derived from; there is none while the UID is empty.
struct SourceImage {
    std::string uid{};
    ImageType type = ImageType::Generic;
    bool forPresentation = false;  ///< Its pixels were already processed.

    bool operator==(const SourceImage&) const = default;
};

/// The series an image belongs to and its identity within it. A new one has new UIDs.
struct CImageGroup {
    CInfosDateTime seriesDateTime = CInfosDateTime::Now();
    std::string seriesNumber = "1";
    std::string seriesInstanceUID = MakeSeriesUID();
    std::string sopInstanceUID = MakeInstanceUID();
    std::string instanceNumber = "1";
    SPersonName performingPhysician;
    SourceImage sourceImage;

    void Reset() { *this = {}; }

    void SetSeriesNumber(std::string_view text) { seriesNumber = text; }
    void SetInstanceNumber(std::string_view text) { instanceNumber = text; }
    /// An empty text gives a new UID.
    void SetSeriesInstanceUID(std::string_view uid);
    void SetSOPInstanceUID(std::string_view uid);
    /// A reference without a UID or of the generic type is ignored.
    void SetSourceImage(const SourceImage& source);
    const SourceImage& GetSourceImage() const { return sourceImage; }
};

void LoadImageGroupFromStructure(const SMOXImage& record, CImageGroup& group);
void SaveImageGroupToStructure(const CImageGroup& group, SMOXImage& record);

}  // namespace odentra
