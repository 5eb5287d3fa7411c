// The agent's timer rules, measured on the monotonic clock.
#include "agent/agent_schedule.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kOneMinuteDays = 1.0 / 1440.0;
constexpr double kWorkEverySeconds = 60.0;
// The timer fires every 15 s; starting 40 s "late" makes its second firing, 30 s after start,
// the first working one.
constexpr double kStartLagSeconds = 40.0;
constexpr double kRetryAfterFailureSeconds = 3600.0;
// 31 December 9999, the last day a local date-time in days can name.
constexpr double kLastDayDays = 2958465.0;

// A stored time that is no date at all (NaN, infinite, past the year 9999) is not known; the
// next change overwrites it.
double KnownTime(double stored) {
    return std::isfinite(stored) && std::abs(stored) <= kLastDayDays ? stored : 0.0;
}

double IntervalSeconds(const TickState& state) {
    return EffectiveIntervalHours(state.intervalHours) * 3600.0;
}

double Days(double seconds) {
    return seconds / kSecondsPerDay;
}

}  // namespace

bool IntervalPassed(double stored, double interval, double now) {
    const double passed = now - stored;
    return passed >= interval || passed < -kOneMinuteDays;
}

int EffectiveIntervalHours(int hours) {
    return std::max(hours, 1);
}

TAgentSchedule::TAgentSchedule(const TAgentClock& clock)
    : clock_(clock), lastTick_(clock.MonotonicSeconds() - kStartLagSeconds) {}

TickAction TAgentSchedule::Tick(const TickState& state) {
    const double now = clock_.MonotonicSeconds();
    if (now - lastTick_ < kWorkEverySeconds) {
        return TickAction::Nothing;
    }
    lastTick_ = now;
    if (state.autoChangeEnabled && !state.mainWindowShown && !state.commandRunning &&
        now >= retryNotBefore_ && ChangeIsDue(state, now)) {
        return TickAction::ChangeDesktop;
    }
    return TickAction::UpdateIcon;
}

void TAgentSchedule::ChangeFailed(const TickState& state) {
    const double wait = std::min(kRetryAfterFailureSeconds, IntervalSeconds(state));
    retryNotBefore_ = clock_.MonotonicSeconds() + wait;
}

bool TAgentSchedule::ChangeIsDue(const TickState& state, double now) {
    if (!anchored_ || state.lastDesktopChange != anchoredStored_) {
        Anchor(state.lastDesktopChange);
    }
    // The design's rule, on the stored time as placed on the monotonic clock: a stored time more
    // than a minute ahead (the clock went back) makes the change due at once.
    return IntervalPassed(Days(lastChange_), Days(IntervalSeconds(state)), Days(now));
}

// Places the stored local time of the last change on the monotonic clock once, so that later
// changes of the wall clock (summer time, setting the clock) do not move the next change.
void TAgentSchedule::Anchor(double storedChange) {
    const double passedDays = clock_.LocalNowDays() - KnownTime(storedChange);
    anchored_ = true;
    anchoredStored_ = storedChange;
    lastChange_ = clock_.MonotonicSeconds() - passedDays * kSecondsPerDay;
}
