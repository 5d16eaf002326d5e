// The single touch, the keys and typed text. The window (or a test) queues events; the engine delivers them at the
// start of the next frame.
//
// The pointer hits the top-most shown node that handles presses or drags or has `blocksPointer` set. A press goes to
// the nearest PressHandlers at or above it, a drag to the nearest DragHandlers that want its direction and lie
// on its layer.
#pragma once

#include <limits>
#include <string>

#include "engine/core/Geometry.h"
#include "platform/Signal.h"

namespace vorak {

class Node;

// Positions are canvas units.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    // Since the previous event.
    Vec2 delta;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Also when an ancestor takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // Released on the node that was pressed, without a drag.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    // The pressed pointer left the node, or came back onto it.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // False leaves a drag that starts in this direction to an ancestor.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    // Notches, positive away from the user. False leaves them to an ancestor.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

class Input {
public:
    // How far a press moves before it is a drag.
    static constexpr float kDragThreshold = 12;

    static void QueuePointerDown(Vec2 position);
    static void QueuePointerMove(Vec2 position);
    static void QueuePointerUp(Vec2 position);
    static void QueueWheel(Vec2 position, float notches);
    static void QueueKey(Key key);
    // Typed or pasted UTF-8, and what an input method is still composing.
    static void QueueText(std::string text);
    static void QueueComposition(std::string text);

    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    // True during the frame in which it happened.
    static bool PointerWentDown();
    static bool KeyWentDown(Key key);
    // For a listener of `keyPressed` that has used the key up: KeyWentDown no longer sees it this frame.
    static void TakeKey(Key key);

    // The node that a press at this canvas point would hit, or null. With `belowOrder`, as if the canvases of that
    // order and above were not there.
    static Node* HitTest(Vec2 position, int belowOrder = std::numeric_limits<int>::max());

    static inline Signal<Key> keyPressed;
    static inline Signal<const std::string&> textTyped;
    static inline Signal<const std::string&> textComposed;

private:
    friend class Engine;

    static void Deliver();
    static void Reset();
};

}  // namespace vorak
