// The device's calendar time. Everything that asks for the date asks here, so that tests can set it. Safe on any
// thread.
#pragma once

#include <chrono>

namespace vorak {

class WallClock {
public:
    using Duration = std::chrono::microseconds;
    using TimePoint = std::chrono::sys_time<Duration>;

    static TimePoint Now();
    // How far the local time zone is ahead of UTC at that moment.
    static std::chrono::seconds LocalOffset(std::chrono::sys_seconds moment);

    // Stops the clock at `moment`; only Advance moves it afterwards.
    static void Set(TimePoint moment);
    static void SetUnixTime(long long seconds) { Set(TimePoint(std::chrono::seconds(seconds))); }
    // Moves the clock, stopped or running.
    static void Advance(Duration by);
};

}  // namespace vorak
