/*
 * Checks in a forked child that LowerToIdlePriority reports success and leaves the child under
 * SCHED_IDLE or at nice 19.
 */
#include "platform/system/process_priority.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In a child, so that the test process keeps its own priority.
TEST(ProcessPriority, LowersToIdleSchedulingOrTheLowestNiceLevel) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool lowered = platform::LowerToIdlePriority();
        const bool idle = sched_getscheduler(0) == SCHED_IDLE;
        const bool nice19 = getpriority(PRIO_PROCESS, 0) == 19;
        // _exit skips the test framework's teardown in the child; the exit status carries the
        // result to the parent.
        _exit(lowered && (idle || nice19) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
