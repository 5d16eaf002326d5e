/*
 * Collects input as queued closures and runs them in order when Deliver is called, turning pointer
 * positions into calls on node handlers. A press is hit-tested once; later moves and the release
 * go to the nodes chosen then, not to whatever lies beneath the pointer. All of it shares one
 * State, which handlers can read through Input while they run. Presses climb from the hit node to
 * a press target, and a long enough move looks for a drag target in the same way.
 */
#include "engine/input/Input.h"

#include <ranges>

#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace vorak {
namespace {

struct State {
    std::vector<std::function<void()>> queue;
    PointerEvent pointer;
    bool held = false;
    bool wentDown = false;
    std::vector<Key> keys;

    // Kept apart from `pressed` because a drag is searched for from the node that was hit, which
    // may lie below the press target or have none.
    Ref<Node> hit;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isOverPressed = false;
    bool passedThreshold = false;
};
State state;

template <class Handler>
std::vector<Handler*> HandlersOf(const Node* node) {
    std::vector<Handler*> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        // A component that is not live counts as no handler, both for delivery and for deciding
        // whether a node can be hit.
        auto* handler = component->IsLive() ? dynamic_cast<Handler*>(component.get()) : nullptr;
        if (handler) handlers.push_back(handler);
    }
    return handlers;
}

template <class Handler>
void Send(const Node* node, void (Handler::*callback)(const PointerEvent&)) {
    // A null node has no handlers, so callers pass an empty target without checking. Each handler
    // gets a guard of its own.
    for (Handler* handler : HandlersOf<Handler>(node)) {
        Log::Guard(node->Name(), [&] { (handler->*callback)(state.pointer); });
    }
}

bool Covers(const Node& node, Vec2 position) {
    // Tests the point in the node's own space, so a turned or scaled node is hit by its true
    // shape. Without an inverse it covers nothing.
    const auto inverse = node.ToCanvas().Inverse();
    return inverse && node.LocalRect().Contains(inverse->Apply(position));
}

bool LetsPointerThrough(const Node& node) {
    return node.traits.fade && !node.traits.fade->interactive;
}

// Searches depth first, last child first, and considers the node itself only after its children. A
// child outside its parent's rectangle can still be hit unless the parent is a mask.
Node* HitWithin(Node& node, Vec2 position) {
    const bool covers = Covers(node, position);
    if (node.traits.mask && !covers) return nullptr;
    for (Node* child : std::views::reverse(node.Children())) {
        // Nested canvases are layers of their own, which HitTest visits separately.
        if (!child->IsActive() || child->traits.canvas || LetsPointerThrough(*child)) continue;
        if (Node* hit = HitWithin(*child, position)) return hit;
    }
    const bool takesPointer = covers && (node.blocksPointer || !HandlersOf<PressHandler>(&node).empty() ||
                                         !HandlersOf<DragHandler>(&node).empty());
    return takesPointer ? &node : nullptr;
}

Node* PressTarget(Node* node) {
    for (; node; node = node->Parent()) {
        if (!HandlersOf<PressHandler>(node).empty()) return node;
        // Checked after the handlers, so a blocking node can take a press itself but keeps it from
        // its ancestors.
        if (node->blocksPointer) break;
    }
    return nullptr;
}

Node* DragTarget(Node* node, Vec2 direction) {
    const auto wants = [direction](const DragHandler* handler) { return handler->WantsDrag(direction); };
    for (; node; node = node->Parent()) {
        const auto handlers = HandlersOf<DragHandler>(node);
        // One unwilling handler passes the whole node over. Unlike a press, a drag also climbs
        // past nodes that block the pointer, up to the canvas.
        if (!handlers.empty() && std::ranges::all_of(handlers, wants)) return node;
        if (node->traits.canvas) break;
    }
    return nullptr;
}

void BeginDrag() {
    // Set even when nobody wants the drag, so each press gets one attempt, judged by its first
    // direction. Without a taker the press goes on and can still become a click.
    state.passedThreshold = true;
    state.dragged = DragTarget(state.hit, state.pointer.position - state.pointer.pressPosition);
    if (!state.dragged) return;
    // When another node takes the drag, the press ends with an up and no click. On the same node
    // it stays pressed, and Release withholds the click.
    if (state.pressed != state.dragged) Send(std::exchange(state.pressed, {}), &PressHandler::OnPointerUp);
    Send(state.dragged, &DragHandler::OnBeginDrag);
}

void Move(Vec2 position) {
    PointerEvent& pointer = state.pointer;
    if (position == pointer.position) return;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    // Without a press only the position and delta are updated; no handler hears of it.
    if (!state.held) return;

    if (state.pressed) {
        const bool wasOver = std::exchange(state.isOverPressed, Covers(*state.pressed, position));
        if (wasOver && !state.isOverPressed) Send(state.pressed, &PressHandler::OnPointerExit);
        if (!wasOver && state.isOverPressed) Send(state.pressed, &PressHandler::OnPointerEnter);
    }
    // The distance must exceed 12 units: a move by (9, 8) is about 12.04 long and starts a drag,
    // one by (12, 0) does not. OnDrag then follows OnBeginDrag within the same event, with the
    // same delta.
    if (!state.passedThreshold && (position - pointer.pressPosition).Length() > Input::kDragThreshold) BeginDrag();
    Send(state.dragged, &DragHandler::OnDrag);
}

void Release(Vec2 position) {
    if (!state.held) return;
    // Brings exit, enter and drag up to date with the final position first; this may even start a
    // drag, which rules out the click.
    Move(position);
    state.held = false;

    Node* pressed = std::exchange(state.pressed, {});
    Node* dragged = std::exchange(state.dragged, {});
    // Decided before any handler runs, since OnPointerUp may change what lies under the pointer.
    // Something that now covers the pressed node prevents the click.
    const bool isClick = pressed && !dragged && PressTarget(Input::HitTest(position)) == pressed;
    Send(pressed, &PressHandler::OnPointerUp);
    if (isClick) Send(pressed, &PressHandler::OnPointerClick);
    Send(dragged, &DragHandler::OnEndDrag);
}

void Press(Vec2 position) {
    // Ends a press that is still held, at its last position, so its handlers get their up or end
    // of drag before the new press begins.
    Release(state.pointer.position);
    state.pointer = {position, position, {}};
    state.held = state.wentDown = state.isOverPressed = true;
    state.passedThreshold = false;
    state.hit = Input::HitTest(position);
    state.pressed = PressTarget(state.hit);
    Send(state.pressed, &PressHandler::OnPointerDown);
}

void Wheel(Vec2 position, float notches) {
    for (const Node* node = Input::HitTest(position); node; node = node->Parent()) {
        for (DragHandler* handler : HandlersOf<DragHandler>(node)) {
            // The first handler to use the notches ends the search; otherwise it climbs as far as
            // the canvas.
            if (handler->OnWheel(notches)) return;
        }
        if (node->traits.canvas) return;
    }
}

}  // namespace

void Input::QueuePointerDown(Vec2 position) {
    state.queue.emplace_back([=] { Press(position); });
}

void Input::QueuePointerMove(Vec2 position) {
    state.queue.emplace_back([=] { Move(position); });
}

void Input::QueuePointerUp(Vec2 position) {
    state.queue.emplace_back([=] { Release(position); });
}

void Input::QueueWheel(Vec2 position, float notches) {
    state.queue.emplace_back([=] { Wheel(position, notches); });
}

void Input::QueueKey(Key key) {
    state.queue.emplace_back([=] {
        // Recorded before the signal, so that a listener can remove it again with TakeKey.
        state.keys.push_back(key);
        keyPressed.Emit(key);
    });
}

void Input::QueueText(std::string text) {
    state.queue.emplace_back([text = std::move(text)] { textTyped.Emit(text); });
}

void Input::QueueComposition(std::string text) {
    state.queue.emplace_back([text = std::move(text)] { textComposed.Emit(text); });
}

Vec2 Input::PointerPosition() {
    return state.pointer.position;
}

bool Input::IsPointerHeld() {
    return state.held;
}

bool Input::PointerWentDown() {
    // Stays true for the frame even if the release was delivered together with the press.
    return state.wentDown;
}

bool Input::KeyWentDown(Key key) {
    return std::ranges::find(state.keys, key) != state.keys.end();
}

void Input::TakeKey(Key key) {
    std::erase(state.keys, key);
}

Node* Input::HitTest(Vec2 position, int belowOrder) {
    const auto layers = Scene::Layers();
    for (Node* layer : std::views::reverse(layers)) {
        // With `belowOrder` 10, canvases of order 10 and above are skipped and 9 is still
        // searched.
        if (layer->traits.canvas && layer->traits.canvas->order >= belowOrder) continue;
        bool isInteractive = true;
        // HitWithin looks only downwards, so a fade above the layer that lets the pointer through
        // has to be found here.
        for (const Node* node = layer; node; node = node->Parent()) isInteractive &= !LetsPointerThrough(*node);
        if (Node* hit = isInteractive ? HitWithin(*layer, position) : nullptr) return hit;
    }
    return nullptr;
}

void Input::Deliver() {
    // Cleared before the new events run, which limits both records to one frame.
    state.wentDown = false;
    state.keys.clear();
    // The queue is emptied before the first event runs, so whatever a handler queues waits for the
    // next call.
    for (const auto& event : std::exchange(state.queue, {})) Log::Guard("an input event", event);
}

void Input::Reset() {
    // Drops queued events and a held press without telling their handlers; listeners of the
    // signals stay connected.
    state = {};
}

}  // namespace vorak
