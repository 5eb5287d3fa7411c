// The system's monotonic and local clocks.
#include "agent/agent_clock.h"

#include "platform/system/local_time.h"

#include <chrono>

double TSystemAgentClock::MonotonicSeconds() const {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

double TSystemAgentClock::LocalNowDays() const {
    return platform::LocalNowAsDays();
}
