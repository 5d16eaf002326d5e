// Delayed and repeating calls on scaled time. Game code goes through Component::Invoke.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace vorak {

struct TimerState;

class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

    bool IsPending() const;

private:
    std::weak_ptr<TimerState> state_;
};

class Timers {
public:
    // An interval of 0 calls once.
    static Timer Start(const Object& owner, float delay, float interval, std::function<void()> call);
    static void CancelAll(const Object& owner);
    static void Step();
    static void Clear();
};

}  // namespace vorak
