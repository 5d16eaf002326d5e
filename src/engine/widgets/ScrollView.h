// A window onto its descendant "Content", moved by drags, inertia and the wheel. It clips its children.
//
// Attributes: horizontal, vertical (the default), inertia, elastic. A drag across its axis goes to an ancestor, so a
// list can lie inside a pager.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace vorak {

class ScrollView : public Component, public DragHandler {
public:
    Node* Content() const { return content_; }

    // (0, 0) shows the content's lower left end and (1, 1) its upper right end. Content that fits is at its start,
    // which is (0, 1).
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    // Scrolls so that the top `height` units of the content are out of view, as far as its end allows.
    void ScrollPast(float height);
    // Scrolls so that `target`, which lies in the content, is as near the middle as the ends allow.
    void CenterOn(const Node* target);
    bool IsDragging() const { return dragging_; }

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;
    Vec2 velocity;

    // With the normalized position, at most once a frame, whatever moved the content.
    Signal<Vec2> scrolled;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The anchored positions of the content at normalized positions 0 and 1.
    struct Travel {
        float atZero;
        float atOne;

        float Clamp(float position) const { return std::clamp(position, atOne, atZero); }
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Travel TravelOn(int axis) const;
    void SetPosition(int axis, float normalized);
    void MoveTo(int axis, float position);
    void Coast(int axis, float seconds);

    Node* content_ = nullptr;
    bool dragging_ = false;
    Vec2 dragOrigin_;
    Vec2 contentOrigin_;
    Vec2 lastPosition_;
};

}  // namespace vorak
