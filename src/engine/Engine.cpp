/*
 * Advances the clocks and then drives the scene tree for one frame. Collect takes a snapshot of
 * the active tree into live_, and Start and the callbacks sent through Call work on that one list,
 * so a component added by one of them waits for the next frame. SetPaused fills the same list
 * anew, so it belongs between two Steps, not inside one.
 */
#include "engine/Engine.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

namespace vorak {
namespace {

// After a stall the game goes on from where it was, not from where it would have been.
constexpr float kLongestFrame = 1.f / 3;

}  // namespace

Engine::Engine() {
    // Static state outlives an Engine, so a new one has to reset it.
    quitting_ = false;
    Time::scale = 1;
    Scene::Open();
}

Engine::~Engine() {
    Routines::Clear();
    Scene::Close();
    Routines::Clear();
    Timers::Clear();
    Tweens::KillAll();
    Tweens::Step();
    Input::Reset();
}

void Engine::Step(float realSeconds) {
    ++Time::frame_;
    Time::realDelta_ = std::min(realSeconds, kLongestFrame);
    Time::delta_ = Time::realDelta_ * Time::scale;
    // realNow_ takes the whole time, now_ the capped and scaled one: 2 seconds at scale 1 add 2 to
    // the former and a third to the latter.
    Time::realNow_ += realSeconds;
    Time::now_ += Time::delta_;
    Scene::Root()->SetSizeDelta(Screen::Size());

    MainThread::Pump();
    Input::Deliver();

    // Nothing is freed before the frame's end, so plain pointers last until then.
    live_.clear();
    Collect(*Scene::Root());
    for (Component* component : live_) {
        // started_ turns true before Start runs, so a Start that throws is not tried again.
        if (!component->live_ || std::exchange(component->started_, true)) continue;
        Log::Guard(component->node_->Name(), [component] { component->Start(); });
    }
    // What is less than a step is carried over: with steps of 0.02, a debt of 0.05 calls
    // FixedUpdate twice and leaves 0.01.
    for (fixedDebt_ += Time::delta_; fixedDebt_ >= Time::kFixedStep; fixedDebt_ -= Time::kFixedStep) {
        Call(&Component::FixedUpdate);
    }
    Call(&Component::Update);
    Timers::Step();
    Routines::Step();
    Tweens::Step();
    Call(&Component::LateUpdate);

    Scene::EndFrame();
    Scene::Root()->Arrange();
}

void Engine::SetPaused(bool paused) {
    live_.clear();
    Collect(*Scene::Root());
    for (Component* component : live_) {
        if (component->live_) Log::Guard(component->node_->Name(), [=] { component->OnApplicationPause(paused); });
    }
}

// Parents come before their children, and an inactive child leaves out its whole subtree.
void Engine::Collect(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->live_) live_.push_back(component.get());
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive()) Collect(*child);
    }
}

void Engine::Call(void (Component::*callback)()) {
    for (Component* component : live_) {
        // Checked before each call, since an earlier callback may have ended this component.
        if (!component->live_ || !component->started_) continue;
        Log::Guard(component->node_->Name(), [=] { (component->*callback)(); });
    }
}

}  // namespace vorak
