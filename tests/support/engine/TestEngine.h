// The real engine on a virtual clock, driven the way a player drives it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "platform/Log.h"

namespace vorak {

class Display;

// Paths name shown nodes as Node::Find does: "PopupStageSelect/Start". "Cell[2]" is the third shown node of that name.
// An action that cannot be done throws, which fails the test and says why. So does an error in the log that the test
// has not taken by its end.
class TestEngine {
public:
    explicit TestEngine(Vec2 pixels = {720, 1280});
    virtual ~TestEngine();

    // The clock stands still while a real answer is on its way.
    void Step(int frames = 1);
    void Run(float seconds);
    // Steps until `done`. False when that many virtual seconds were not enough.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 30);

    // Null unless such a node is shown.
    Node* Shown(std::string_view path) const;
    Node* WaitFor(std::string_view path, float seconds = 30);
    void WaitUntilGone(std::string_view path, float seconds = 30);
    // What the Text on that node, or the first one shown below it, reads.
    std::string TextOf(std::string_view path) const;
    // The name of the sprite that the Image on that shown node draws, or the empty text.
    std::string SpriteOf(std::string_view path) const;

    // Waits until the node is shown, at rest and not covered, scrolling it into view if need be, and taps its middle.
    void Tap(std::string_view path);
    void Tap(Node* node);
    void TapAt(Vec2 point);
    void Drag(std::string_view path, Vec2 by, float seconds = 0.3f);
    void DragAt(Vec2 from, Vec2 by, float seconds = 0.3f);
    void Press(Vec2 point);
    void Release(Vec2 point);
    void PressKey(Key key);
    void Type(std::string text);
    // Whether a press on the node's middle would reach it.
    static bool IsReachable(Node* node);

    // Draws the frame to <folder>/<name>.png when VORAK_SCREENSHOTS names a folder; otherwise does nothing.
    virtual void Screenshot(const std::string& name);
    // From now on every step is drawn too.
    void DrawEveryFrame();
    // An offscreen display of the screen's size, opened on first use.
    Display& GetDisplay();

    // The errors logged so far, which the test thereby expects.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    Engine& GetEngine() { return engine_; }

    float frameSeconds = 1.f / 60;
    // False lets time-outs happen.
    bool waitsForAnswers = true;
    // After every frame, with its length.
    Signal<float> stepped;

private:
    // Gives the middle of the node.
    Vec2 AwaitReachable(const std::function<Node*()>& find, std::string_view what);

    std::vector<std::string> errors_;
    Connection logged_;
    Connection drawing_;
    std::shared_ptr<Display> display_;
    Vec2 displaySize_;
    Engine engine_;
};

}  // namespace vorak
