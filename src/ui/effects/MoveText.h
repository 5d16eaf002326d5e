// The items of MoveTextManager. Each has a FadeGroup and the child "tx_Main", and is free while it is hidden.
#pragma once

#include <string>

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace vorak {

class Text;

class MoveText : public Component {
public:
    void SetText(const std::string& text, Color color, int fontSize);
    // Stops it and takes it back to the layer on which it was made.
    void Hide();

protected:
    void Awake() override;
    void Show();

    Text* tx_Main = nullptr;
    FadeGroup* cg = nullptr;

private:
    Ref<Node> layer_;
};

// Rises, then fades. A notice also has the child "sp_BG".
class UpText : public MoveText {
public:
    void SetText_BG(const std::string& text, Color color);
    void StartMove(float distance, float time, Ease ease);
};

// Jumps up and to one side while it shrinks and fades.
class ParabolaText : public MoveText {
public:
    void StartMove(float time, Ease ease);
};

// Bursts out spinning, then flies to its goal. Attributes: explosionTime, moveSpeed (world units a second).
class FlyingText : public MoveText {
public:
    void StartMove(const std::string& text, Vec2 start, Vec2 end, Del_Void first, Del_Void second);

    float explosionTime = 0.3f;
    Ease explosionEase = Ease::OutBack;
    float moveSpeed = 10;
    Ease moveEase = Ease::InOutQuad;

protected:
    void Configure(const Attributes& attributes) override;
};

}  // namespace vorak
