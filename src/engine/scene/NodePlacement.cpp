// Where a node's rectangle lies.
#include "engine/core/Screen.h"
#include "engine/scene/Component.h"
#include "platform/Log.h"

namespace vorak {
namespace {

// A text's height follows its width, which follows its column's, and so on: a few passes settle any of our screens.
constexpr int kMostArrangePasses = 5;

// Counts changes of size delta over the whole tree. Arrange compares it for equality before and
// after a pass, so wrapping round does no harm.
unsigned sizeChanges = 0;

}  // namespace

void Node::Invalidate() {
    // The children of a stale node are stale already, since placing one places its ancestors.
    if (stale_) return;
    stale_ = true;
    for (Node* child : children_) child->Invalidate();
}

// The size is the parent's size times the anchor span, plus the delta: a parent 800 wide, anchors
// 0 to 1 and a delta of -20 give 780.
void Node::Place() const {
    const Transform local = Transform::Make(LocalPosition(), rotation_, scale_);
    if (parent_) {
        const Placement& outer = parent_->Placed();
        placement_ = {outer.size * (anchorMax_ - anchorMin_) + sizeDelta_, outer.toCanvas * local};
    } else {
        placement_ = {sizeDelta_, local};
    }
    stale_ = false;
}

// Measured from the parent's pivot. With a parent 200 wide, its pivot at 0.5 and both anchors at
// 1, x is 200 * (1 - 0.5) = 100.
Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    return parent_->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta != sizeDelta_) ++sizeChanges;
    Change(sizeDelta_, sizeDelta);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The size delta goes first, because the next line reads it back to find where the pivot lies.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void Node::Stretch(Insets margin) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

void Node::SetSize(Vec2 size) {
    if (size == Size()) return;
    // Solves Place's size formula for the delta: 300 wanted in a parent 800 wide with a span of
    // 0.5 gives 300 - 400 = -100.
    SetSizeDelta(parent_ ? size - parent_->Size() * (anchorMax_ - anchorMin_) : size);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot_, size - size * pivot_};
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + position_;
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

Vec2 Node::WorldPosition() const {
    return ToCanvas().origin / Screen::kUnitsPerWorldUnit;
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(parent_->FromCanvas(position * Screen::kUnitsPerWorldUnit));
}

Vec2 Node::FromCanvas(Vec2 point) const {
    const auto inverse = ToCanvas().Inverse();
    return inverse ? inverse->Apply(point) : Vec2{};
}

void Node::Arrange() {
    for (int pass = 0; pass < kMostArrangePasses; ++pass) {
        const unsigned before = sizeChanges;
        ArrangeOnce();
        if (sizeChanges == before) return;
    }
}

// Parents prepare before their children and finish after them, so AfterArrange can build on what
// the children have become. Inactive children are left out with their subtrees.
void Node::ArrangeOnce() {
    const auto call = [this](void (Component::*step)()) {
        // Counting by index and rereading the size keeps the loop valid when a step adds a
        // component.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (component.enabled_) Log::Guard(name_, [&] { (component.*step)(); });
        }
    };
    call(&Component::BeforeArrange);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->active_) children_[i]->ArrangeOnce();
    }
    call(&Component::AfterArrange);
}

}  // namespace vorak
