/*
 * Moves an image's series data, identity and source reference between the flat record and a group.
 * Loading goes through the setters, so an empty UID is replaced and an unusable source reference
 * is dropped, whereas saving writes the stored UIDs and reference as they stand. A record without
 * UIDs therefore gets them once its group is loaded and saved again.
 */
#include "header/metadata/image_group.h"

#include "header/metadata/date_fields.h"
#include "records/image_record.h"

namespace odentra {

void CImageGroup::SetSeriesInstanceUID(std::string_view uid) {
    seriesInstanceUID = uid.empty() ? MakeSeriesUID() : std::string{uid};
}

void CImageGroup::SetSOPInstanceUID(std::string_view uid) {
    sopInstanceUID = uid.empty() ? MakeInstanceUID() : std::string{uid};
}

void CImageGroup::SetSourceImage(const SourceImage& source) {
    // Both parts must be usable before anything is stored. A refused reference leaves the present
    // one in place, so an empty one does not clear it.
    if (source.type != ImageType::Generic && !source.uid.empty()) sourceImage = source;
}

void LoadImageGroupFromStructure(const SMOXImage& record, CImageGroup& group) {
    group.seriesDateTime.Parse(record.seriesDate, record.seriesTime);
    group.SetSeriesNumber(record.seriesNumber);
    group.SetSeriesInstanceUID(record.seriesInstanceUID);
    group.SetSOPInstanceUID(record.sopInstanceUID);
    group.SetInstanceNumber(record.instanceNumber);
    group.SetSourceImage(
        {record.sourceImageUID.str(), record.sourceImageType, record.sourceImageFlag != 0});
    group.performingPhysician.SetText(record.performingPhysician);
}

void SaveImageGroupToStructure(const CImageGroup& group, SMOXImage& record) {
    SaveDateTime(group.seriesDateTime, record.seriesDate, record.seriesTime);
    record.seriesNumber = group.seriesNumber;
    record.seriesInstanceUID = group.seriesInstanceUID;
    record.sopInstanceUID = group.sopInstanceUID;
    record.instanceNumber = group.instanceNumber;
    record.sourceImageUID = group.sourceImage.uid;
    record.sourceImageType = group.sourceImage.type;
    record.sourceImageFlag = group.sourceImage.forPresentation;
    record.performingPhysician = group.performingPhysician.text;
}

}  // namespace odentra
