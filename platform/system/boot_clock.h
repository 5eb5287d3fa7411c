// The clock that measures the program's intervals: it never jumps and, unlike the monotonic
// clock, keeps counting while the system is suspended.
#pragma once

namespace platform {

// Seconds since the system started, time asleep included (CLOCK_BOOTTIME).
double BootClockSeconds();

}  // namespace platform
