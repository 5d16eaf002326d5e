#include "engine/motion/Routine.h"

#include <vector>

#include "engine/core/Time.h"
#include "platform/Log.h"

namespace vorak {

// One started routine together with the chain of children it awaits.
struct RoutineState {
    RoutineState(const Object& startedBy, Routine started) : owner(&startedBy), routine(std::move(started)) {}

    bool IsRunning() const { return !ended && owner; }

    Ref<const Object> owner;
    Routine routine;
    Routine::Frame root;
    // The innermost frame, and what it has been waiting for since which frame.
    Routine::Frame waiting;
    std::function<bool()> isOver;
    std::uint64_t since = 0;
    bool ended = false;
};

namespace {

// Sums of frame lengths fall a hair short of round numbers.
constexpr double kSlack = 1e-5;

// An ended routine stays here until the next sweep, since it may be the one that is executing.
std::vector<std::shared_ptr<RoutineState>> started;

void Resume(RoutineState& state, Routine::Frame frame) {
    frame.resume();
    if (!state.root.done()) return;
    state.ended = true;
    if (const auto error = state.root.promise().error) Log::Guard("a routine", [&] { std::rethrow_exception(error); });
}

// The outermost frame that is a method of a destroyed object.
Routine::Frame Orphan(const RoutineState& state) {
    Routine::Frame orphan;
    for (auto frame = state.waiting; frame; frame = frame.promise().caller) {
        if (frame.promise().hasSelf && !frame.promise().self) orphan = frame;
    }
    return orphan;
}

void Advance(RoutineState& state) {
    if (const auto orphan = Orphan(state)) {
        if (const auto caller = orphan.promise().caller) {
            Resume(state, caller);
        } else {
            state.ended = true;
        }
        return;
    }
    bool isOver = false;
    if (!Log::Guard("a routine's wait", [&] { isOver = state.isOver(); })) state.ended = true;
    if (isOver && state.IsRunning()) Resume(state, state.waiting);
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    if (promise.caller && !promise.state->ended) return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& child = frame_.promise();
    child.caller = caller;
    child.state = caller.promise().state;
    if (child.state->ended) return std::noop_coroutine();
    return frame_;
}

void Routine::await_resume() const {
    if (const auto error = frame_.promise().error) std::rethrow_exception(error);
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().state;
    state.waiting = frame;
    state.isOver = std::move(check_);
    state.since = Time::Frame();
}

Wait NextFrame() {
    return {false, [] { return true; }};
}

Wait WaitSeconds(float seconds) {
    return {false, [end = Time::Now() + seconds - kSlack] { return Time::Now() >= end; }};
}

Wait WaitRealSeconds(float seconds) {
    return {false, [end = Time::RealNow() + seconds - kSlack] { return Time::RealNow() >= end; }};
}

Wait WaitUntil(std::function<bool()> condition) {
    const bool isOver = condition();
    return {isOver, std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->ended = true;
}

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
    const Routine::Frame root = routine.frame_;
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    state->root = root;
    root.promise().state = state.get();
    started.push_back(state);
    Resume(*state, root);
    return RoutineHandle(state);
}

void Routines::StopAll(const Object& owner) {
    for (const auto& state : started) {
        if (state->owner == &owner) state->ended = true;
    }
}

void Routines::Step() {
    for (std::size_t i = 0; i < started.size(); ++i) {
        RoutineState& state = *started[i];
        if (state.IsRunning() && state.since != Time::Frame()) Advance(state);
    }

    // Freeing a frame runs destructors, which may start or stop routines; so the list is put right first.
    std::vector<std::shared_ptr<RoutineState>> spent;
    for (auto& state : started) {
        if (!state->IsRunning()) spent.push_back(std::move(state));
    }
    std::erase(started, nullptr);
}

void Routines::Clear() {
    const auto spent = std::exchange(started, {});
}

}  // namespace vorak
