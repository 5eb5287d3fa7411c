// A clock for tests of the agent and the window: its readings move only when the test says so.
#pragma once

#include "agent/agent_clock.h"

class FakeAgentClock : public TAgentClock {
  public:
    // 2026-03-10 12:00 local time.
    static constexpr double kNoonDays = 46091.5;

    double MonotonicSeconds() const override { return monotonic; }
    double LocalNowDays() const override { return local; }
    // Both clocks move on together, as they do unless someone sets the wall clock.
    void pass(double seconds) {
        monotonic += seconds;
        local += seconds / 86400.0;
    }
    double monotonic = 1000.0;
    double local = kNoonDays;
};
