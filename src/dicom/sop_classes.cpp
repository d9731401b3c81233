/*
 * Maps image types to SOP classes in one chain of tests. The reverse search and the class check
 * both call that chain, so a changed mapping needs an edit in one place.
 */
#include "dicom/sop_classes.h"

namespace odentra {

std::string_view GetSopClassOfImageType(ImageType type, bool forPresentation, bool endoscopic) {
    if (type == ImageType::Sensor || type == ImageType::IntraOral) {
        return forPresentation ? kSopClassIntraOralForPresentation
                               : kSopClassIntraOralForProcessing;
    }
    if (IsVisibleLight(type)) return endoscopic ? kSopClassVlEndoscopic : kSopClassVlPhotographic;
    if (IsScanned(type)) return kSopClassSecondaryCapture;
    if (IsCR(type)) return kSopClassCr;
    if (IsXRay(type)) {
        return forPresentation ? kSopClassDxForPresentation : kSopClassDxForProcessing;
    }
    return {};
}

ImageType GetImageTypeOfSopClass(std::string_view uid) {
    using enum ImageType;
    // One type stands for each group, and the first match wins: either intra-oral class gives
    // `IntraOral`, though `Sensor` images use the same two.
    for (const ImageType type : {ExtraOral, IntraOral, VisibleLight, Scanned, CR}) {
        if (IsSopClassOfImageType(uid, type)) return type;
    }
    return Generic;
}

bool IsSopClassOfImageType(std::string_view uid, ImageType type) {
    // No type has more than two classes, and no type heeds both flags.
    return !uid.empty() && (uid == GetSopClassOfImageType(type, false, false) ||
                            uid == GetSopClassOfImageType(type, true, true));
}

}  // namespace odentra
