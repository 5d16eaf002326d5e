// A node that can be tapped. It shrinks a little while pressed with the pointer on it, and is drawn grey while it is
// not interactable.
//
// Attributes: interactable, pressScale, pressedSprite and disabledSprite (for the Image on the same node).
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vorak {

class Button : public Component, public PressHandler {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Replaces the one handler, for cells that are bound again and again. Listeners of `clicked` stay.
    void SetOnClick(std::function<void()> handler) { handler_ = std::move(handler); }

    // What drawing scales the subtree by, around its middle. The node's own scale stays free for animation.
    float PressScale() const { return pressed_ ? pressScale_ : 1; }
    // The picture that the node's Image shows in place of its own, or null.
    const Sprite* StateSprite() const;
    bool IsGrey() const { return !interactable_ && !disabledSprite_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& /*event*/) override { pressed_ = false; }
    void OnPointerEnter(const PointerEvent& /*event*/) override { pressed_ = interactable_; }

    Signal<> clicked;

protected:
    void OnAttach() override;
    void Configure(const Attributes& attributes) override;
    void OnDisable() override { pressed_ = false; }

private:
    std::function<void()> handler_;
    const Sprite* pressedSprite_ = nullptr;
    const Sprite* disabledSprite_ = nullptr;
    float pressScale_ = 0.95f;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace vorak
