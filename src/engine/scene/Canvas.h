// The components that decide how a subtree is drawn: its layer, its camera, its opacity and tint, and its
// clipping.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Color.h"

namespace vorak {

// Moving the camera's node moves the picture of every canvas bound to it the other way.
class Camera : public Component {
public:
    // The camera of the current scene, or null.
    static Camera* Main();

    // The world point under a window pixel. The camera looks straight on, so it is the same at every depth.
    Vec2 GetWorldPositionOnPlane(Vec2 screenPosition) const;

protected:
    void OnAttach() override;
};

// Lifts a subtree out of the tree's drawing order into a layer of its own, free of its ancestors' masks. Higher orders
// lie on top; everything outside a canvas has order 0. Attributes: order, camera="true" (bound to the main camera).
class Canvas : public Component {
public:
    void SetCamera(Camera* camera) { camera_ = camera; }
    // What to add to canvas positions when drawing this layer.
    Vec2 ViewOffset() const;
    // Draws and hit-tests `guest` on this layer, while it keeps its place in the tree and in its parent's layout. The
    // previous guest goes back; null takes no new one. A guest has no canvas of its own.
    void SetGuest(Node* guest);

    int order = 0;

protected:
    void OnAttach() override;
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnDestroy() override { SetGuest(nullptr); }

private:
    Ref<Camera> camera_;
    Ref<Node> guest_;
    bool followsMainCamera_ = false;
};

// Fades a whole subtree. Attributes: alpha, interactive.
class FadeGroup : public Component {
public:
    float alpha = 1;
    // Multiplies the colours of everything in the subtree, which darkens it without a shape of its own over it.
    Color tint;
    // False lets the pointer through the whole subtree.
    bool interactive = true;

protected:
    void OnAttach() override;
    void Configure(const Attributes& attributes) override;
};

// Clips the node's children, for the eye and for the pointer, to its upright rectangle.
class Mask : public Component {
protected:
    void OnAttach() override;
};

}  // namespace vorak
