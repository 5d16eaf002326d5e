/*
 * Scrolls content by changing its anchored position, one axis at a time. TravelOn works out the
 * allowed range afresh from the current sizes, and the setters, dragging, the wheel and coasting
 * move the content within it or, when elastic, a little past it. LateUpdate measures the speed
 * during a drag and lets Coast use it up afterwards. It also reports movement in one place,
 * whatever caused it.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"

namespace vorak {
namespace {

// The share of its speed that coasting content keeps after a second.
constexpr float kFriction = 0.135f;
// The decay alone would not bring the speed to zero, so anything slower than this is stopped.
constexpr float kRestSpeed = 4;
// How fast content that was pulled past an end springs back, and how far it can be pulled, as a share of the view.
constexpr float kSpringRate = 14;
constexpr float kStretch = 0.55f;
constexpr float kWheelStep = 110;

}  // namespace

VORAK_COMPONENT(ScrollView);

void ScrollView::Configure(const Attributes& attributes) {
    horizontal = attributes.GetBool("horizontal", false);
    vertical = attributes.GetBool("vertical", !horizontal);
    inertia = attributes.GetBool("inertia", inertia);
    elastic = attributes.GetBool("elastic", elastic);
}

void ScrollView::Awake() {
    content_ = Bind("Content");
    if (!GetNode()->traits.mask) GetNode()->Add<Mask>();
    lastPosition_ = content_->AnchoredPosition();
}

// Finds the positions at which the low edges and the high edges of content and view meet. For a
// view from 0 to 100 and content of 300 whose low edge lies at its position, these are 0 and -200.
// Content that fits has no travel and rests at the left or at the top.
ScrollView::Travel ScrollView::TravelOn(int axis) const {
    const Rect view = content_->Parent()->LocalRect();
    const float toLowEdge =
        (content_->LocalPosition() - content_->AnchoredPosition() + content_->LocalRect().min)[axis];
    const float atZero = view.min[axis] - toLowEdge;
    const float atOne = view.max[axis] - content_->Size()[axis] - toLowEdge;
    if (atOne < atZero) return {atZero, atOne};
    return axis == 0 ? Travel{atZero, atZero} : Travel{atOne, atOne};
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized{0, 1};
    for (const int axis : {0, 1}) {
        const auto [atZero, atOne] = TravelOn(axis);
        // With that travel, a position of -50 gives 0.25. Content pulled past an end gives a value
        // below 0 or above 1.
        if (atOne < atZero) normalized[axis] = (content_->AnchoredPosition()[axis] - atZero) / (atOne - atZero);
    }
    return normalized;
}

void ScrollView::SetPosition(int axis, float normalized) {
    if (!Scrolls(axis)) return;
    GetNode()->Arrange();
    const Travel travel = TravelOn(axis);
    const float start = axis == 0 ? 0 : 1;
    // A value that is not finite, such as the result of 0 / 0, means the start: left or top.
    MoveTo(axis, travel.Clamp(Lerp(travel.atZero, travel.atOne, std::isfinite(normalized) ? normalized : start)));
    velocity[axis] = 0;
}

void ScrollView::ScrollPast(float height) {
    GetNode()->Arrange();
    const auto [atZero, atOne] = TravelOn(1);
    // The difference is the height that does not fit. With 200 of it, scrolling past 50 gives 1 -
    // 50 / 200 = 0.75, as 1 is the top.
    SetVerticalPosition(atOne < atZero ? 1 - height / (atZero - atOne) : 1);
}

void ScrollView::CenterOn(const Node* target) {
    GetNode()->Arrange();
    // Local values only, since the whole view may be in the middle of scaling in.
    Vec2 middle = target->LocalRect().Center();
    const Node* view = content_->Parent();
    // Adds up the positions from the target to just below the view, which gives its middle in the
    // view's own space.
    for (const Node* node = target; node && node != view; node = node->Parent()) middle += node->LocalPosition();
    const Vec2 wanted = content_->AnchoredPosition() + view->LocalRect().Center() - middle;
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) MoveTo(axis, TravelOn(axis).Clamp(wanted[axis]));
    }
    velocity = {};
}

void ScrollView::MoveTo(int axis, float position) {
    Vec2 moved = content_->AnchoredPosition();
    moved[axis] = position;
    content_->SetAnchoredPosition(moved);
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // The larger component decides, and a tie counts as vertical.
    return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    velocity = {};
    dragOrigin_ = GetNode()->FromCanvas(event.position);
    contentOrigin_ = content_->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    // Measured from where the drag began, not from the last event, so the resistance past an end
    // does not add up.
    const Vec2 wanted = contentOrigin_ + GetNode()->FromCanvas(event.position) - dragOrigin_;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float inside = TravelOn(axis).Clamp(wanted[axis]);
        const float beyond = elastic ? (wanted[axis] - inside) * kStretch : 0;
        // The pull weakens with distance and stays below the view's size. In a view of 400,
        // dragging 200 past the end gives 110 / (1 + 110 / 400), about 86.
        MoveTo(axis, inside + beyond / (1 + std::abs(beyond) / std::max(GetNode()->Size()[axis], 1.f)));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    // The velocity is left alone, so Coast carries on with it.
    dragging_ = false;
}

bool ScrollView::OnWheel(float notches) {
    // A view without inertia is a pager, which moves by whole pages only.
    if (!inertia || dragging_) return false;
    const int axis = vertical ? 1 : 0;
    const float step = notches * (vertical ? -kWheelStep : kWheelStep);
    MoveTo(axis, TravelOn(axis).Clamp(content_->AnchoredPosition()[axis] + step));
    velocity = {};
    return true;
}

void ScrollView::Coast(int axis, float seconds) {
    const Travel travel = TravelOn(axis);
    float position = content_->AnchoredPosition()[axis] + velocity[axis] * seconds;
    const float inside = travel.Clamp(position);
    if (position == inside) {
        // Raising to the elapsed time makes the decay independent of the frame rate: 1000 falls to
        // 135 in a second, in however many steps.
        velocity[axis] *= std::pow(kFriction, seconds);
    } else {
        // At 60 frames a second about 0.79 of the overshoot remains after each frame. Without
        // elastic nothing is kept, so the content lands on the end and stops.
        const float kept = elastic ? std::exp(-kSpringRate * seconds) : 0;
        velocity[axis] *= kept * kept;
        position = std::abs(position - inside) < 0.5f ? inside : Lerp(inside, position, kept);
    }
    if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
    MoveTo(axis, position);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!dragging_) {
        for (const int axis : {0, 1}) {
            if (Scrolls(axis)) Coast(axis, seconds);
        }
    } else if (inertia && seconds > 0) {
        const Vec2 speed = (content_->AnchoredPosition() - lastPosition_) / seconds;
        // Blends in the newest speed, a quarter of it at 60 frames a second, so one uneven frame
        // does not decide the throw. Without inertia the velocity stays at the zero set by
        // OnBeginDrag.
        velocity = Lerp(velocity, speed, std::min(seconds * 15, 1.f));
    }
    const Vec2 position = content_->AnchoredPosition();
    if (std::exchange(lastPosition_, position) != position) scrolled.Emit(NormalizedPosition());
}

void ScrollView::OnDisable() {
    // Later drag events are ignored until a new drag begins.
    dragging_ = false;
    velocity = {};
}

}  // namespace vorak
