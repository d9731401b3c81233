/*
 * Builds DICOM UIDs by joining components with dots under the organisation root. The study, series
 * and instance makers share one path: root, branch number and machine number, then the time stamp
 * that MakeDerivedUID appends to whatever base it is given. Uniqueness within the process rests on
 * a single millisecond counter behind a mutex, from which each stamp is drawn.
 */
#include "header/metadata/uid.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "platform/clock.h"
#include "platform/machine.h"

namespace odentra {
namespace {

constexpr size_t kMaxUIDLength = 64;
constexpr int64_t kMillisecondsPerSecond = 1000;

enum class Branch { Study = 1, Series = 2, Instance = 3 };

std::string BelowRoot(Branch branch) {
    return std::string{kOrganisationRoot} + '.' + std::to_string(static_cast<int>(branch));
}

std::string Extended(std::string_view base, std::string_view tail) {
    if (base.size() + 1 + tail.size() > kMaxUIDLength) return {};
    return std::string{base}.append(".").append(tail);
}

std::string MakeUID(Branch branch) {
    int64_t machine = MachineNumber();
    // A machine number of 0 counts as absent, and the current second stands in for that component.
    if (machine == 0) machine = EpochMilliseconds() / kMillisecondsPerSecond;
    return MakeDerivedUID(Extended(BelowRoot(branch), std::to_string(machine)));
}

// The clock, or a little ahead of it while UIDs are made faster than it ticks.
int64_t NextUniqueMillisecond() {
    static std::mutex mutex;
    static int64_t previous = 0;
    // Reading the clock and advancing the counter must be one step, or two threads could get the
    // same value. If the clock still reads 1000 after 1000 was returned, the result is 1001; a
    // clock that is set back continues from the previous value too.
    const std::scoped_lock lock{mutex};
    previous = std::max(EpochMilliseconds(), previous + 1);
    return previous;
}

}  // namespace

std::string MakeStudyUID() { return MakeUID(Branch::Study); }
std::string MakeSeriesUID() { return MakeUID(Branch::Series); }
std::string MakeInstanceUID() { return MakeUID(Branch::Instance); }

std::string MakeDerivedUID(std::string_view baseUID) {
    return Extended(baseUID, FormatUIDTimeStamp());
}

std::string MakeImplementationClassUID(std::string_view version) {
    if (version.find_first_not_of("0123456789.") != std::string_view::npos) return {};
    if (kImplementationClassPrefix.size() + version.size() > kMaxUIDLength) return {};
    return std::string{kImplementationClassPrefix}.append(version);
}

std::string FormatUIDTimeStamp() {
    const int64_t stamp = NextUniqueMillisecond();
    // The milliseconds go unpadded, as a DICOM UID component may not start with a needless 0:
    // 1700000000005 gives 1700000000.5.
    return std::to_string(stamp / kMillisecondsPerSecond) + '.' +
           std::to_string(stamp % kMillisecondsPerSecond);
}

}  // namespace odentra
