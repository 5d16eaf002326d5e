// The values that can be tweened.
#include <stdexcept>

#include "engine/motion/TweenState.h"
#include "engine/scene/Canvas.h"
#include "engine/widgets/Image.h"

namespace vorak {
namespace {

// Each stretch between two given points becomes this many straight pieces.
constexpr int kCurveResolution = 10;

// The distance is what begin returns, and a speed-based tween divides it by its speed to get a
// duration.
float Distance(float a, float b) {
    return std::abs(b - a);
}
float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}
// Colours count as one unit apart, so a speed of 2 makes a tint last half a second.
float Distance(Color /*a*/, Color /*b*/) {
    return 1;
}

std::shared_ptr<TweenState> LaunchOn(const Object* target, float seconds) {
    // Launch would accept null as a tween without a target, and the pointer would then be used
    // when the tween begins.
    if (!target) throw std::invalid_argument("a tween was started without a target");
    return TweenState::Launch(target, seconds);
}

// `ends` gives the start and the end value at the moment when the tween begins.
template <class Ends, class Set>
Tween Between(const Object* target, float seconds, Ends ends, Set set) {
    const auto tween = LaunchOn(target, seconds);
    // The state is held by plain pointer because it owns this function; a shared pointer would
    // form a cycle and never be freed.
    tween->begin = [state = tween.get(), ends, set] {
        const auto [from, to] = ends();
        // The end value is set as it stands, free of rounding. The test is for exactly 1, since
        // OutBack passes 1 on its way and those values must still go through Lerp.
        state->apply = [from, to, set](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
        return Distance(from, to);
    };
    return Tween(tween);
}

template <class Target, class Value>
Tween Property(Target* target, Value (Target::*get)() const, void (Target::*set)(Value), Value to, float seconds) {
    return Between(
        target, seconds, [=] { return std::pair((target->*get)(), to); }, [=](Value value) { (target->*set)(value); });
}

Tween LocalMoveAlong(int axis, Node* node, float to, float seconds) {
    return Between(
        node, seconds, [=] { return std::pair(node->LocalPosition()[axis], to); },
        [=](float value) {
            // The position is read afresh each time so that the other axis keeps its value, and
            // tweens of x and y can run on one node together.
            Vec2 position = node->LocalPosition();
            position[axis] = value;
            node->SetLocalPosition(position);
        });
}

// The turn is asked for when the tween begins, as it may depend on the rotation the node has by
// then.
template <class Turn>
Tween Turning(Node* node, float seconds, Turn turn) {
    return Between(
        node, seconds, [=] { return std::pair(node->Rotation(), node->Rotation() + turn()); },
        [=](float degrees) { node->SetRotation(degrees); });
}

// Makes a smooth line through all the points, which must not be empty. Three points give 21: the
// first, then ten for each of the two stretches.
std::vector<Vec2> CatmullRom(const std::vector<Vec2>& points) {
    std::vector<Vec2> curve{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[i + 1];
        // At either end the missing neighbour is mirrored: from 0 to 10, the point before is -10
        // and the one after is 20.
        const Vec2 before = i > 0 ? points[i - 1] : from * 2 - to;
        const Vec2 after = i + 2 < points.size() ? points[i + 2] : to * 2 - from;
        for (int sample = 1; sample < kCurveResolution; ++sample) {
            const float t = static_cast<float>(sample) / kCurveResolution;
            curve.push_back(from + ((to - before) * t + (before * 2 - from * 5 + to * 4 - after) * (t * t) +
                                    (from * 3 - before - to * 3 + after) * (t * t * t)) /
                                       2);
        }
        // Added as given rather than computed, so the curve meets the point exactly.
        curve.push_back(to);
    }
    return curve;
}

// Walks the line, taking off the length of each piece: 5 along pieces of 3 and 4 leaves 2, halfway
// down the second. A negative distance, as InBack gives, runs backwards beyond the start.
Vec2 PointAlong(const std::vector<Vec2>& line, float distance) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float length = Distance(line[i], line[i + 1]);
        // Pieces of no length are passed over, as the division needs a length above 0.
        if (distance < length && length > 0) return Lerp(line[i], line[i + 1], distance / length);
        distance -= length;
    }
    return line.back();
}

Tween Follow(Node* node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), std::vector<Vec2> points, float seconds,
             PathType type) {
    const auto tween = LaunchOn(node, seconds);
    tween->begin = [=, state = tween.get(), line = std::move(points)]() mutable {
        const Vec2 start = (node->*get)();
        // The node's own position opens the line unless the first point is already there. With no
        // points given the line is just that position, and the node stays put.
        if (line.empty() || Distance(start, line.front()) > 1e-4f) line.insert(line.begin(), start);
        if (type == PathType::CatmullRom) line = CatmullRom(line);
        float length = 0;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) length += Distance(line[i], line[i + 1]);
        // Progress is measured along the whole length, so the distance between points does not
        // change the pace. From 1 on, the node is held at the last point, even where the ease goes
        // beyond.
        state->apply = [=](float t) { (node->*set)(t >= 1 ? line.back() : PointAlong(line, t * length)); };
        return length;
    };
    return Tween(tween);
}

}  // namespace

Tween Tweens::Move(Node* node, Vec2 to, float seconds) {
    return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween Tweens::LocalMove(Node* node, Vec2 to, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tweens::LocalMoveX(Node* node, float to, float seconds) {
    return LocalMoveAlong(0, node, to, seconds);
}

Tween Tweens::LocalMoveY(Node* node, float to, float seconds) {
    return LocalMoveAlong(1, node, to, seconds);
}

Tween Tweens::AnchoredMove(Node* node, Vec2 to, float seconds) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tweens::Path(Node* node, std::vector<Vec2> points, float seconds, PathType type) {
    return Follow(node, &Node::WorldPosition, &Node::SetWorldPosition, std::move(points), seconds, type);
}

Tween Tweens::LocalPath(Node* node, std::vector<Vec2> points, float seconds, PathType type) {
    return Follow(node, &Node::LocalPosition, &Node::SetLocalPosition, std::move(points), seconds, type);
}

Tween Tweens::Scale(Node* node, Vec2 to, float seconds) {
    return Property<Node, Vec2>(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween Tweens::Rotate(Node* node, float degrees, float seconds) {
    // The remainder lies between -180 and 180: from 350 to 10 it is 20, so the node turns on to
    // 370 instead of back by 340.
    return Turning(node, seconds, [=] { return std::remainder(degrees - node->Rotation(), 360.f); });
}

Tween Tweens::Spin(Node* node, float byDegrees, float seconds) {
    // The amount is not reduced, so 720 makes two full turns.
    return Turning(node, seconds, [=] { return byDegrees; });
}

Tween Tweens::Fade(Graphic* graphic, float alpha, float seconds) {
    return Between(
        graphic, seconds, [=] { return std::pair(graphic->GetColor().a, alpha); },
        [=](float value) { graphic->SetAlpha(value); });
}

Tween Tweens::Fade(FadeGroup* group, float alpha, float seconds) {
    return Between(
        group, seconds, [=] { return std::pair(group->alpha, alpha); }, [=](float value) { group->alpha = value; });
}

// The whole colour is written, alpha included, so a Fade running on the same graphic competes with
// it.
Tween Tweens::Tint(Graphic* graphic, Color to, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tweens::Fill(Image* image, float amount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Tweens::Value(const Object* target, float from, float to, float seconds, std::function<void(float)> apply) {
    // The start is the given number, not one read from the target, which serves here to tie the
    // tween to an object.
    return Between(target, seconds, [=] { return std::pair(from, to); }, std::move(apply));
}

Tween Tweens::Sequence(const Object* target) {
    // The eased progress of a sequence is the clock of its steps, so it has to be linear to keep
    // their timing. With OutQuad, a sequence of 2 seconds would stand at 1.5 after 1 second. The
    // duration starts at 0 and grows as steps are added.
    return Tween(LaunchOn(target, 0)).SetEase(Ease::Linear);
}

}  // namespace vorak
