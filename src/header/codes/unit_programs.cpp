/*
 * Tells from a unit's program code which unit took the picture and what the picture shows, using a
 * table with one row per program. A code without a row gets a fallback row, so the getters always
 * have an answer. Region, laterality, side and maker depend on the program alone, while model and
 * product line look at the unit's model code first and fall back on the program. All data is
 * constant, so the calls need no particular order.
 */
#include "header/codes/unit_programs.h"

#include <iterator>

#include "header/metadata/equipment.h"

namespace odentra {
namespace {

struct Unit {
    std::string_view manufacturer;
    std::string_view model;
    std::string_view productLine;
};

// The table rows point at these constants, so a unit is written once for all its programs and can
// be recognised by its address, as GetUnitManufacturer does.
constexpr Unit kOp100{"Belvix", "OP100", "Zendrip"};
constexpr Unit kLx380{"Belvix", "LX380-LX2460", "Zendrip"};
constexpr Unit kLx2460{"Belvix", "LX2460", "Zendrip"};
constexpr Unit kPanoura12{"Panoura", "Panoura12-PanouraSW", "Zendrip"};
constexpr Unit kOp10{"Belvix", "OP10", "Zendrip"};
constexpr Unit kRotograph{"Rotograph", "Rotograph3", "Zendrip"};
constexpr Unit kOrthophos{"Orthophos", "Orthophos3", "Zendrip"};
constexpr Unit kPanoura15{"Panoura", "Panoura 15-16-18", "Zendrip"};
constexpr Unit kGendexOem{"Gendex", "GendexSD ou OEM", "Zendrip"};
constexpr Unit kGendex{"Gendex", "GendexSD", "Zendrip"};
constexpr Unit kXcaliber{"Belmont", "Xcaliber", "Zendrip"};
constexpr Unit kPlanmeca{"Planmeca", "Planmeca 2002", "Zendrip"};
constexpr Unit kPan{"Belvix", "BelvixPAN", "BelvixPAN"};
constexpr Unit kPanCnt{"Belvix", "BelvixPAN-CNT", "BelvixPAN-CNT"};
constexpr Unit kOp100DPano{"Instrumentarium", "OP100D Pano", "OP100D Pano"};
constexpr Unit kOp100DCeph{"Instrumentarium", "OP100D Ceph", "OP100D Ceph"};
constexpr Unit kUnknownPano{"Belvix", "Unknown panoramic", "Zendrip"};
constexpr Unit kOp200D{"Instrumentarium", "OP200D", "OP200D"};
constexpr Unit kOc200D{"Instrumentarium", "OC200D", "OC200D"};
// The empty model and product line are what the getters give for an unknown program; the maker is
// still the default one.
constexpr Unit kNoUnit{kDefaultManufacturer, "", ""};

struct UnitProgram {
    int code;
    // Never null, neither in the table nor in kUnknownProgram, so UnitOf and the manufacturer
    // getters follow it without a check.
    const Unit* unit;
    RegionKind region;
    char laterality;
    char side;
};

using enum RegionKind;

// FindUnitProgram hands out the position of a row, so a row added or moved in the middle renumbers
// those behind it: code 20 is row 9 and code 300 is row 107. The codes are unique but have gaps,
// such as 5 and 112, and these count as unknown.
constexpr UnitProgram UNIT_PROGRAM_TABLE[] = {
    {1, &kOp100, Jaw, 'U', 'U'},
    {2, &kOp100, Jaw, 'U', 'U'},
    {3, &kOp100, Jaw, 'U', 'U'},
    {4, &kOp100, Jaw, 'U', 'U'},
    {6, &kOp100, TemporomandibularJoint, 'B', 'U'},
    {7, &kOp100, TemporomandibularJoint, 'B', 'U'},
    {8, &kOp100, TemporomandibularJoint, 'B', 'U'},
    {9, &kOp100, TemporomandibularJoint, 'B', 'U'},
    {10, &kOp100, ParanasalSinus, 'U', 'U'},
    {20, &kLx380, Jaw, 'U', 'U'},
    {21, &kLx2460, Jaw, 'U', 'U'},
    {22, &kLx2460, Jaw, 'U', 'U'},
    {23, &kLx380, Jaw, 'U', 'U'},
    {24, &kLx2460, Jaw, 'U', 'U'},
    {25, &kLx2460, Jaw, 'U', 'U'},
    {26, &kLx380, ParanasalSinus, 'U', 'U'},
    {27, &kLx380, TemporomandibularJoint, 'B', 'U'},
    {28, &kLx2460, TemporomandibularJoint, 'B', 'U'},
    {29, &kLx2460, Skull, 'R', 'U'},
    {30, &kLx2460, Skull, 'L', 'U'},
    {33, &kLx380, TemporomandibularJoint, 'B', 'U'},
    {34, &kLx380, TemporomandibularJoint, 'B', 'U'},
    {40, &kPanoura12, Jaw, 'U', 'U'},
    {41, &kPanoura12, TemporomandibularJoint, 'B', 'U'},
    {50, &kOp10, Jaw, 'U', 'U'},
    {51, &kOp10, Jaw, 'U', 'U'},
    {52, &kOp10, TemporomandibularJoint, 'B', 'U'},
    {60, &kRotograph, Jaw, 'U', 'U'},
    {70, &kOrthophos, Jaw, 'U', 'U'},
    {71, &kOrthophos, Jaw, 'U', 'U'},
    {72, &kOrthophos, TemporomandibularJoint, 'B', 'U'},
    {80, &kPanoura15, Jaw, 'R', 'U'},
    {81, &kPanoura15, Jaw, 'R', 'U'},
    {82, &kPanoura15, Jaw, 'L', 'U'},
    {83, &kPanoura15, Jaw, 'L', 'U'},
    {84, &kPanoura15, Jaw, 'B', 'U'},
    {85, &kPanoura15, Jaw, 'R', 'U'},
    {86, &kPanoura15, Jaw, 'R', 'U'},
    {87, &kPanoura15, Jaw, 'L', 'U'},
    {88, &kPanoura15, Jaw, 'L', 'U'},
    {89, &kPanoura15, Jaw, 'B', 'U'},
    {90, &kPanoura15, Jaw, 'B', 'U'},
    {91, &kPanoura15, Jaw, 'L', 'U'},
    {92, &kPanoura15, Jaw, 'B', 'U'},
    {93, &kPanoura15, Jaw, 'B', 'U'},
    {94, &kPanoura15, Jaw, 'R', 'U'},
    {95, &kPanoura15, Jaw, 'R', 'U'},
    {96, &kPanoura15, Jaw, 'R', 'U'},
    {97, &kPanoura15, Jaw, 'L', 'U'},
    {98, &kPanoura15, Jaw, 'B', 'U'},
    {99, &kPanoura15, Jaw, 'B', 'U'},
    {100, &kPanoura15, Jaw, 'B', 'U'},
    {101, &kPanoura15, Jaw, 'B', 'U'},
    {102, &kPanoura15, Jaw, 'B', 'U'},
    {103, &kPanoura15, Jaw, 'B', 'U'},
    {104, &kPanoura15, Jaw, 'B', 'U'},
    {105, &kPanoura15, Jaw, 'R', 'U'},
    {106, &kPanoura15, Jaw, 'B', 'U'},
    {107, &kPanoura15, Jaw, 'B', 'U'},
    {108, &kPanoura15, Jaw, 'B', 'U'},
    {109, &kPanoura15, Jaw, 'B', 'U'},
    {110, &kPanoura15, Jaw, 'B', 'U'},
    {111, &kPanoura15, TemporomandibularJoint, 'B', 'U'},
    {113, &kPanoura15, ParanasalSinus, 'B', 'U'},
    {120, &kGendexOem, Jaw, 'U', 'U'},
    {121, &kGendex, TemporomandibularJoint, 'B', 'U'},
    {122, &kGendex, TemporomandibularJoint, 'B', 'U'},
    {123, &kGendex, ParanasalSinus, 'B', 'U'},
    {124, &kGendex, Jaw, 'U', 'U'},
    {130, &kXcaliber, Jaw, 'U', 'U'},
    {131, &kXcaliber, TemporomandibularJoint, 'B', 'U'},
    {132, &kXcaliber, TemporomandibularJoint, 'B', 'U'},
    {140, &kPlanmeca, Jaw, 'U', 'U'},
    {141, &kPlanmeca, Jaw, 'U', 'U'},
    {142, &kPlanmeca, TemporomandibularJoint, 'B', 'U'},
    {180, &kPan, Jaw, 'U', 'U'},
    {181, &kPan, Jaw, 'R', 'U'},
    {182, &kPan, Jaw, 'B', 'U'},
    {183, &kPan, Jaw, 'R', 'U'},
    {184, &kPan, Jaw, 'L', 'U'},
    {185, &kPan, Jaw, 'B', 'U'},
    {186, &kPan, Jaw, 'L', 'U'},
    {187, &kPan, TemporomandibularJoint, 'B', 'U'},
    {188, &kPan, TemporomandibularJoint, 'B', 'U'},
    {189, &kPan, ParanasalSinus, 'B', 'U'},
    {192, &kPanCnt, Skull, 'B', 'O'},
    {193, &kPanCnt, Skull, 'B', 'O'},
    {194, &kPanCnt, Skull, 'B', 'L'},
    {195, &kPanCnt, Skull, 'B', 'O'},
    {196, &kPanCnt, Skull, 'B', 'O'},
    {197, &kPanCnt, Hand, 'U', 'O'},
    {200, &kPan, Jaw, 'U', 'U'},
    {201, &kPan, Jaw, 'U', 'U'},
    {202, &kPanCnt, Skull, 'B', 'O'},
    {203, &kPanCnt, Skull, 'B', 'O'},
    {210, &kOp100DPano, Jaw, 'U', 'U'},
    {211, &kOp100DPano, Jaw, 'U', 'U'},
    {212, &kOp100DPano, Jaw, 'U', 'U'},
    {213, &kOp100DPano, Jaw, 'U', 'U'},
    {214, &kOp100DPano, Jaw, 'U', 'U'},
    {215, &kOp100DPano, ParanasalSinus, 'B', 'U'},
    {216, &kOp100DCeph, Skull, 'B', 'O'},
    {217, &kOp100DCeph, Skull, 'B', 'O'},
    {218, &kOp100DPano, TemporomandibularJoint, 'B', 'U'},
    {219, &kOp100DPano, TemporomandibularJoint, 'B', 'U'},
    {254, &kUnknownPano, TemporomandibularJoint, 'B', 'U'},
    {255, &kUnknownPano, Jaw, 'U', 'U'},
    {300, &kOp200D, Jaw, 'U', 'U'},
    {301, &kOp200D, Jaw, 'U', 'U'},
    {302, &kOp200D, Jaw, 'U', 'U'},
    {303, &kOp200D, Jaw, 'U', 'U'},
    {304, &kOp200D, Jaw, 'U', 'U'},
    {305, &kOp200D, ParanasalSinus, 'B', 'U'},
    {306, &kOc200D, Skull, 'B', 'O'},
    {307, &kOc200D, Skull, 'B', 'O'},
    {308, &kOp200D, TemporomandibularJoint, 'B', 'U'},
    {309, &kOp200D, TemporomandibularJoint, 'B', 'U'},
};

constexpr UnitProgram kUnknownProgram{0, &kNoUnit, Jaw, 'U', 'U'};

// The units that are known by their model code, whatever program they ran.
struct NewerUnit {
    int modelCode;
    // The maker is empty in these entries and is not read, since both manufacturer getters go by
    // the program alone.
    Unit unit;
};

// These are model codes, not program codes, though the numbers overlap: model 21 is the Q3275E,
// while program 21 is a row of the LX2460.
constexpr NewerUnit kNewerUnits[] = {
    {21, {"", "Q3275E", "Q3275E"}},
    {23, {"", "Q6481H", "Q6481H"}},
    {24, {"", "ZT 4627", "ZT 4627"}},
    {25, {"", "ZT 5748", "4938-M"}},
    {26, {"", "ZT 5748 Select", "PANO_6374-MWR"}},
};

// This one is known by its model code only with programs of its own.
constexpr NewerUnit kQuenz6481{19, {"", "Quenz 6481 Pano", "Quenz 6481 Pano"}};
// The largest code in the table is 309, so a program from 1000 on has no row. Its region is then
// the jaw and its maker the default, even though UnitOf knows the model.
constexpr int kFirstQuenz6481Program = 1000;

const UnitProgram& ProgramOf(int programCode) {
    const int row = FindUnitProgram(programCode);
    return row < 0 ? kUnknownProgram : UNIT_PROGRAM_TABLE[row];
}

const Unit& UnitOf(int programCode, int unitModelCode) {
    // The loop must bind by reference: the function returns a reference to the entry's unit, and
    // with a copy in the loop that would dangle.
    for (const NewerUnit& newer : kNewerUnits) {
        if (newer.modelCode == unitModelCode) return newer.unit;
    }
    // Both conditions must hold: model 19 with program 1000 gives the Quenz 6481 Pano, but with
    // program 1 it falls through to the OP100. Model 0 matches no entry and falls through as well.
    if (unitModelCode == kQuenz6481.modelCode && programCode >= kFirstQuenz6481Program) {
        return kQuenz6481.unit;
    }
    return *ProgramOf(programCode).unit;
}

// A kind without a region gives a default-made one instead of an error. The region is returned by
// value, so the texts that the getters take from it must not be owned by it.
AnatomicRegion RegionOf(int programCode) {
    return GetAnatomicRegionByKind(ProgramOf(programCode).region).value_or(AnatomicRegion{});
}

}  // namespace

// Searches from the top and does not rely on sorted codes; if two rows had the same code, the
// first would win.
int FindUnitProgram(int programCode) {
    for (int row = 0; row < std::ssize(UNIT_PROGRAM_TABLE); ++row) {
        if (UNIT_PROGRAM_TABLE[row].code == programCode) return row;
    }
    return -1;
}

char GetUnitProgramLaterality(int programCode) { return ProgramOf(programCode).laterality; }

char GetUnitProgramSide(int programCode) { return ProgramOf(programCode).side; }

std::string_view GetUnitProgramRegionCode(int programCode) { return RegionOf(programCode).code; }

std::string_view GetUnitProgramRegionMeaning(int programCode) {
    return RegionOf(programCode).meaning;
}

RegionKind GetUnitProgramRegionKind(int programCode) { return ProgramOf(programCode).region; }

std::string_view GetUnitProgramManufacturer(int programCode) {
    return ProgramOf(programCode).unit->manufacturer;
}

// Compares addresses, so the rows must point at the two constants themselves; an equal copy would
// not match. Program 300 gives "Instrumentarium" here, but program 210 gives the default maker,
// whereas GetUnitProgramManufacturer gives "Instrumentarium" for both.
std::string_view GetUnitManufacturer(int programCode) {
    const Unit* unit = ProgramOf(programCode).unit;
    return unit == &kOc200D || unit == &kOp200D ? unit->manufacturer : kDefaultManufacturer;
}

std::string_view GetUnitProgramModel(int programCode, int unitModelCode) {
    return UnitOf(programCode, unitModelCode).model;
}

// Can differ from the model: model code 25 has the model "ZT 5748" but the product line "4938-M",
// whatever the program.
std::string_view GetUnitProgramProductLine(int programCode, int unitModelCode) {
    return UnitOf(programCode, unitModelCode).productLine;
}

}  // namespace odentra
