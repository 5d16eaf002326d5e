/*
 * Turns a node's movement into a tilt that springs back to level. In each frame Update measures
 * how far the node has moved, pushes pitch by the vertical part and roll by the horizontal one,
 * lets both settle and draws the result. StartDragRotator must come first, and only after Awake,
 * since it draws through `tilted_`.
 */
#include "ui/widgets/DragRotator.h"

#include "engine/core/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"

namespace vorak {
namespace {

constexpr float SMOOTH_DAMP_SEC_FUDGE = 0.1f;
// Anything less is the tremble of a resting finger.
constexpr float kLeastMoveSquared = 2;
constexpr float kLeanPerRoll = 0.4f;

DragRotatorAxisInfo ReadAxis(const Attributes& attributes, std::string_view name) {
    const std::vector<float> values = attributes.GetFloats(name);
    if (values.empty()) return {};
    // The size is tested first because the other tests index the list. std::clamp in Push needs
    // least <= greatest, and Settle divides by restSeconds.
    if (values.size() != 4 || values[1] > values[2] || values[3] <= 0) {
        attributes.Fail(std::string(name) + " wants \"force least greatest restSeconds\"");
    }
    return {values[0], values[1], values[2], values[3]};
}

}  // namespace

VORAK_COMPONENT(DragRotator);

void DragRotator::Axis::Push(float movement) {
    degrees = std::clamp(degrees + movement * info.m_ForceMultiplier, info.m_MinDegrees, info.m_MaxDegrees);
}

// The exact step of a critically damped spring toward 0.
void DragRotator::Axis::Settle(float seconds) {
    const float omega = 2 / (info.m_RestSeconds * SMOOTH_DAMP_SEC_FUDGE);
    const float decay = std::exp(-omega * seconds);
    // Has to be taken from the old velocity and degrees, before either changes. With 1.5 rest
    // seconds omega is about 13.3, so a resting tilt of 25 degrees is down to about 15.4 after 0.1
    // seconds, however that time is split into frames.
    const float drift = (velocity + omega * degrees) * seconds;
    velocity = (velocity - omega * drift) * decay;
    degrees = (degrees + drift) * decay;
}

void DragRotator::Configure(const Attributes& attributes) {
    pitch_.info = ReadAxis(attributes, "pitch");
    roll_.info = ReadAxis(attributes, "roll");
    tiltedName_ = attributes.GetString("tilted");
}

void DragRotator::Awake() {
    tilted_ = tiltedName_.empty() ? GetNode() : Bind(tiltedName_);
}

void DragRotator::StartDragRotator() {
    // Otherwise the first frame would count the whole way from the last known position as
    // movement.
    m_prevPos = GetNode()->LocalPosition();
    Level();
    isPlay = true;
}

void DragRotator::Level() {
    // Clears degrees and velocity but keeps the configured limits.
    pitch_ = {pitch_.info};
    roll_ = {roll_.info};
    ShowTilt();
}

void DragRotator::Update() {
    if (!isPlay) return;
    const Vec2 position = GetNode()->LocalPosition();
    // The old position is replaced even if the movement is then ignored, so slow creeping never
    // adds up to a push.
    const Vec2 movement = position - std::exchange(m_prevPos, position);
    if (movement.LengthSquared() > kLeastMoveSquared) {
        pitch_.Push(movement.y);
        roll_.Push(-movement.x);
    }
    pitch_.Settle(Time::Delta());
    roll_.Settle(Time::Delta());
    ShowTilt();
}

void DragRotator::ShowTilt() const {
    tilted_->SetScale(Vec2{std::cos(Radians(Roll())), std::cos(Radians(Pitch()))});
    tilted_->SetRotation(Roll() * kLeanPerRoll);
}

}  // namespace vorak
