/*
 * Keeps a pressed flag from pointer events and, together with the interactable flag, derives from
 * it the sprite override that Image::Draw asks for. A click runs the replaceable handler before
 * the signal.
 */
#include "engine/widgets/Button.h"

#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"

namespace vorak {

VORAK_COMPONENT(Button);

void Button::OnAttach() {
    // Image::Draw finds the button of its own node through this entry.
    GetNode()->traits.button = this;
}

void Button::Configure(const Attributes& attributes) {
    const auto spriteOf = [&](std::string_view name) {
        return attributes.Has(name) ? Sprites::Require(attributes.GetString(name)) : nullptr;
    };
    interactable_ = attributes.GetBool("interactable", interactable_);
    pressScale_ = attributes.GetFloat("pressScale", pressScale_);
    // Without their attribute these two become null, while the two above keep their value.
    pressedSprite_ = spriteOf("pressedSprite");
    disabledSprite_ = spriteOf("disabledSprite");
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Disabling drops a press in progress; enabling does not start one.
    pressed_ = pressed_ && interactable;
}

const Sprite* Button::StateSprite() const {
    if (!interactable_) return disabledSprite_;
    return pressed_ ? pressedSprite_ : nullptr;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    pressed_ = interactable_;
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (!interactable_) return;
    // A copy, since a handler may well replace itself.
    if (const auto handler = handler_) handler();
    clicked.Emit();
}

}  // namespace vorak
