/*
 * Keeps the running tweens in one list and moves them on by the frame's length. Step calls RunTo,
 * which calls Seek to turn elapsed time into a loop and a progress; Show then eases the progress
 * and hands it to apply, or plays or rewinds the steps of a sequence. A tween added to a sequence
 * leaves the list at the next sweep and is from then on owned and driven by the sequence. Handles
 * are weak, so a Tween does not keep its state alive.
 */
#include "engine/motion/Tween.h"

#include <ranges>

#include "engine/core/Time.h"
#include "engine/motion/TweenState.h"
#include "platform/Log.h"

namespace vorak {
namespace {

constexpr float kSlack = 1e-5f;

std::vector<std::shared_ptr<TweenState>> running;

template <class Change>
Tween With(const std::weak_ptr<TweenState>& handle, const Change& change) {
    if (const auto state = handle.lock()) change(*state);
    return Tween(handle);
}

// A tween of zero length is over at its first Seek, so its completion serves as the call.
Tween Callback(std::function<void()> callback) {
    return Tween(TweenState::Launch(nullptr, 0)).OnComplete(std::move(callback));
}

void RunTo(TweenState& tween, float time) {
    const bool survived = Log::Guard("a tween", [&] {
        // Seek runs outside code that may kill the tween, so it is asked again whether it lives
        // before it completes.
        if (!tween.Seek(time) || !tween.IsAlive()) return;
        tween.ended = true;
        if (tween.onComplete) tween.onComplete();
    });
    // A tween that failed is ended, or it would be run again in the next frame.
    if (!survived) tween.ended = true;
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(const Object* target, float seconds) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    // Tells a tween that never had a target from one whose target is gone.
    tween->hasTarget = target != nullptr;
    tween->duration = std::max(seconds, 0.f);
    running.push_back(tween);
    return tween;
}

bool TweenState::Concerns(const Object* object) const {
    return target == object ||
           std::ranges::any_of(steps, [object](const Step& step) { return step.tween->Concerns(object); });
}

// An endless tween counts as one loop here; 3 loops of 0.5 seconds give 1.5.
float TweenState::Length() const {
    return duration * static_cast<float>(std::max(loops, 1));
}

// Length is read here, so a step's loops must be set before it is added. An endless step is cut to
// one loop, as the sequence could not get past it.
void TweenState::AddStep(float at, std::shared_ptr<TweenState> step) {
    if (!step) return;
    step->nested = true;
    step->loops = std::max(step->loops, 1);
    duration = std::max(duration, at + step->Length());
    // The upper bound keeps steps sorted by start, and those with the same start in the order they
    // were added.
    steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::at), {at, std::move(step)});
}

bool TweenState::Seek(float time) {
    if (time < -kSlack) return false;
    if (!begun) {
        begun = true;
        const float distance = begin ? begin() : 0;
        // Until now duration held the speed: a distance of 300 at 100 per second takes 3 seconds.
        if (speedBased && duration > 0) duration = distance / duration;
    }

    // A duration of 0 is over whatever the loop count, which also keeps the divisions below from
    // dividing by zero.
    const bool isOver = duration <= 0 || (loops >= 0 && time >= Length() - kSlack);
    const int current = isOver ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
    if (current != loop && !steps.empty()) {
        // The old loop is shown to its end first, so that steps which a long frame jumped over
        // still play. Restart then puts the steps back, while Yoyo goes on from there.
        Show(loop, 1);
        if (current < loop || loopType == LoopType::Restart) RewindSteps(0);
    }
    loop = current;
    Show(loop, isOver ? 1 : time / duration - static_cast<float>(loop));
    return isOver;
}

void TweenState::Show(int inLoop, float progress) {
    // Odd loops of a Yoyo run the same curve backwards: progress 0.25 is eased as 0.75.
    const bool backwards = loopType == LoopType::Yoyo && inLoop % 2 == 1;
    const float eased = Evaluate(ease, backwards ? 1 - progress : progress);
    if (apply) {
        apply(eased);
    } else if (backwards) {
        RewindSteps(eased * duration);
    } else {
        PlaySteps(eased * duration);
    }
}

void TweenState::PlaySteps(float time) {
    for (std::size_t i = 0; i < steps.size() && steps[i].at <= time + kSlack && IsAlive(); ++i) {
        // A copy of the pointer and access by index hold up if a callback adds steps to this
        // sequence.
        const auto tween = steps[i].tween;
        if (steps[i].done || !tween->IsAlive() || !tween->Seek(time - steps[i].at + kSlack)) continue;
        // Marked before the callback, so the step completes once until RewindSteps clears the
        // mark.
        steps[i].done = true;
        if (tween->onComplete) tween->onComplete();
    }
}

void TweenState::RewindSteps(float time) {
    // Going from last to first leaves the earliest start value in place where several steps change
    // the same thing.
    for (Step& step : std::views::reverse(steps)) {
        TweenState& tween = *step.tween;
        // A step that has not begun has no start value to go back to, and one that ended before
        // this time keeps its end value.
        if (!tween.begun || !tween.IsAlive() || step.at + tween.Length() < time) continue;
        step.done = false;
        tween.Seek(std::max(time - step.at, 0.f));
    }
}

Tween Tween::SetEase(Ease ease) const {
    return With(state_, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With(state_, [&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetRealTime() const {
    return With(state_, [](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::SetSpeedBased() const {
    return With(state_, [](TweenState& tween) { tween.speedBased = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(state_, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    // The empty interval moves lastAppend to the present end, where Join then places the step.
    return AppendInterval(0).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return With(state_, [&](TweenState& sequence) { sequence.AddStep(sequence.lastAppend, step.state_.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With(state_, [&](TweenState& sequence) {
        // With a duration of 1, an interval of 0.5 leaves lastAppend at 1 and the end at 1.5: a
        // Join now starts with the interval, an Append after it.
        sequence.lastAppend = sequence.duration;
        sequence.duration += seconds;
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return Append(Callback(std::move(callback)));
}

bool Tween::IsPlaying() const {
    const auto state = state_.lock();
    return state && state->IsAlive();
}

void Tween::Kill() const {
    With(state_, [](TweenState& tween) { tween.ended = true; });
}

Wait Tween::operator co_await() const {
    // The wait holds its own handle, and a tween that is finished or killed lets the routine go
    // on.
    return WaitWhile([tween = *this] { return tween.IsPlaying(); });
}

void Tweens::Kill(const Object* target) {
    if (!target) return;
    for (const auto& tween : running) {
        if (tween->Concerns(target)) tween->ended = true;
    }
}

void Tweens::KillAll() {
    for (const auto& tween : running) tween->ended = true;
}

void Tweens::Step() {
    // Tweens started by a callback wait for the next Step. With no time passed a tween does not
    // even begin.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        const float passed = tween.realTime ? Time::RealDelta() : Time::Delta();
        if (tween.nested || !tween.IsAlive() || passed <= 0) continue;
        tween.elapsed += passed;
        RunTo(tween, tween.elapsed);
    }
    std::erase_if(running, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
}

}  // namespace vorak
