// While it is on, tilts a node by its own movement and lets the tilt settle. The canvas is flat, so a tilt shows as
// foreshortening and a slight lean.
//
// Attributes: pitch and roll ("force least greatest restSeconds"), tilted (a child that shows the tilt, leaving this
// node's scale and rotation to its owner).
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorak {

struct DragRotatorAxisInfo {
    // Degrees per unit of movement.
    float m_ForceMultiplier = 1;
    float m_MinDegrees = -25;
    float m_MaxDegrees = 25;
    float m_RestSeconds = 1.5f;
};

class DragRotator : public Component {
public:
    void StartDragRotator();
    // The node keeps the tilt that it has.
    void StopDragRotator() { isPlay = false; }
    // Takes the tilt off at once.
    void Level();

    // In degrees.
    float Pitch() const { return pitch_.degrees; }
    float Roll() const { return roll_.degrees; }

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void Update() override;

private:
    struct Axis {
        DragRotatorAxisInfo info;
        float degrees = 0;
        float velocity = 0;

        void Push(float movement);
        void Settle(float seconds);
    };

    void ShowTilt() const;

    std::string tiltedName_;
    Node* tilted_ = nullptr;
    Axis pitch_;
    Axis roll_;
    Vec2 m_prevPos;
    bool isPlay = false;
};

}  // namespace vorak
