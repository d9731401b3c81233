#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace odentra {

/// The order of a date's eight digits.
enum class DateOrder : int32_t {
    DayMonthYear = 0,
    MonthDayYear = 1,
    YearMonthDay = 2,  ///< The order of the image record and of the DICOM and XML files.
    YearDayMonth = 3,
};

struct DateTimeTexts {
    std::string date;
    std::string time;
};

/// A local date and time. It has no date while its year, month or day is 0.
struct CInfosDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// The current local date and time.
    static CInfosDateTime Now();

    void Clear() { *this = {}; }
    void SetNow() { *this = Now(); }
    /// Sets the time of day and leaves the date alone.
    void SetTimeNow();

    /// Cuts the text by position and reads each piece's leading digits; missing digits give 0.
    void ParseDate(std::string_view text, DateOrder order = DateOrder::YearMonthDay);
    /// Reads HH, HHMM or HHMMSS; a fraction of a second is ignored.
    void ParseTime(std::string_view text);
    /// Parses both texts; an empty one leaves its fields as they are.
    void Parse(std::string_view date, std::string_view time,
               DateOrder order = DateOrder::YearMonthDay);

    /// Eight digits; empty without a date or with one that is not in the calendar.
    std::string FormatDate(DateOrder order = DateOrder::YearMonthDay) const;
    /// HHMMSS; empty without a date or with a field out of range.
    std::string FormatTime() const;
    DateTimeTexts Format(DateOrder order = DateOrder::YearMonthDay) const;

    /// The decimal number YYYYMMDDhhmmss: 0 for an empty record.
    int64_t GetPackedValue() const;

    bool operator==(const CInfosDateTime&) const = default;
};

}  // namespace odentra
