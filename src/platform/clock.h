#pragma once

#include <cstdint>

namespace odentra {

/// A moment as the wall clock here shows it. Months and days count from 1.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// Milliseconds since the start of 1970, UTC.
int64_t EpochMilliseconds();

LocalTime ToLocalTime(int64_t epochMilliseconds);

inline LocalTime LocalNow() { return ToLocalTime(EpochMilliseconds()); }

}  // namespace odentra
