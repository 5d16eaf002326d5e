// Behaviour attached to a node. It lives and dies with the node, and so do its routines, timers and connections.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Timers.h"
#include "engine/scene/Node.h"
#include "platform/Signal.h"

namespace vorak {

class Attributes;

class Component : public Object {
public:
    Node* GetNode() const { return node_; }
    // Shows or hides the whole node.
    void SetActive(bool active) const { node_->SetActive(active); }
    bool IsActive() const { return node_->IsActive(); }

    // A disabled component gets no frame or pointer callbacks and draws nothing.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Enabled, on a node that is shown together with all its ancestors.
    bool IsLive() const { return live_; }

    // Runs `routine` at once, up to its first wait. It is stopped when this node is hidden or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Timed calls, on scaled time. They go on while the node is hidden.
    Timer Invoke(float delay, std::function<void()> call);
    Timer InvokeRepeating(float delay, float interval, std::function<void()> call);
    void CancelInvoke();

    // Hears `signal` for as long as this component lives, hidden or not.
    template <class... Args, class Listener>
    void Listen(Signal<Args...>& signal, Listener listener) {
        connections_.push_back(signal.Connect(std::move(listener)));
    }

    // A callback to hand to something that may outlive this component: it does nothing once the component is gone.
    std::function<void()> WhileAlive(std::function<void()> call) const {
        return [self = Ref<const Component>(this), call = std::move(call)] {
            if (self) call();
        };
    }

protected:
    // The nearest descendant of that name, or its component T. See Node::Require.
    template <class T = Node>
    T* Bind(std::string_view path) const {
        return node_->Require<T>(path);
    }
    // The components T of the children of that descendant, in order.
    template <class T = Node>
    std::vector<T*> BindChildren(std::string_view path) const {
        std::vector<T*> found;
        for (Node* child : node_->Require(path)->Children()) {
            if (T* component = child->Get<T>()) found.push_back(component);
        }
        return found;
    }
    // Calls `handler` when the Button of that name is tapped.
    void OnClick(std::string_view path, std::function<void()> handler);
    template <class Self>
    void OnClick(std::string_view path, void (Self::*handler)()) {
        OnClick(path, [self = static_cast<Self*>(this), handler] { (self->*handler)(); });
    }

    // The life cycle, in order. OnAttach: it has its node, and nothing else may be ready.
    virtual void OnAttach() {}
    // Reads its values from the template's element.
    virtual void Configure(const Attributes& /*attributes*/) {}
    // Once, shown or not, when the whole template stands. Children wake before their parents. Bind children here.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    // After routines and tweens.
    virtual void LateUpdate() {}
    // Layout, before and after the node's children have had theirs.
    virtual void BeforeArrange() {}
    virtual void AfterArrange() {}
    // The window was minimised or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class Node;
    friend class Templates;

    void Wake();
    void RefreshLive();

    Node* node_ = nullptr;
    std::vector<Connection> connections_;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool hasRoutines_ = false;
};

}  // namespace vorak
