// The queries of `CDicomTypeFile` that tell what kind of image a file holds.

#include <algorithm>
#include <span>

#include "dicom/dicom_file.h"
#include "dicom/elements/text_list.h"
#include "dicom/sop_classes.h"

namespace odentra {
namespace {

// Names are compared whole and with their case, so a variant such as "OP100D Pano" needs an entry
// of its own beside "OP100".
constexpr std::string_view kPanoramicModels[]{"OP100",
                                              "LX380",
                                              "LX2460",
                                              "LX380-LX2460",
                                              "Panoura12-PanouraSW",
                                              "OP10",
                                              "Rotograph3",
                                              "Orthophos3",
                                              "Panoura 15-16-18",
                                              "Panoura15",
                                              "GendexSD ou OEM",
                                              "GendexSD",
                                              "Xcaliber",
                                              "Planmeca 2002",
                                              "BelvixPAN",
                                              "Quenz 3275",
                                              "Quenz 6481 Pano",
                                              "OP100D Pano",
                                              "OP200D"};
// Shares the general type ExtraOral with the panoramic models. A name entered in both lists would
// count as panoramic, whose row comes first.
constexpr std::string_view kCephalometricModels[]{"BelvixPAN-CNT", "Quenz 3275C", "Quenz 6481 Ceph",
                                                  "OP100D Ceph", "OC200D"};
constexpr std::string_view kSensorModels[]{
    "NSQ 2",          "NSQ 8",          "NSQ 9 HR",       "NSQ 9 HS",       "NSQ 1",
    "NSQ 1 ACCESS",   "Quenz NSQ 7392", "Quenz NSQ 3746", "Quenz NSQ 5827", "Quenz NSQ 4683",
    "Quenz NSQ 3459", "Quenz NSQ 4271", "NSQ 4271"};
constexpr std::string_view kCameraModels[]{"Frame Grabber", "KMV", "KMV Pro 2 USB", "Quenz 2736"};
// This list and the two below hold plate types, which ReadImageType compares only for CR images;
// the lists above hold model names.
constexpr std::string_view kIntraOralPlates[]{"Quenz IO", "ZTV IO"};
constexpr std::string_view kPanoramicPlates[]{"Quenz PANO", "ZTV PANO"};
constexpr std::string_view kCephalometricPlates[]{"Quenz CEPH", "ZTV CEPH"};

// The device names by which an image of a general type is known to be of a special one.
struct Refinement {
    // A row applies only to images of this type, so the same device name can stand under several
    // general types without conflict.
    ImageType general;
    std::span<const std::string_view> names;
    ImageType special;
};

constexpr Refinement kRefinements[]{
    {ImageType::ExtraOral, kPanoramicModels, ImageType::Panoramic},
    {ImageType::ExtraOral, kCephalometricModels, ImageType::Cephalometric},
    {ImageType::IntraOral, kSensorModels, ImageType::Sensor},
    {ImageType::VisibleLight, kCameraModels, ImageType::Camera},
    {ImageType::CR, kIntraOralPlates, ImageType::CRIntraOral},
    {ImageType::CR, kPanoramicPlates, ImageType::CRPanoramic},
    {ImageType::CR, kCephalometricPlates, ImageType::CRCephalometric},
};

// The first row that fits both type and name decides. With VisibleLight, "Quenz 2736" gives
// Camera; with IntraOral it matches no row and the type comes back unchanged, as it does for an
// unknown device.
ImageType Refine(ImageType type, std::string_view name) {
    for (const Refinement& row : kRefinements) {
        if (row.general == type && std::ranges::count(row.names, name) != 0) return row.special;
    }
    return type;
}

}  // namespace

bool CDicomTypeFile::CheckSOPClass(ImageType type) {
    // Takes the class from the file's meta information, while ReadImageType asks ReadSOPClassUID.
    // An element without values gives an empty text here.
    const auto uid =
        ReadElement<CElementUIMultiple>(tags::kMediaStorageSopClassUid, AttributeType::Type1);
    return IsSopClassOfImageType(uid.GetText(), type);
}

DicomResult<ImageType> CDicomTypeFile::ReadImageType() {
    const auto sopClass = ReadSOPClassUID();
    if (!sopClass.IsOk()) return {sopClass.status};
    const ImageType type = GetImageTypeOfSopClass(sopClass.value);
    // Generic means here that the class has no image type of its own, so it is reported as
    // unsupported rather than returned as a type.
    if (type == ImageType::Generic) return {DicomStatus::Unsupported};

    // A finished radiograph needs no processing for its device, and neither does a photograph or a
    // plate from another maker's software.
    const bool forPresentation = sopClass.value == kSopClassDxForPresentation ||
                                 sopClass.value == kSopClassIntraOralForPresentation;
    const bool mustBeOurs = type == ImageType::VisibleLight || type == ImageType::CR;
    // The private block is looked for only with photographs and plates that are not for
    // presentation. Other types go on to the device name without it.
    if (forPresentation || (mustBeOurs && FindPrivateBlock() == kNoPrivateBlock)) {
        return {DicomStatus::Ok, type};
    }

    // The source of the name must suit the lists in kRefinements: plate types for CR, model names
    // for the rest.
    const auto name = type == ImageType::CR ? ReadPlateType() : ReadModelName();
    // A name that cannot be read fails the whole query, although the general type is already
    // known. A name that is read but not listed still gives the general type.
    if (!name.IsOk()) return {name.status};
    return {DicomStatus::Ok, Refine(type, name.value)};
}

}  // namespace odentra
