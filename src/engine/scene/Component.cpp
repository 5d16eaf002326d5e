/*
 * Keeps a component's live state in step with its node and ties its routines, timers and click
 * handlers to it. Wake comes first, since RefreshLive lets nothing go live that has not woken.
 */
#include "engine/scene/Component.h"

#include "engine/widgets/Button.h"
#include "platform/Log.h"

namespace vorak {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Set before the start, because the routine already runs up to its first wait inside that
    // call.
    hasRoutines_ = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) Routines::StopAll(*this);
}

Timer Component::Invoke(float delay, std::function<void()> call) {
    // An interval of 0 makes it a single call.
    return Timers::Start(*this, delay, 0, std::move(call));
}

Timer Component::InvokeRepeating(float delay, float interval, std::function<void()> call) {
    return Timers::Start(*this, delay, interval, std::move(call));
}

void Component::CancelInvoke() {
    Timers::CancelAll(*this);
}

void Component::OnClick(std::string_view path, std::function<void()> handler) {
    Listen(Bind<Button>(path)->clicked, std::move(handler));
}

void Component::Wake() {
    // One that could not bind its children stays out of the frame loop.
    awake_ = Log::Guard(node_->Name(), [this] { Awake(); });
}

void Component::RefreshLive() {
    const bool live = awake_ && enabled_ && node_->IsActiveInHierarchy();
    if (live == live_) return;
    // Stored before the callback, so that a callback which leads back here finds the new state and
    // is not called twice.
    live_ = live;
    Log::Guard(node_->Name(), [this] { live_ ? OnEnable() : OnDisable(); });
}

}  // namespace vorak
