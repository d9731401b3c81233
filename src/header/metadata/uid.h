#pragma once

// The DICOM unique identifiers that the program makes. Every maker returns an empty text in place
// of one that would be longer than 64 characters.

#include <string>
#include <string_view>

namespace odentra {

inline constexpr std::string_view kOrganisationRoot = "1.3.761.4.57";
/// What every implementation class UID of the family begins with: the root and 50, then the
/// version. A file's (0002,0012) thus names the family's program that wrote it last.
inline constexpr std::string_view kImplementationClassPrefix = "1.3.761.4.57.50.";

/// The root, the kind (1, 2 or 3), the machine's number and a time stamp.
std::string MakeStudyUID();
std::string MakeSeriesUID();
std::string MakeInstanceUID();

/// The base UID, a dot and a time stamp.
std::string MakeDerivedUID(std::string_view baseUID);

/// The root, 50 and the version; empty when the version holds anything but digits and dots.
std::string MakeImplementationClassUID(std::string_view version);

/// Seconds since 1970, a dot and the milliseconds. No two stamps of one process are equal.
std::string FormatUIDTimeStamp();

}  // namespace odentra
