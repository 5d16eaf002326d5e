/*
 * Keeps the started timers in one list and calls the due ones in Step. Cancelling only marks a
 * timer, and the sweep at the end of Step removes it, so the list does not shrink under the loop
 * when a call cancels.
 */
#include "engine/motion/Timers.h"

#include <vector>

#include "engine/core/Time.h"
#include "platform/Log.h"

namespace vorak {

struct TimerState {
    bool IsPending() const { return !ended && owner; }

    Ref<const Object> owner;
    double due = 0;
    float interval = 0;
    std::function<void()> call;
    bool ended = false;
};

namespace {

constexpr double kSlack = 1e-5;

std::vector<std::shared_ptr<TimerState>> timers;

}  // namespace

bool Timer::IsPending() const {
    const auto state = state_.lock();
    return state && state->IsPending();
}

Timer Timers::Start(const Object& owner, float delay, float interval, std::function<void()> call) {
    timers.push_back(std::make_shared<TimerState>(&owner, Time::Now() + delay, interval, std::move(call)));
    return Timer(timers.back());
}

void Timers::CancelAll(const Object& owner) {
    for (const auto& timer : timers) {
        if (timer->owner == &owner) timer->ended = true;
    }
}

void Timers::Step() {
    // The count is taken first, so a timer started by a call waits for the next Step.
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        TimerState& timer = *timers[i];
        if (!timer.IsPending() || Time::Now() < timer.due - kSlack) continue;
        timer.ended = timer.interval <= 0;
        // Counting from the planned time keeps late frames from adding up: due at 1.0 with
        // interval 0.5 gives 1.5, even if called at 1.02.
        timer.due += timer.interval;
        Log::Guard("a timed call", timer.call);
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->IsPending(); });
}

void Timers::Clear() {
    timers.clear();
}

}  // namespace vorak
