/*
 * Converts tooth numbers between two notations through one table, and moves lists of teeth in and
 * out of an image record. A tooth keeps its two-digit number in memory; the notation set in the
 * registry matters where text is read or shown. Loading takes the fields up to the first empty
 * one, brings each to the displayed notation and then to two digits; saving runs the other way. A
 * text that the table lacks passes through unchanged.
 */
#include "header/codes/teeth.h"

#include "platform/text.h"
#include "primitives/registry.h"
#include "records/image_record.h"

namespace odentra {
namespace {

constexpr int32_t kUniversalNotationSetting = 1;
constexpr int32_t kDefaultLanguage = 1;
constexpr int32_t kLanguageWithUniversalNotation = 2;

constexpr size_t kNumberLength = 2;
constexpr std::string_view kPadding = " 0";

struct Tooth {
    std::string_view twoDigit;
    std::string_view universal;

    std::string_view In(ToothNotation notation) const {
        return notation == ToothNotation::Universal ? universal : twoDigit;
    }
};

// clang-format off
constexpr Tooth TOOTH_NOTATION_TABLE[] = {
    {"18", "1"},  {"17", "2"},  {"16", "3"},  {"15", "4"},   // upper right
    {"14", "5"},  {"13", "6"},  {"12", "7"},  {"11", "8"},
    {"21", "9"},  {"22", "10"}, {"23", "11"}, {"24", "12"},  // upper left
    {"25", "13"}, {"26", "14"}, {"27", "15"}, {"28", "16"},
    {"38", "17"}, {"37", "18"}, {"36", "19"}, {"35", "20"},  // lower left
    {"34", "21"}, {"33", "22"}, {"32", "23"}, {"31", "24"},
    {"41", "25"}, {"42", "26"}, {"43", "27"}, {"44", "28"},  // lower right
    {"45", "29"}, {"46", "30"}, {"47", "31"}, {"48", "32"},
    {"55", "A"}, {"54", "B"}, {"53", "C"}, {"52", "D"}, {"51", "E"},  // deciduous, likewise
    {"61", "F"}, {"62", "G"}, {"63", "H"}, {"64", "I"}, {"65", "J"},
    {"75", "K"}, {"74", "L"}, {"73", "M"}, {"72", "N"}, {"71", "O"},
    {"81", "P"}, {"82", "Q"}, {"83", "R"}, {"84", "S"}, {"85", "T"},
};
// clang-format on

const Tooth* FindTooth(std::string_view text, ToothNotation notation) {
    for (const Tooth& tooth : TOOTH_NOTATION_TABLE) {
        if (tooth.In(notation) == text) return &tooth;
    }
    return nullptr;
}

}  // namespace

ToothNotation GetDisplayNotation() {
    // A stored choice settles it, and any value but 1 then means two digits. Without one the
    // language decides: 2 gives Universal, and the default of 1 gives two digits.
    const auto chosen = ReadRegistryDword("BELVIX\\QZ\\ToothNotation", "Value", 0);
    const bool universal =
        chosen.found ? chosen.value == kUniversalNotationSetting
                     : ReadRegistryDword("BELVIX\\QZ\\Language", "Value", kDefaultLanguage).value ==
                           kLanguageWithUniversalNotation;
    return universal ? ToothNotation::Universal : ToothNotation::TwoDigit;
}

std::string ConvertToothNotation(std::string_view text, ToothNotation target) {
    using enum ToothNotation;
    const Tooth* tooth = FindTooth(text, target == Universal ? TwoDigit : Universal);
    return std::string{tooth ? tooth->In(target) : text};
}

std::string NormaliseToothNotation(std::string_view text, ToothNotation target) {
    // The target is tried first because the notations overlap: "18" with target Universal stays
    // "18", while converting it at once would take it for a two-digit number and give "1".
    return FindTooth(text, target) ? std::string{text} : ConvertToothNotation(text, target);
}

bool CAnatToothNumber::IsEmpty() const { return Trim(number_, kPadding).size() < kNumberLength; }

std::string CAnatToothNumber::ToDisplayNotation() const {
    if (GetDisplayNotation() == ToothNotation::TwoDigit) return number_;
    const std::string universal = ConvertToothNotation(number_, ToothNotation::Universal);
    // Two-digit "11" becomes Universal "8" and is shown as "08"; "55" becomes "A" and gets no
    // zero.
    const bool oneDigit = universal.size() == 1 && IsDigit(universal[0]) && universal[0] != '0';
    return oneDigit ? '0' + universal : universal;
}

void CAnatToothNumber::FromDisplayNotation(std::string_view text) {
    if (text.empty() || text.size() > kNumberLength) return;
    // A text such as "18" is valid in both notations, for different teeth: the displayed one wins.
    const ToothNotation displayed = GetDisplayNotation();
    // The table has no leading zeros, so "08" must become "8" before the lookup. With Universal
    // displayed it stays "8" and the step below stores "11"; "55" goes to "A" and back to "55".
    number_ = NormaliseToothNotation(ToUpper(TrimLeft(text, kPadding)), displayed);
    if (displayed == ToothNotation::Universal) {
        number_ = ConvertToothNotation(number_, ToothNotation::TwoDigit);
    }
}

void CAnatTeethList::AddNumber(const CAnatToothNumber& number) {
    if (!number.IsEmpty()) teeth_.push_back(number);
}

void LoadTeethFromStructure(const SMOXImage& record, CAnatTeethList& teeth) {
    teeth.clear();
    for (const auto& field : record.toothNumbers) {
        if (field.empty()) break;
        CAnatToothNumber number;
        number.FromDisplayNotation(field);
        teeth.AddNumber(number);
    }
}

void SaveTeethToStructure(const CAnatTeethList& teeth, SMOXImage& record) {
    for (size_t i = 0; i < record.toothNumbers.size(); ++i) {
        // Fields past the last tooth are blanked, so that no old number survives and loading stops
        // there. Teeth beyond the last field are not saved.
        record.toothNumbers[i] = i < teeth.size() ? teeth[i].ToDisplayNotation() : std::string{};
    }
}

}  // namespace odentra
