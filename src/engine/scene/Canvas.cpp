/*
 * On attaching, these components enter themselves in their node's traits, where drawing and hit
 * testing look them up without a search. The camera enters itself in a file-wide reference
 * instead, and a canvas that follows it reads that reference when it wakes.
 */
#include "engine/scene/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"

namespace vorak {
namespace {

Ref<Camera> mainCamera;

}  // namespace

VORAK_COMPONENT(Camera);
VORAK_COMPONENT(Canvas);
VORAK_COMPONENT(FadeGroup);
VORAK_COMPONENT(Mask);

Camera* Camera::Main() {
    return mainCamera;
}

void Camera::OnAttach() {
    // The camera attached last is the main one.
    mainCamera = this;
}

Vec2 Camera::GetWorldPositionOnPlane(Vec2 screenPosition) const {
    return (Screen::PixelToCanvas(screenPosition) + GetNode()->LocalPosition()) / Screen::kUnitsPerWorldUnit;
}

Vec2 Canvas::ViewOffset() const {
    // With the camera's node at (30, 0) the layer shifts by (-30, 0).
    return camera_ ? -camera_->GetNode()->LocalPosition() : Vec2{};
}

void Canvas::SetGuest(Node* guest) {
    // Cleared before the new entry is made, so setting the same guest again leaves it on this
    // canvas.
    if (guest_) guest_->traits.canvas = nullptr;
    guest_ = guest;
    if (guest) guest->traits.canvas = this;
}

void Canvas::OnAttach() {
    GetNode()->traits.canvas = this;
}

void Canvas::Configure(const Attributes& attributes) {
    order = attributes.GetInt("order", order);
    followsMainCamera_ = attributes.GetBool("camera", false);
}

void Canvas::Awake() {
    // Not in Configure, when a camera elsewhere in the template may not be attached yet.
    if (followsMainCamera_) SetCamera(Camera::Main());
}

void FadeGroup::OnAttach() {
    GetNode()->traits.fade = this;
}

void FadeGroup::Configure(const Attributes& attributes) {
    alpha = attributes.GetFloat("alpha", alpha);
    tint = attributes.GetColor("tint", tint);
    interactive = attributes.GetBool("interactive", interactive);
}

void Mask::OnAttach() {
    GetNode()->traits.mask = this;
}

}  // namespace vorak
