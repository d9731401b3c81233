#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Translates between tooth numbers and the SNOMED codes by which DICOM files name teeth. The table
// has one row per permanent tooth, which also holds the deciduous tooth of the same position.
// Every text returned lives as long as the program.

namespace odentra {

inline constexpr int kToothRowCount = 32;

/// Which columns of the table a text is looked up in.
enum class ToothLookup : int32_t {
    TwoDigitPermanent = 0,
    TwoDigitDeciduous = 1,
    TwoDigit = 2,
    UniversalPermanent = 3,
    UniversalDeciduous = 4,
    Universal = 5,
    SnomedPermanent = 6,
    SnomedDeciduous = 7,
    Snomed = 8,
};

/// One tooth of the table.
struct ToothMatch {
    int row = 0;
    bool permanent = true;

    friend bool operator==(const ToothMatch&, const ToothMatch&) = default;
};

/// A coded concept: its code value and its meaning.
struct CodedConcept {
    std::string_view code;
    std::string_view meaning;
};

inline constexpr CodedConcept kMaxillaConcept{"T-11170", "Maxilla"};
inline constexpr CodedConcept kMandibleConcept{"T-11180", "Mandible"};
inline constexpr CodedConcept kJawRegionConcept{"T-D1213", "Jaw Region"};

/// Sides are the patient's. 'B' stands for both sides or jaws, and for a tooth that is not known.
inline constexpr char kRightSide = 'R';
inline constexpr char kLeftSide = 'L';
inline constexpr char kBothSides = 'B';
inline constexpr char kUpperJaw = 'H';
inline constexpr char kLowerJaw = 'D';
inline constexpr char kBothJaws = 'B';

/// The first row that holds exactly `text` in the given columns.
std::optional<ToothMatch> FindToothRow(std::string_view text, ToothLookup notation);

/// A row's number in one column: `TwoDigitDeciduous`, `UniversalPermanent` (also for `Universal`)
/// or `UniversalDeciduous`; any other gives the two-digit permanent number.
std::string_view GetToothNumber(int row, ToothLookup column);

/// The two-digit number of a tooth found, permanent or deciduous as it matched.
std::string_view GetToothNumber(ToothMatch tooth);

/// The SNOMED code and meaning of a tooth found.
CodedConcept GetToothCode(ToothMatch tooth);

/// 'R' or 'L'; 'B' when the tooth is not known.
char GetToothSide(std::string_view text, ToothLookup notation);

/// 'H' (upper) or 'D' (lower) for a two-digit number; 'B' when the tooth is not known.
char GetToothJaw(std::string_view number);

/// 0 right molars, 1 right premolars and canine, 2 incisors, 3 left premolars and canine, 4 left
/// molars.
std::optional<int> GetToothGroup(std::string_view text, ToothLookup notation);

/// The row direction of Patient Orientation for a view of the tooth group `view`; empty when there
/// is no such group.
std::string_view GetPatientOrientation(int view, bool flipped);

/// The rows, in table order, that a tooth type code means within a region (a jaw or the whole
/// mouth) on the side 'R', 'L' or 'B'.
std::vector<int> FindToothRowsByCodes(std::string_view structureCode, std::string_view regionCode,
                                      char side);

}  // namespace odentra
