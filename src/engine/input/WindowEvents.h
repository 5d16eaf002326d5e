// Turns what happens to the window into the engine's input: the mouse is the single touch, Escape is the back key, and
// minimising sends the application to the background.
#pragma once

#include "engine/core/Geometry.h"

union SDL_Event;
struct SDL_Window;

namespace vorak {

class Engine;

class WindowEvents {
public:
    WindowEvents(SDL_Window& window, Engine& engine) : window_(window), engine_(engine) {}

    void Poll();
    // As on a phone, nothing runs in the background.
    void WaitWhileMinimised();

private:
    void Handle(const SDL_Event& event);
    void SetMinimised(bool minimised);
    void FollowKeyboardFocus() const;
    float PixelsPerPoint() const;
    Vec2 ToCanvas(int x, int y) const;

    SDL_Window& window_;
    Engine& engine_;
    bool minimised_ = false;
};

}  // namespace vorak
