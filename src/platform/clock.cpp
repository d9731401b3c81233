#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace odentra {

int64_t EpochMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime ToLocalTime(int64_t epochMilliseconds) {
    constexpr int kTmBaseYear = 1900;
    const std::time_t seconds = epochMilliseconds / 1000;
    std::tm time{};
    localtime_r(&seconds, &time);
    return {.year = time.tm_year + kTmBaseYear,
            .month = time.tm_mon + 1,
            .day = time.tm_mday,
            .hour = time.tm_hour,
            .minute = time.tm_min,
            .second = time.tm_sec,
            .millisecond = static_cast<int>(epochMilliseconds % 1000)};
}

}  // namespace odentra
