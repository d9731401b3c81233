/*
 * Cleans, stores and joins the values of the multi-valued text VRs, steered by one table row for
 * each VR. A field from a file loses its blanks, is split at backslashes and cleaned value by
 * value, with no cut in length. A value that the program sets goes through Store, which cleans and
 * cuts it, and AcceptValues then renews the value length. Encode joins the values again and pads
 * the whole field, not each value.
 */
#include "dicom/elements/text_list.h"

#include <algorithm>
#include <array>
#include <functional>

#include "dicom/elements/value_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace odentra {
namespace {

// A character rule gives what is stored for a character, or this.
constexpr char kLeftOut = '\0';

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

char TitleCharacter(char c) { return IsOneOf(c, "\n\f\r\x1B") ? ' ' : c; }
char DateCharacter(char c) { return c == '.' ? kLeftOut : c; }
char IntegerCharacter(char c) { return IsDigit(c) || IsOneOf(c, "+-") ? c : '0'; }
char StringCharacter(char c) { return IsOneOf(c, "\n\f\r\\") ? ' ' : c; }
char TimeCharacter(char c) { return c == ':' ? kLeftOut : c; }
char AnyCharacter(char c) { return c; }

// Lower case is raised and whatever else a code may not hold becomes a blank: "ax-1" gives "AX 1".
char CodeCharacter(char c) {
    c = ToUpper(c);
    return (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' ? c : ' ';
}

char DecimalCharacter(char c) {
    if (c == ',') return '.';
    return IsOneOf(c, ".Ee") ? c : IntegerCharacter(c);
}

// Which blanks of a text from a file belong to no value.
enum class BlanksDropped { None, Pad, All };

struct TextRules {
    Vr vr;
    size_t maxLength;
    char (*storedCharacter)(char);
    BlanksDropped droppedOnReading;
    bool trimsOnWriting;  // Each value loses one trailing blank.
    char pad;
};

// DS and IS must drop all blanks before their character rule runs, because that rule turns a blank
// into a zero: "12 " would become "120".
constexpr auto kTextRules = std::to_array<TextRules>({
    {Vr::AE, 16, TitleCharacter, BlanksDropped::Pad, true, ' '},
    {Vr::CS, 16, CodeCharacter, BlanksDropped::Pad, true, ' '},
    {Vr::DA, 8, DateCharacter, BlanksDropped::Pad, true, ' '},
    {Vr::DS, 16, DecimalCharacter, BlanksDropped::All, false, ' '},
    {Vr::IS, 12, IntegerCharacter, BlanksDropped::All, false, ' '},
    {Vr::LO, 64, StringCharacter, BlanksDropped::None, true, ' '},
    {Vr::SH, 16, StringCharacter, BlanksDropped::None, false, ' '},
    {Vr::TM, 16, TimeCharacter, BlanksDropped::Pad, true, ' '},
    {Vr::UI, 64, AnyCharacter, BlanksDropped::Pad, true, '\0'},
});

// The search result is used unchecked, so each VR given to a TextElement needs a row in the table.
const TextRules& RulesOf(Vr vr) { return *std::ranges::find(kTextRules, vr, &TextRules::vr); }

// The characters of a value under the VR's rule, however many there are.
std::string Clean(std::string_view text, const TextRules& rules) {
    std::string value;
    // Stopping at the zero byte also removes the pad of a UI value.
    for (const char c : UpToNul(text)) {
        if (const char stored = rules.storedCharacter(c); stored != kLeftOut) value += stored;
    }
    return value;
}

// A time is always of even length.
std::string Finish(std::string value, const TextRules& rules) {
    return rules.vr == Vr::TM ? PadToEven(std::move(value)) : value;
}

// A value that the program sets holds at most the VR's maximum; one read from a file stays whole.
std::string CleanSetValue(std::string_view text, const TextRules& rules) {
    // Cleaning comes before the cut, so characters left out do not use up the length: the date
    // "2024.01.15" becomes "20240115", whereas cutting to 8 first would leave "202401".
    return Finish(std::string{TakenPart(Clean(text, rules), rules.maxLength)}, rules);
}

std::string CleanReadValue(std::string_view text, const TextRules& rules) {
    return Finish(Clean(text, rules), rules);
}

// Works on the whole field before it is split, so Pad takes one blank from the end of the last
// value and leaves those before a backslash.
std::string DropBlanks(std::string_view text, BlanksDropped dropped) {
    std::string rest{dropped == BlanksDropped::Pad ? WithoutPadBlank(text) : text};
    if (dropped == BlanksDropped::All) std::erase(rest, ' ');
    return rest;
}

// A value as its readers get it: without one trailing blank, except that a date keeps it.
std::string_view AsRead(std::string_view value, Vr vr) {
    return vr == Vr::DA ? value : WithoutPadBlank(value);
}

}  // namespace

TextElement::TextElement(Vr vr, AttributeType type, Tag tag, size_t count, Encoding encoding)
    : ShortElement{vr, type, tag, encoding}, values_(count) {}

std::optional<std::string_view> TextElement::GetValue(size_t index) const {
    if (index >= values_.size()) return std::nullopt;
    // The cut comes first, so a blank that ends up last through the cut is dropped too.
    return AsRead(TakenPart(values_[index], RulesOf(GetVr()).maxLength), GetVr());
}

std::optional<std::string_view> TextElement::GetWholeValue(size_t index) const {
    if (index >= values_.size()) return std::nullopt;
    return AsRead(values_[index], GetVr());
}

double TextElement::GetDouble(size_t index) const {
    return ParseLeadingDouble(GetWholeValue(index).value_or(""));
}

std::vector<std::string_view> TextElement::GetTexts() const {
    std::vector<std::string_view> texts;
    for (size_t index = 0; index < values_.size(); ++index) texts.push_back(GetText(index));
    return texts;
}

void TextElement::SetValue(std::span<const std::string> values) {
    for (size_t index = 0; index < values.size(); ++index) Store(index, values[index]);
    AcceptValues();
}

void TextElement::SetValue(std::initializer_list<std::string_view> values) {
    size_t index = 0;
    for (const std::string_view value : values) Store(index++, value);
    AcceptValues();
}

void TextElement::SetAt(size_t index, std::string_view value) {
    Store(index, value);
    AcceptValues();
}

void TextElement::SplitValues(std::string_view text) {
    const TextRules& rules = RulesOf(GetVr());
    const std::string joined = DropBlanks(text, rules.droppedOnReading);
    // The length is that of the field as it stood in the file, not of the cleaned values.
    SetValueLength(text.size());
    values_.clear();
    // Even an empty text yields one value, an empty one. The pieces are views into joined, and
    // CleanReadValue copies them before it goes away.
    for (const std::string_view value : SplitAtSeparators(joined)) {
        values_.push_back(CleanReadValue(value, rules));
    }
}

void TextElement::Parse(std::string_view bytes, Endian /*endian*/) { SplitValues(bytes); }

std::string TextElement::Encode() const {
    const TextRules& rules = RulesOf(GetVr());
    const auto writtenText = [&rules](std::string_view value) {
        return rules.trimsOnWriting ? WithoutPadBlank(value) : value;
    };
    return PadToEven(JoinValues(values_, writtenText), rules.pad);
}

void TextElement::Store(size_t index, std::string_view value) {
    // The copy is made before the list grows, since the value may be a view into this list and
    // resizing can move its characters.
    std::string stored = CleanSetValue(value, RulesOf(GetVr()));
    if (values_.size() <= index) values_.resize(index + 1);
    values_[index] = std::move(stored);
}

void TextElement::AcceptValues() {
    // Joins the values untrimmed, so the length can exceed what Encode gives: the times "10305 "
    // and "1030" count as 12 bytes here but are written as 10.
    AcceptValue(PadToEven(JoinValues(values_, std::identity{})).size());
}

}  // namespace odentra
