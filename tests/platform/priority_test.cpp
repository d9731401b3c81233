#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/priority.h"

namespace odentra {
namespace {

// Only a privileged program raises itself freely; an unprivileged one is made from it.
bool Privileged() { return geteuid() == 0; }

TEST(Priority, RaisesProcessAndThreadAndSetsBothBack) {
    if (!Privileged()) GTEST_SKIP() << "only a privileged program may raise itself";
    // On a thread of its own, so that the process and the thread are told apart.
    std::thread{[] {
        ASSERT_EQ(setpriority(PRIO_PROCESS, gettid(), 4), 0);
        const Priorities before = GetPriorities();
        ASSERT_EQ(before.thread, 4);
        {
            const RaisedPriority raised;
            EXPECT_EQ(GetPriorities(), (Priorities{.process = -10, .thread = -20}));
        }
        EXPECT_EQ(GetPriorities(), before);
    }}.join();
}

TEST(Priority, AnUnprivilegedProgramIsRaisedAsFarAsItsLimitAllows) {
    if (!Privileged()) GTEST_SKIP() << "only a privileged program may make an unprivileged one";
    const pid_t child = fork();
    if (child == 0) {
        // A limit of 25 allows a nice value down to 20 - 25 = -5. Without the right to resources
        // the limit stays at 0, which allows no raise at all.
        const rlimit limit{25, 25};
        const bool limited = setrlimit(RLIMIT_NICE, &limit) == 0;
        constexpr uid_t kNobody = 65534;
        if (setuid(kNobody) != 0) _exit(2);
        const Priorities before = GetPriorities();
        const Priorities allowed = limited ? Priorities{-5, -5} : before;
        const Priorities saved = RaisePriorities();
        const Priorities during = GetPriorities();
        RestorePriorities(saved);
        const bool refused = setpriority(PRIO_PROCESS, 0, -6) != 0;
        _exit(refused && saved == before && during == allowed && GetPriorities() == before ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace odentra
