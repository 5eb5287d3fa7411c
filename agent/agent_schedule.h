// When the agent's timer does its work and when it changes the desktop on its own. Needs no
// window: the caller gives the options and the window's state at each tick.
#pragma once

#include "agent/agent_clock.h"

// What one firing of the timer is to do.
enum class TickAction {
    Nothing,        // less than a minute since the last working tick
    UpdateIcon,     // a working tick: redraw the icon (the clock shows the new minute)
    ChangeDesktop,  // a working tick that changes the desktop first, then redraws the icon
};

// The state of the program that a tick reads.
struct TickState {
    bool autoChangeEnabled = false;
    int intervalHours = 24;
    double lastDesktopChange = 0.0;  // local date-time, days; 0 when never or not a date
    bool mainWindowShown = false;
    bool commandRunning = false;
};

// True when `now` - `stored` >= `interval`, or when the clock went back by more than a minute
// (`now` - `stored` < -1 minute); all in days.
bool IntervalPassed(double stored, double interval, double now);

// The automatic change interval in hours as it counts: below one hour counts as one hour.
int EffectiveIntervalHours(int hours);

class TAgentSchedule {
  public:
    // The first working tick comes at the timer's second firing, 30 seconds after start.
    explicit TAgentSchedule(const TAgentClock& clock);

    // Decides one firing of the timer. A working tick is recorded before it returns, so that a
    // change that runs long, or fails, does not make the next firing work again.
    TickAction Tick(const TickState& state);

    // An automatic change failed: the next one comes no sooner than an hour later, or the
    // interval when that is shorter.
    void ChangeFailed(const TickState& state);

  private:
    bool ChangeIsDue(const TickState& state, double now);
    void Anchor(double storedChange);

    const TAgentClock& clock_;
    double lastTick_;
    // The last change on the monotonic clock, recomputed whenever the stored time changes.
    double lastChange_ = 0.0;
    double anchoredStored_ = -1.0;
    bool anchored_ = false;
    double retryNotBefore_ = 0.0;
};
