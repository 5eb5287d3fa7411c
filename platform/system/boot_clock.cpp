// CLOCK_BOOTTIME, the monotonic clock that counts time asleep.
#include "platform/system/boot_clock.h"

#include <ctime>

namespace platform {

double BootClockSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace platform
