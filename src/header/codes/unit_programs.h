#pragma once

// What the program code of a panoramic or cephalometric unit says about the unit and the picture.
// The texts returned live as long as the program.

#include <string_view>

#include "header/codes/regions.h"

namespace odentra {

/// The code's row, 0 to 116, or -1.
int FindUnitProgram(int programCode);

/// 'R', 'L', 'B' (both) or 'U' (unpaired or unknown).
char GetUnitProgramLaterality(int programCode);
/// 'O' or 'L' for cephalometric views, else 'U'.
char GetUnitProgramSide(int programCode);

/// An unknown program shows the jaw region.
std::string_view GetUnitProgramRegionCode(int programCode);
std::string_view GetUnitProgramRegionMeaning(int programCode);
RegionKind GetUnitProgramRegionKind(int programCode);

/// The maker of the unit that has this program; "Belvix" for an unknown one.
std::string_view GetUnitProgramManufacturer(int programCode);
/// The maker that is stored with an image: "Belvix" for all units but the OC200D and OP200D.
std::string_view GetUnitManufacturer(int programCode);

/// Newer units are named by `unitModelCode` (the record's `deviceSubType`), whatever the program;
/// 0 asks the program alone. Empty when neither is known.
std::string_view GetUnitProgramModel(int programCode, int unitModelCode);
std::string_view GetUnitProgramProductLine(int programCode, int unitModelCode);

}  // namespace odentra
