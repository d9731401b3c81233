#include "platform/priority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace odentra {
namespace {

// Above every other program, short of real time, which could keep the system itself waiting.
constexpr int kHighProcess = -10;
constexpr int kHighestThread = -20;

// The system counts a thread as a process of its own, and the first thread stands for the process.
int NiceOf(pid_t task) { return getpriority(PRIO_PROCESS, static_cast<id_t>(task)); }

bool SetNice(pid_t task, int nice) {
    return setpriority(PRIO_PROCESS, static_cast<id_t>(task), nice) == 0;
}

// Without the right to raise it freely, a program may go as high as 20 minus its limit.
int HighestAllowed() {
    constexpr int kLimitBase = 20;
    constexpr rlim_t kWidestLimit = 40;
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) != 0) return kLimitBase;
    return kLimitBase - static_cast<int>(std::min(limit.rlim_cur, kWidestLimit));
}

// Never lowers it.
void Raise(pid_t task, int nice) {
    const int current = NiceOf(task);
    if (nice >= current || SetNice(task, nice)) return;
    const int allowed = std::max(nice, HighestAllowed());
    if (allowed < current) SetNice(task, allowed);
}

void SetBack(pid_t task, int nice) {
    if (NiceOf(task) != nice) SetNice(task, nice);
}

}  // namespace

Priorities GetPriorities() { return {NiceOf(getpid()), NiceOf(gettid())}; }

Priorities RaisePriorities() {
    const Priorities saved = GetPriorities();
    Raise(getpid(), kHighProcess);
    Raise(gettid(), kHighestThread);
    return saved;
}

void RestorePriorities(const Priorities& saved) {
    SetBack(gettid(), saved.thread);
    SetBack(getpid(), saved.process);
}

}  // namespace odentra
