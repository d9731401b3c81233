#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace odentra {

struct SMOXImage;

enum class ToothNotation {
    TwoDigit,   ///< ISO 3950: quadrant and position. Teeth are always stored in this one.
    Universal,  ///< 1 to 32 for the permanent teeth, A to T for the deciduous ones.
};

/// The notation that the user chose, read from the settings at every call.
ToothNotation GetDisplayNotation();

/// Takes a number of the other notation to `target`; any other text comes back unchanged.
std::string ConvertToothNotation(std::string_view text, ToothNotation target);
/// The same, except that a text that is already valid in `target` stays.
std::string NormaliseToothNotation(std::string_view text, ToothNotation target);

/// One tooth, by its two-digit number.
class CAnatToothNumber {
public:
    CAnatToothNumber() = default;
    explicit CAnatToothNumber(std::string_view twoDigitNumber) : number_(twoDigitNumber) {}

    void Empty() { number_.clear(); }
    const std::string& GetNumber() const { return number_; }
    /// Stores the text unchecked.
    void SetNumber(std::string_view twoDigitNumber) { number_ = twoDigitNumber; }
    /// Whether fewer than two characters remain without the blanks and zeros at either end.
    bool IsEmpty() const;

    /// Universal numbers below 10 are padded to "01" .. "09".
    std::string ToDisplayNotation() const;
    /// Takes either notation, the displayed one first. Ignores a text that is not of one or two
    /// characters.
    void FromDisplayNotation(std::string_view text);

    bool operator==(const CAnatToothNumber&) const = default;

private:
    std::string number_;
};

/// The teeth that an image shows, in the order in which they were added. None is empty.
class CAnatTeethList {
public:
    /// Appends the number unless it is empty.
    void AddNumber(const CAnatToothNumber& number);

    void clear() { teeth_.clear(); }
    bool empty() const { return teeth_.empty(); }
    size_t size() const { return teeth_.size(); }
    const CAnatToothNumber& operator[](size_t index) const { return teeth_[index]; }
    auto begin() const { return teeth_.begin(); }
    auto end() const { return teeth_.end(); }

    bool operator==(const CAnatTeethList&) const = default;

private:
    std::vector<CAnatToothNumber> teeth_;
};

/// The record holds up to six teeth, in the display notation; an empty field ends them.
void LoadTeethFromStructure(const SMOXImage& record, CAnatTeethList& teeth);
void SaveTeethToStructure(const CAnatTeethList& teeth, SMOXImage& record);

}  // namespace odentra
