// Values that change over time:
//
//     Tweens::Scale(icon, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Shine(); });
//     Tweens::Sequence(card).Append(Tweens::Move(card, deck, 0.3f)).Join(Tweens::Scale(card, 0, 0.3f));
//
// A tween takes its start value when it begins, runs on scaled time with Ease::OutQuad unless told otherwise, goes on
// while its target is hidden, and dies with its target without completing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Routine.h"

namespace vorak {

class FadeGroup;
class Graphic;
class Image;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

// A handle; every operation on a finished or default one does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Runs while the time scale is 0 too.
    Tween SetRealTime() const;
    // The duration given is a speed, in units of the tweened value per second.
    Tween SetSpeedBased() const;
    Tween OnComplete(std::function<void()> callback) const;

    // For sequences. Append goes after everything so far; Join starts together with the last thing appended.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    bool IsPlaying() const;
    void Kill() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<TweenState> state_;
};

class Tweens {
public:
    // To a world position.
    static Tween Move(Node* node, Vec2 to, float seconds);
    static Tween LocalMove(Node* node, Vec2 to, float seconds);
    static Tween LocalMoveX(Node* node, float to, float seconds);
    static Tween LocalMoveY(Node* node, float to, float seconds);
    static Tween AnchoredMove(Node* node, Vec2 to, float seconds);
    // From where the node stands through the world (or local) points, at an even pace.
    static Tween Path(Node* node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
    static Tween LocalPath(Node* node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
    static Tween Scale(Node* node, Vec2 to, float seconds);
    static Tween Scale(Node* node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }
    // Rotate takes the shortest way to an angle; Spin turns by the whole amount.
    static Tween Rotate(Node* node, float degrees, float seconds);
    static Tween Spin(Node* node, float byDegrees, float seconds);

    static Tween Fade(Graphic* graphic, float alpha, float seconds);
    static Tween Fade(FadeGroup* group, float alpha, float seconds);
    static Tween Tint(Graphic* graphic, Color to, float seconds);
    static Tween Fill(Image* image, float amount, float seconds);
    static Tween Value(const Object* target, float from, float to, float seconds, std::function<void(float)> apply);

    static Tween Sequence(const Object* target);

    // Ends, without completing, the tweens of exactly this target and the sequences that hold one. A node and its
    // components are different targets.
    static void Kill(const Object* target);
    static void KillAll();
    static void Step();
};

}  // namespace vorak
