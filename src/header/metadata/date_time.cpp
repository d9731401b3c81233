/*
 * Converts a local date and time between digit texts, separate number fields and one packed
 * number. Parsing is lenient: a piece without leading digits becomes 0 and no error is reported.
 * The checks come when a text is written, and a date or time that fails them gives an empty text.
 */
#include "header/metadata/date_time.h"

#include <algorithm>
#include <chrono>

#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace odentra {
namespace {

constexpr int kLastYear = 9999;
constexpr int kLeapSecond = 60;

// The first character must be a digit, so a piece that starts with a sign or a space counts as 0.
int LeadingDigits(std::string_view text) {
    return !text.empty() && IsDigit(text.front()) ? ParseLeadingInt(text) : 0;
}

// The start is limited to the text's length because `substr` throws beyond it; a text that is too
// short gives an empty piece and so 0.
int NumberAt(std::string_view text, size_t start, size_t length) {
    return LeadingDigits(text.substr(std::min(start, text.size()), length));
}

int NumberAtEnd(std::string_view text, size_t length) {
    return NumberAt(text, text.size() - std::min(length, text.size()), length);
}

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

// The range checks come first because the calendar types hold only small numbers; `ok` then
// rejects days such as 30 February.
bool HasDate(const CInfosDateTime& moment) {
    return Within(moment.year, 1, kLastYear) && Within(moment.month, 1, 12) &&
           Within(moment.day, 1, 31) &&
           (std::chrono::year{moment.year} / moment.month / moment.day).ok();
}

bool HasTime(const CInfosDateTime& moment) {
    return Within(moment.hour, 0, 23) && Within(moment.minute, 0, 59) &&
           Within(moment.second, 0, kLeapSecond);
}

}  // namespace

CInfosDateTime CInfosDateTime::Now() {
    const LocalTime now = LocalNow();
    return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}

void CInfosDateTime::SetTimeNow() {
    const LocalTime now = LocalNow();
    *this = {year, month, day, now.hour, now.minute, now.second};
}

// Example: "12312024" in the order MonthDayYear is first read as day 12 and month 31, and the
// final swap makes it 31 December 2024. The old date is cleared first, so an order outside the
// enumeration leaves no date.
void CInfosDateTime::ParseDate(std::string_view text, DateOrder order) {
    year = month = day = 0;
    if (order == DateOrder::DayMonthYear || order == DateOrder::MonthDayYear) {
        day = NumberAt(text, 0, 2);
        month = NumberAt(text, 2, 2);
        year = NumberAtEnd(text, 4);
    } else if (order == DateOrder::YearMonthDay || order == DateOrder::YearDayMonth) {
        year = NumberAt(text, 0, 4);
        month = NumberAt(text, 4, 2);
        day = NumberAtEnd(text, 2);
    }
    if (order == DateOrder::MonthDayYear || order == DateOrder::YearDayMonth) std::swap(month, day);
}

void CInfosDateTime::ParseTime(std::string_view text) {
    hour = NumberAt(text, 0, 2);
    minute = NumberAt(text, 2, 2);
    second = NumberAt(text, 4, 2);
}

void CInfosDateTime::Parse(std::string_view date, std::string_view time, DateOrder order) {
    if (!date.empty()) ParseDate(date, order);
    if (!time.empty()) ParseTime(time);
}

std::string CInfosDateTime::FormatDate(DateOrder order) const {
    if (!HasDate(*this)) return {};
    const std::string yyyy = FormatPadded(year, 4);
    const std::string mm = FormatPadded(month, 2);
    const std::string dd = FormatPadded(day, 2);
    switch (order) {
        case DateOrder::DayMonthYear: return dd + mm + yyyy;
        case DateOrder::MonthDayYear: return mm + dd + yyyy;
        case DateOrder::YearMonthDay: return yyyy + mm + dd;
        case DateOrder::YearDayMonth: return yyyy + dd + mm;
    }
    return {};
}

std::string CInfosDateTime::FormatTime() const {
    // A time needs a valid date beside it: after `SetTimeNow` on an empty record this still
    // returns an empty text.
    if (!HasDate(*this) || !HasTime(*this)) return {};
    return FormatPadded(hour, 2) + FormatPadded(minute, 2) + FormatPadded(second, 2);
}

DateTimeTexts CInfosDateTime::Format(DateOrder order) const {
    return {FormatDate(order), FormatTime()};
}

// Each field after the year takes two decimal places: 31 January 2024, 12:30:05 gives
// 20240131123005. Values of valid moments therefore compare in time order.
int64_t CInfosDateTime::GetPackedValue() const {
    uint64_t packed = 0;  // Unsigned, because the fields may come unchecked from a file.
    for (const int field : {year, month, day, hour, minute, second}) {
        packed = packed * 100 + static_cast<uint64_t>(field);
    }
    return static_cast<int64_t>(packed);
}

}  // namespace odentra
