// The clocks the agent reads, behind one interface so that tests can set the time.
#pragma once

class TAgentClock {
  public:
    virtual ~TAgentClock() = default;
    // Seconds of a clock that never jumps (no summer time, no clock setting) and counts the
    // time the system was asleep, so that an interval is one of the user's hours.
    virtual double MonotonicSeconds() const = 0;
    // The local date and time as stored: days since 1899-12-30, the time of day as the fraction.
    virtual double LocalNowDays() const = 0;
};

// The system's clocks.
class TSystemAgentClock : public TAgentClock {
  public:
    double MonotonicSeconds() const override;
    double LocalNowDays() const override;
};
