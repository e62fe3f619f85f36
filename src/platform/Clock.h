#pragma once

#include "ScopedInstall.h"

namespace vitrino {

struct CalendarDay {
    int day = 0;
    int month = 0;
    int year = 0;
};

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct DateAndTime {
    CalendarDay day;
    ClockTime time;
};

// Today's date and the time of day in local time; tests install a fixed clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDay Today() const = 0;
    virtual ClockTime Now() const = 0;
};

CalendarDay Today();
ClockTime Now();
// Both at one moment: a reading that crossed midnight between the two is taken again.
DateAndTime TodayAndNow();

// Installs a clock (nullptr: the system clock) and returns the previous one.
Clock* SetClock(Clock* clock);

using ScopedClock = ScopedInstall<Clock, SetClock>;

} // namespace vitrino
