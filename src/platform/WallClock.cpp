/*
 * Keeps the time as a base, either a stopped moment or the system clock, plus a shift, and guards
 * both with one mutex.
 */
#include "platform/WallClock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace vorak {
namespace {

std::mutex lock;
std::optional<WallClock::TimePoint> stoppedAt;
WallClock::Duration advanced{0};

}  // namespace

WallClock::TimePoint WallClock::Now() {
    const std::lock_guard guard(lock);
    return stoppedAt.value_or(std::chrono::floor<Duration>(std::chrono::system_clock::now())) + advanced;
}

std::chrono::seconds WallClock::LocalOffset(std::chrono::sys_seconds moment) {
    const std::time_t seconds = moment.time_since_epoch().count();
    std::tm local{};
    // localtime_r need not read the time zone setting itself, so tzset comes first.
    tzset();
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void WallClock::Set(TimePoint moment) {
    const std::lock_guard guard(lock);
    stoppedAt = moment;
    // Drops earlier shifts, so Now returns exactly `moment`.
    advanced = {};
}

void WallClock::Advance(Duration by) {
    const std::lock_guard guard(lock);
    advanced += by;
}

}  // namespace vorak
