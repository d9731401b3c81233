#pragma once

#include <string_view>

#include "records/image_type.h"

// The SOP classes in which images are stored.

namespace odentra {

inline constexpr std::string_view kSopClassCr = "1.2.840.10008.5.1.4.1.1.1";
inline constexpr std::string_view kSopClassDxForPresentation = "1.2.840.10008.5.1.4.1.1.1.1";
inline constexpr std::string_view kSopClassDxForProcessing = "1.2.840.10008.5.1.4.1.1.1.1.1";
inline constexpr std::string_view kSopClassIntraOralForPresentation = "1.2.840.10008.5.1.4.1.1.1.3";
inline constexpr std::string_view kSopClassIntraOralForProcessing = "1.2.840.10008.5.1.4.1.1.1.3.1";
inline constexpr std::string_view kSopClassSecondaryCapture = "1.2.840.10008.5.1.4.1.1.7";
inline constexpr std::string_view kSopClassVlEndoscopic = "1.2.840.10008.5.1.4.1.1.77.1.1";
inline constexpr std::string_view kSopClassVlPhotographic = "1.2.840.10008.5.1.4.1.1.77.1.4";

/// The class that stores images of `type`; empty when there is none. `forPresentation` matters for
/// intra-oral and extra-oral radiographs only, `endoscopic` for visible light only.
std::string_view GetSopClassOfImageType(ImageType type, bool forPresentation, bool endoscopic);

/// The type of which the class alone tells: extra-oral, intra-oral, visible light, scanned or
/// computed radiography; `Generic` for any other class.
ImageType GetImageTypeOfSopClass(std::string_view uid);

/// Whether images of `type` may be stored in the class `uid`.
bool IsSopClassOfImageType(std::string_view uid, ImageType type);

}  // namespace odentra
