/*
 * Answers date and time requests through one exchangeable pointer, where null selects a system
 * clock that reads local time anew on each call. The pointer is atomic, but it does not own the
 * clock: whoever installs one must keep it alive while it can be used.
 */
#include "Clock.h"

#include <atomic>
#include <ctime>

namespace vitrino {
namespace {

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

class SystemClock final : public Clock {
public:
    CalendarDay Today() const override {
        const std::tm local = LocalNow();
        // tm_mon counts from 0 and tm_year from 1900, so 2 and 124 become March 2024.
        return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
    }
    ClockTime Now() const override {
        const std::tm local = LocalNow();
        return {local.tm_hour, local.tm_min, local.tm_sec};
    }
};

std::atomic<Clock*>& CurrentClock() {
    static std::atomic<Clock*> clock{nullptr};
    return clock;
}

const Clock& ActiveClock() {
    static const SystemClock systemClock;
    const Clock* clock = CurrentClock().load();
    return clock ? *clock : systemClock;
}

} // namespace

CalendarDay Today() { return ActiveClock().Today(); }
ClockTime Now() { return ActiveClock().Now(); }

DateAndTime TodayAndNow() {
    const Clock& clock = ActiveClock();
    const CalendarDay before = clock.Today();
    const ClockTime time = clock.Now();
    const CalendarDay after = clock.Today();
    // If the day turns from the 4th to the 5th between the readings, a time of 23:59:59 would
    // belong to the 4th, so it is read again.
    if (after.day == before.day)
        return {after, time};
    return {after, clock.Now()};
}
Clock* SetClock(Clock* clock) { return CurrentClock().exchange(clock); }

} // namespace vitrino
