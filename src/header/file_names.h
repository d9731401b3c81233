#pragma once

// What the name of an image file says about it, and the names of new ones. Extensions, prefixes
// and the letters of legacy names are compared without regard to ASCII case.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "records/image_type.h"

namespace odentra {

enum class FileNameKind : int32_t {
    Native = 0,           ///< A native image or a full-mouth series.
    Dicom = 1,            ///< ".dcm"
    Legacy = 2,           ///< A type letter, digits and ".tif".
    LegacyProcessed = 3,  ///< The same with an A after the digits.
    Other = 4,
};

FileNameKind GetFileNameKind(const std::filesystem::path& path);

/// Whether the name ends in the A that marks an image as already processed, as in R12A.nsq.
bool IsAVariantFileName(const std::filesystem::path& path);

/// The first run of digits before the last dot; 0 when there is none or it does not fit an int.
int GetFileNumber(std::string_view title);

/// Whether the last component begins with "VOL_".
bool IsVolumeFolder(const std::filesystem::path& path);

/// With its dot; ".qz" for a type that has none of its own.
std::string_view GetExtensionForType(ImageType type);
/// Empty for a type that has none.
std::string_view GetPrefixForType(ImageType type);
ImageType GetImageTypeFromPath(const std::filesystem::path& path);

/// The type's prefix and a number above all that the folder holds under that prefix, without an
/// extension. Empty for an empty path.
std::string BuildNextFileName(ImageType type, const std::filesystem::path& folder);

}  // namespace odentra
