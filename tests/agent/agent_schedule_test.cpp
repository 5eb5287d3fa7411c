/*
 * Drives TAgentSchedule with FakeAgentClock, firing the timer every 15 seconds and reading what
 * each Tick asks for: nothing, an icon update, or a desktop change. The wall clock counts in days
 * and the monotonic clock in seconds, so each test builds a TickState whose stored last change
 * sits some fraction of a day before the fake noon. The tests cover the once-a-minute working
 * cadence, the interval check, stored times that are not dates, flags that block a change,
 * wall-clock jumps, a failed change, suspend, and the system clock's source.
 */
#include "agent/agent_schedule.h"
#include "fake_agent_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace {

constexpr double kMinuteDays = 1.0 / 1440.0;
constexpr double kHourDays = 1.0 / 24.0;
constexpr double kNoonDays = FakeAgentClock::kNoonDays;

using FakeClock = FakeAgentClock;

// Fires the timer every 15 s for `seconds`; returns the seconds after which the first change
// came, or -1 when none came.
double FirstChangeWithin(FakeClock& clock, TAgentSchedule& schedule, TickState state,
                         double seconds) {
    // Results come in steps of 15 s, the firing interval, and the clock moves before each Tick.
    for (double passed = 15; passed <= seconds; passed += 15) {
        clock.pass(15);
        if (schedule.Tick(state) == TickAction::ChangeDesktop) {
            return passed;
        }
    }
    return -1;
}

TickState AutoChange(double lastChange, int intervalHours = 24) {
    TickState state;
    state.autoChangeEnabled = true;
    state.intervalHours = intervalHours;
    state.lastDesktopChange = lastChange;
    return state;
}

// From these cases, exactly 24 h passes and 23:59 does not. A stored time half a minute ahead of
// now is not yet passed, but one two minutes ahead counts as passed.
TEST(IntervalPassed, CountsForwardAndWhenTheClockWentBack) {
    struct Case {
        const char* name;
        double passed;
        bool expected;
    };
    const Case cases[] = {
        {"23:59 of 24 h", 24 * kHourDays - kMinuteDays, false},
        {"24:00 of 24 h", 24 * kHourDays, true},
        {"clock back half a minute", -0.5 * kMinuteDays, false},
        {"clock back two minutes", -2 * kMinuteDays, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntervalPassed(kNoonDays, 24 * kHourDays, kNoonDays + c.passed), c.expected)
            << c.name;
    }
    // Intervals of zero or fewer hours count as 1 hour; larger ones are kept.
    EXPECT_EQ(EffectiveIntervalHours(0), 1);
    EXPECT_EQ(EffectiveIntervalHours(-5), 1);
    EXPECT_EQ(EffectiveIntervalHours(96), 96);
}

// The firing at 15 s does nothing and the one at 30 s works; the eight firings after that span two
// minutes and work twice, once in every four firings.
TEST(AgentSchedule, WorksOncePerMinuteFirstAtTheSecondFiring) {
    FakeClock clock;
    TAgentSchedule schedule(clock);
    const TickState off;
    clock.pass(15);
    EXPECT_EQ(schedule.Tick(off), TickAction::Nothing);
    clock.pass(15);
    EXPECT_EQ(schedule.Tick(off), TickAction::UpdateIcon);
    int working = 0;
    for (int firing = 0; firing < 8; ++firing) {
        clock.pass(15);
        working += schedule.Tick(off) == TickAction::UpdateIcon ? 1 : 0;
    }
    EXPECT_EQ(working, 2) << "two minutes of firings work twice";
}

TEST(AgentSchedule, ChangesWhenTheIntervalHasPassed) {
    struct Case {
        const char* name;
        double lastChangeBefore;  // days before start
        int intervalHours;
        double expectedSeconds;  // first change after start; -1 none within the window
        double window;
    };
    // Changes come only on working ticks at 30 + 60k seconds. With the last change 23:59 ago, the
    // interval passes at 60 s, so the change comes at 90 s. With interval 0, taken as 1 h, and the
    // last change half an hour ago, it passes at 1800 s, so the change comes at 1830 s.
    const Case cases[] = {
        {"never changed: 30 s after start", kNoonDays, 24, 30, 300},
        {"23:59 ago: at the next working tick after the minute", 24 * kHourDays - kMinuteDays, 24,
         90, 300},
        {"an hour ago of 24: not within 5 minutes", kHourDays, 24, -1, 300},
        {"interval 0 counts as 1 h", 0.5 * kHourDays, 0, 1830, 2400},
        {"clock set back: stored time 3 minutes ahead", -3 * kMinuteDays, 24, 30, 300},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        TAgentSchedule schedule(clock);
        // The fake wall clock starts at kNoonDays, so "never changed" gives a stored time of 0.
        const TickState state = AutoChange(kNoonDays - c.lastChangeBefore, c.intervalHours);
        EXPECT_EQ(FirstChangeWithin(clock, schedule, state, c.window), c.expectedSeconds) << c.name;
    }
}

TEST(AgentSchedule, AStoredTimeThatIsNoDateCountsAsNeverChanged) {
    // NaN, the infinities and magnitudes far outside any date are each treated like no change ever
    // made, so the first working tick at 30 s changes.
    const double times[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300};
    for (const double stored : times) {
        FakeClock clock;
        TAgentSchedule schedule(clock);
        EXPECT_EQ(FirstChangeWithin(clock, schedule, AutoChange(stored), 300), 30) << stored;
    }
}

TEST(AgentSchedule, NoChangeWhileShownBusyOrOff) {
    TickState shown = AutoChange(0.0);
    shown.mainWindowShown = true;
    TickState busy = AutoChange(0.0);
    busy.commandRunning = true;
    TickState off = AutoChange(0.0);
    off.autoChangeEnabled = false;
    // A stored time of 0 makes a change due, yet each of the three states blocks it for the whole
    // ten minutes.
    for (const TickState& state : {shown, busy, off}) {
        FakeClock clock;
        TAgentSchedule schedule(clock);
        EXPECT_EQ(FirstChangeWithin(clock, schedule, state, 600), -1);
    }
}

TEST(AgentSchedule, SummerTimeEndingDoesNotMoveTheNextChange) {
    FakeClock clock;
    TAgentSchedule schedule(clock);
    TickState state = AutoChange(kNoonDays - 23 * kHourDays);
    EXPECT_EQ(FirstChangeWithin(clock, schedule, state, 60), -1);
    // The change still comes within an hour of boot-clock time after the start, while the wall
    // clock then shows only about 23 h since the stored change; the interval is counted on the
    // boot clock.
    clock.local -= kHourDays;  // the wall clock goes back an hour
    EXPECT_EQ(FirstChangeWithin(clock, schedule, state, 3600 - 120), -1);
    EXPECT_GT(FirstChangeWithin(clock, schedule, state, 300), 0);
}

TEST(AgentSchedule, AfterAFailureRetriesNoSoonerThanAnHour) {
    FakeClock clock;
    TAgentSchedule schedule(clock);
    const TickState state = AutoChange(0.0, 2);
    ASSERT_EQ(FirstChangeWithin(clock, schedule, state, 60), 30);
    // The interval is 2 h and the stored time 0, so only the retry wait holds the next change
    // back: none in the next 3585 s, then one within 120 s.
    schedule.ChangeFailed(state);  // the stored time stays as it was
    EXPECT_EQ(FirstChangeWithin(clock, schedule, state, 3600 - 15), -1);
    EXPECT_GT(FirstChangeWithin(clock, schedule, state, 120), 0);
}

TEST(AgentSchedule, ASuccessfulChangeStartsTheNextInterval) {
    FakeClock clock;
    TAgentSchedule schedule(clock);
    TickState state = AutoChange(0.0, 1);
    ASSERT_EQ(FirstChangeWithin(clock, schedule, state, 60), 30);
    // With 1 h from the new stored time, no change comes in the next 3540 s, and one comes within
    // the 120 s after that.
    state.lastDesktopChange = clock.local;  // the refresh stores its time
    EXPECT_EQ(FirstChangeWithin(clock, schedule, state, 3600 - 60), -1);
    EXPECT_GT(FirstChangeWithin(clock, schedule, state, 120), 0);
}

TEST(AgentSchedule, HoursAsleepCountAndAChangeDueAsleepComesAtTheFirstFiringAfterWaking) {
    FakeClock clock;
    TAgentSchedule schedule(clock);
    const TickState state = AutoChange(kNoonDays - 8 * kHourDays);
    EXPECT_EQ(FirstChangeWithin(clock, schedule, state, 120), -1);
    // Eight hours before plus twenty asleep exceed the 24 h interval, so the very first firing
    // after waking changes.
    clock.pass(20 * 3600.0);  // suspended: no firing, the boot clock and the wall clock go on
    EXPECT_EQ(FirstChangeWithin(clock, schedule, state, 15), 15);
}

TEST(SystemAgentClock, CountsOnTheBootClock) {
    // CLOCK_MONOTONIC stands still during suspend: on a machine that ever slept it reads less.
    const auto boot = [] {
        timespec now{};
        ::clock_gettime(CLOCK_BOOTTIME, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    const double before = boot();
    // The reading must fall between two CLOCK_BOOTTIME readings taken around it.
    const double read = TSystemAgentClock().MonotonicSeconds();
    const double after = boot();
    EXPECT_GE(read, before);
    EXPECT_LE(read, after);
}

}  // namespace
