// The frame loop. One Engine exists at a time, and the scene tree lives as long as it does.
#pragma once

#include <vector>

namespace vorak {

class Component;
class Node;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame without its drawing: posted calls, input, Start, FixedUpdate, Update, timers, routines, tweens,
    // LateUpdate, destruction and scene change, layout.
    void Step(float realSeconds);
    // The application went to the background, or came back.
    void SetPaused(bool paused);

    // Asks the loop to end after this frame.
    static void Quit() { quitting_ = true; }
    static bool IsQuitting() { return quitting_; }

    static inline int targetFrameRate = 60;

private:
    void Collect(const Node& node);
    void Call(void (Component::*callback)());

    static inline bool quitting_ = false;

    std::vector<Component*> live_;
    double fixedDebt_ = 0;
};

}  // namespace vorak
