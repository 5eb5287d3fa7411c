// Idle scheduling through the system's scheduler, else nice 19.
#include "platform/system/process_priority.h"

#include <sched.h>
#include <sys/resource.h>

namespace platform {

bool LowerToIdlePriority() {
    const sched_param parameters{};
    if (sched_setscheduler(0, SCHED_IDLE, &parameters) == 0) {
        return true;
    }
    return setpriority(PRIO_PROCESS, 0, 19) == 0;
}

}  // namespace platform
