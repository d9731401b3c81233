/*
 * Keeps permanent and deciduous teeth in two constant tables that share row numbers, and answers
 * questions by scanning or indexing them. A text is first matched to a row and a dentition, and
 * that pair then leads to the number, code, side, jaw or group. Table access by row goes through
 * one bounds-checked helper. The quadrant and position helpers read the digits of the row's
 * permanent number, even when the deciduous tooth was matched. The tables never change at run
 * time, so the functions can be called in any order.
 */
#include "dicom/tooth_codes.h"

#include <array>

namespace odentra {
namespace {

struct Tooth {
    std::string_view twoDigit;
    // Permanent numbers are padded to two characters and compared as text, so "01" matches and "1"
    // does not.
    std::string_view universal;
    CodedConcept snomed;
};
using ToothColumn = std::array<Tooth, kToothRowCount>;

// Row 22 lacks the word "incisor": stored files carry that meaning.
constexpr ToothColumn kPermanentTeeth{{
    {"18", "01", {"T-54210", "Maxillary right third molar tooth"}},
    {"17", "02", {"T-54220", "Maxillary right second molar tooth"}},
    {"16", "03", {"T-54230", "Maxillary right first molar tooth"}},
    {"15", "04", {"T-54240", "Maxillary right second premolar tooth"}},
    {"14", "05", {"T-54250", "Maxillary right first premolar tooth"}},
    {"13", "06", {"T-54260", "Maxillary right canine tooth"}},
    {"12", "07", {"T-54270", "Maxillary right lateral incisor tooth"}},
    {"11", "08", {"T-54280", "Maxillary right central incisor tooth"}},
    {"21", "09", {"T-54290", "Maxillary left central incisor tooth"}},
    {"22", "10", {"T-54300", "Maxillary left lateral incisor tooth"}},
    {"23", "11", {"T-54310", "Maxillary left canine tooth"}},
    {"24", "12", {"T-54320", "Maxillary left first premolar tooth"}},
    {"25", "13", {"T-54330", "Maxillary left second premolar tooth"}},
    {"26", "14", {"T-54340", "Maxillary left first molar tooth"}},
    {"27", "15", {"T-54350", "Maxillary left second molar tooth"}},
    {"28", "16", {"T-54360", "Maxillary left third molar tooth"}},
    {"38", "17", {"T-54370", "Mandibular left third molar tooth"}},
    {"37", "18", {"T-54380", "Mandibular left second molar tooth"}},
    {"36", "19", {"T-54390", "Mandibular left first molar tooth"}},
    {"35", "20", {"T-54400", "Mandibular left second premolar tooth"}},
    {"34", "21", {"T-54410", "Mandibular left first premolar tooth"}},
    {"33", "22", {"T-54420", "Mandibular left canine tooth"}},
    {"32", "23", {"T-54430", "Mandibular left lateral tooth"}},
    {"31", "24", {"T-54440", "Mandibular left central incisor tooth"}},
    {"41", "25", {"T-54450", "Mandibular right central incisor tooth"}},
    {"42", "26", {"T-54460", "Mandibular right lateral incisor tooth"}},
    {"43", "27", {"T-54470", "Mandibular right canine tooth"}},
    {"44", "28", {"T-54480", "Mandibular right first premolar tooth"}},
    {"45", "29", {"T-54490", "Mandibular right second premolar tooth"}},
    {"46", "30", {"T-54500", "Mandibular right first molar tooth"}},
    {"47", "31", {"T-54510", "Mandibular right second molar tooth"}},
    {"48", "32", {"T-54520", "Mandibular right third molar tooth"}},
}};

// Fills the rows whose permanent tooth has no deciduous counterpart, and is also what an
// out-of-range row yields. Its numbers are two characters long, so code that reads their digits
// stays within the text.
constexpr Tooth kNoTooth{"00", "00", {"T-54", ""}};

// Must stay aligned with kPermanentTeeth: row 3 holds 15 there and 55 here, row 19 holds 35 and
// 75. Jaw and group of a deciduous tooth are read from the permanent number in the same row, so a
// shifted row would change them.
constexpr ToothColumn kDeciduousTeeth{{
    kNoTooth,
    kNoTooth,
    kNoTooth,
    {"55", "A", {"T-54650", "Deciduous maxillary right second molar tooth"}},
    {"54", "B", {"T-54640", "Deciduous maxillary right first molar tooth"}},
    {"53", "C", {"T-54630", "Deciduous maxillary right canine tooth"}},
    {"52", "D", {"T-54620", "Deciduous maxillary right lateral incisor tooth"}},
    {"51", "E", {"T-54610", "Deciduous maxillary right central incisor tooth"}},
    {"61", "F", {"T-54660", "Deciduous maxillary left central incisor tooth"}},
    {"62", "G", {"T-54670", "Deciduous maxillary left lateral incisor tooth"}},
    {"63", "H", {"T-54680", "Deciduous maxillary left canine tooth"}},
    {"64", "I", {"T-54690", "Deciduous maxillary left first molar tooth"}},
    {"65", "J", {"T-54700", "Deciduous maxillary left second molar tooth"}},
    kNoTooth,
    kNoTooth,
    kNoTooth,
    kNoTooth,
    kNoTooth,
    kNoTooth,
    {"75", "K", {"T-54800", "Deciduous mandibular left second molar tooth"}},
    {"74", "L", {"T-54790", "Deciduous mandibular left first molar tooth"}},
    {"73", "M", {"T-54780", "Deciduous mandibular left canine tooth"}},
    {"72", "N", {"T-54770", "Deciduous mandibular left lateral incisor tooth"}},
    {"71", "O", {"T-54760", "Deciduous mandibular left central incisor tooth"}},
    {"81", "P", {"T-54710", "Deciduous mandibular right central incisor tooth"}},
    {"82", "Q", {"T-54720", "Deciduous mandibular right lateral incisor tooth"}},
    {"83", "R", {"T-54730", "Deciduous mandibular right canine tooth"}},
    {"84", "S", {"T-54740", "Deciduous mandibular right first molar tooth"}},
    {"85", "T", {"T-54750", "Deciduous mandibular right second molar tooth"}},
    kNoTooth,
    kNoTooth,
    kNoTooth,
}};

// The tooth types from the central incisor to the third molar, alike in all four quadrants.
constexpr std::array<std::string_view, 8> kToothTypeCodes{
    "T-51005", "T-51006", "T-51007", "T-51008", "T-51009", "T-5100A", "T-5100B", "T-5100C"};
constexpr std::string_view kOcclusalCode = "T-5100D";
constexpr std::string_view kMaxillaAndMandibleCode = "T-D1217";

bool IsRow(int row) { return row >= 0 && row < kToothRowCount; }

const Tooth& ToothAt(ToothMatch tooth) {
    // GetToothNumber passes on its caller's row unchecked, so -1 or 32 ends here with "00" instead
    // of a read outside the arrays.
    if (!IsRow(tooth.row)) return kNoTooth;
    return (tooth.permanent ? kPermanentTeeth : kDeciduousTeeth)[static_cast<size_t>(tooth.row)];
}

// The first digit of a permanent number is the quadrant, 1 to 4, and the second counts from the
// midline, 1 to 8. Row 19 is "35": quadrant 3, position 5. These helpers need a row in range,
// because kNoTooth gives position 0, which has no entry in the arrays indexed by position minus
// one.
int Quadrant(int row) { return ToothAt({row, true}).twoDigit[0] - '0'; }
int Position(int row) { return ToothAt({row, true}).twoDigit[1] - '0'; }
char Side(int row) { return Quadrant(row) == 1 || Quadrant(row) == 4 ? kRightSide : kLeftSide; }
bool IsUpper(int row) { return Quadrant(row) <= 2; }

std::string_view JawCode(int row) {
    return (IsUpper(row) ? kMaxillaConcept : kMandibleConcept).code;
}

// Row 0 is "18", so its position 8 takes the last code, "T-5100C".
std::string_view TypeCode(int row) {
    return kToothTypeCodes[static_cast<size_t>(Position(row) - 1)];
}

bool Matches(ToothMatch match, std::string_view text, ToothLookup notation) {
    const Tooth& tooth = ToothAt(match);
    switch (notation) {
        case ToothLookup::TwoDigitPermanent: return match.permanent && tooth.twoDigit == text;
        case ToothLookup::TwoDigitDeciduous: return !match.permanent && tooth.twoDigit == text;
        // No dentition test is needed to tell real teeth apart: permanent numbers begin with 1 to
        // 4, deciduous ones with 5 to 8.
        case ToothLookup::TwoDigit: return tooth.twoDigit == text;
        case ToothLookup::UniversalPermanent: return match.permanent && tooth.universal == text;
        case ToothLookup::UniversalDeciduous: return !match.permanent && tooth.universal == text;
        case ToothLookup::Universal: return tooth.universal == text;
        case ToothLookup::SnomedPermanent: return match.permanent && tooth.snomed.code == text;
        case ToothLookup::SnomedDeciduous: return !match.permanent && tooth.snomed.code == text;
        case ToothLookup::Snomed: return tooth.snomed.code == text;
    }
    // Reached by a value outside the enumerators, which the fixed underlying type can hold.
    return false;
}

// An occlusal view shows a whole arch, for which the first tooth of the jaw and side stands.
std::vector<int> FindOcclusalRow(std::string_view jawCode, char side) {
    // Even when both sides are asked for, a single row has to stand for the arch.
    if (side == kBothSides) side = kRightSide;
    for (int row = 0; row < kToothRowCount; ++row) {
        // Table order decides which tooth that is: 18 for upper right, 21 for upper left, 38 for
        // lower left, 41 for lower right.
        if (JawCode(row) == jawCode && Side(row) == side) return {row};
    }
    return {};
}

}  // namespace

// "75" as TwoDigit gives row 19 with permanent false; as TwoDigitPermanent it gives nothing.
std::optional<ToothMatch> FindToothRow(std::string_view text, ToothLookup notation) {
    for (int row = 0; row < kToothRowCount; ++row) {
        for (const bool permanent : {true, false}) {
            if (Matches({row, permanent}, text, notation)) return ToothMatch{row, permanent};
        }
    }
    return std::nullopt;
}

// Row 3 gives "55", "A", "04" or "15", depending on the column. A row without a deciduous tooth
// gives "00" in the deciduous columns.
std::string_view GetToothNumber(int row, ToothLookup column) {
    switch (column) {
        case ToothLookup::TwoDigitDeciduous: return ToothAt({row, false}).twoDigit;
        case ToothLookup::UniversalPermanent:
        case ToothLookup::Universal: return ToothAt({row, true}).universal;
        case ToothLookup::UniversalDeciduous: return ToothAt({row, false}).universal;
        default: return ToothAt({row, true}).twoDigit;
    }
}

std::string_view GetToothNumber(ToothMatch tooth) { return ToothAt(tooth).twoDigit; }

CodedConcept GetToothCode(ToothMatch tooth) { return ToothAt(tooth).snomed; }

char GetToothSide(std::string_view text, ToothLookup notation) {
    const auto tooth = FindToothRow(text, notation);
    if (!tooth) return kBothSides;
    constexpr std::string_view kRightQuadrants = "1458";  // Permanent and deciduous.
    // The number belongs to the dentition that matched, hence quadrants 5 and 8 above: "A" leads
    // to "55", on the right. Table numbers are never empty, so front() is valid.
    const char quadrant = GetToothNumber(*tooth).front();
    return kRightQuadrants.find(quadrant) != std::string_view::npos ? kRightSide : kLeftSide;
}

char GetToothJaw(std::string_view number) {
    const auto tooth = FindToothRow(number, ToothLookup::TwoDigit);
    if (!tooth) return kBothJaws;
    // Deciduous 75 shares row 19 with 35, whose quadrant 3 makes it lower.
    return IsUpper(tooth->row) ? kUpperJaw : kLowerJaw;
}

std::optional<int> GetToothGroup(std::string_view text, ToothLookup notation) {
    constexpr int kIncisorGroup = 2;
    // Steps away from the incisors, indexed by position minus one: positions 1 and 2 give 0, 3 to
    // 5 give 1, 6 to 8 give 2.
    constexpr std::array kGroupsFromIncisors{0, 0, 1, 1, 1, 2, 2, 2};

    const auto tooth = FindToothRow(text, notation);
    if (!tooth) return std::nullopt;
    const int distance = kGroupsFromIncisors[static_cast<size_t>(Position(tooth->row) - 1)];
    // 16 gives 2 - 2 = 0 and 26 gives 2 + 2 = 4. The jaw plays no part, so 46 is 0 as well.
    // Deciduous molars sit at positions 4 and 5, so 55 gives 1, not 0.
    return Side(tooth->row) == kRightSide ? kIncisorGroup - distance : kIncisorGroup + distance;
}

std::string_view GetPatientOrientation(int view, bool flipped) {
    // Both arrays are indexed by the group numbers of GetToothGroup. A flipped entry is the
    // opposite direction: "AL" turns into "PR".
    constexpr std::array<std::string_view, 5> kUnflipped{"A", "AL", "L", "PL", "P"};
    constexpr std::array<std::string_view, 5> kFlipped{"P", "PR", "R", "AR", "A"};

    if (view < 0 || view >= std::ssize(kUnflipped)) return {};
    return (flipped ? kFlipped : kUnflipped)[static_cast<size_t>(view)];
}

std::vector<int> FindToothRowsByCodes(std::string_view structureCode, std::string_view regionCode,
                                      char side) {
    const bool wholeMouth =
        regionCode == kMaxillaAndMandibleCode || regionCode == kJawRegionConcept.code;
    if (structureCode == kOcclusalCode) {
        // An occlusal lookup needs one jaw, so the upper one stands for the whole mouth.
        return FindOcclusalRow(wholeMouth ? kMaxillaConcept.code : regionCode, side);
    }
    std::vector<int> rows;
    for (int row = 0; row < kToothRowCount; ++row) {
        // "T-5100A" is position 6: in the maxilla on both sides it gives rows 2 and 13, teeth 16
        // and 26. For the whole mouth rows 18 and 29 follow.
        if (TypeCode(row) == structureCode && (wholeMouth || JawCode(row) == regionCode) &&
            (side == kBothSides || Side(row) == side)) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace odentra
