// The system's boot and local clocks.
#include "agent/agent_clock.h"

#include "platform/system/boot_clock.h"
#include "platform/system/local_time.h"

double TSystemAgentClock::MonotonicSeconds() const {
    return platform::BootClockSeconds();
}

double TSystemAgentClock::LocalNowDays() const {
    return platform::LocalNowAsDays();
}
