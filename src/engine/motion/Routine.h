// Work that spans frames, written as a coroutine:
//
//     Routine Door::Open(float seconds) {
//         co_await WaitSeconds(seconds);
//         co_await Swing();  // runs at once; this routine goes on in the step in which Swing ends
//     }
//     StartRoutine(Open(0.5f));
//
// Pass parameters by value, and never make a capturing lambda a coroutine. An awaited child belongs to its caller; if
// the component whose method it is gets destroyed, the child is dropped and the caller goes on.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace vorak {

struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <std::derived_from<Object> Self, class... Args>
        explicit promise_type(Self& object, Args&...) : self(&object), hasSelf(true) {}

        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Ref<const Object> self;
        bool hasSelf = false;
        RoutineState* state = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Something a routine can co_await. It is asked again once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    Wait(bool isOver, std::function<bool()> check) : isOver_(isOver), check_(std::move(check)) {}

    bool await_ready() const { return isOver_; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    bool isOver_;
    std::function<bool()> check_;
};

Wait NextFrame();
// On scaled time, and on real time. Both wait at least until the next frame.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
// These do not wait at all when the answer is there already.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

// A started routine. It can be stopped, also from inside itself.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineState> state_;
};

// The scheduler. Game code goes through Component::StartRoutine.
class Routines {
public:
    // Runs `routine` to its first wait. It ends with `owner`.
    static RoutineHandle Start(const Object& owner, Routine routine);
    static void StopAll(const Object& owner);
    static void Step();
    static void Clear();
};

}  // namespace vorak
