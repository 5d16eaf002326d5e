/*
 * Passes presses on to delegates, and emits a signal for a press that is held long enough. The
 * event handlers of the timed one only set flags and a start time; Update compares the clock on
 * each frame.
 */
#include "ui/widgets/Pointers.h"

#include "engine/core/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "platform/Log.h"

namespace vorak {

VORAK_COMPONENT(UIPointer);

void UIPointer::OnPointerDown(const PointerEvent& /*event*/) {
    if (del_Press) del_Press();
}

void UIPointer::OnPointerUp(const PointerEvent& /*event*/) {
    if (del_Release) del_Release();
}

VORAK_COMPONENT(LongPressEventTrigger);

void LongPressEventTrigger::Configure(const Attributes& attributes) {
    durationThreshold = attributes.GetFloat("durationThreshold", durationThreshold);
}

void LongPressEventTrigger::Arm() {
    timePressStarted = Time::Now();
    isPointerDown = true;
    longPressTriggered = hasSlidOff_ = false;
}

void LongPressEventTrigger::OnPointerDown(const PointerEvent& /*event*/) {
    Log::Info("OnPointerDown");
    Arm();
}

void LongPressEventTrigger::OnPointerUp(const PointerEvent& /*event*/) {
    Log::Info("OnPointerUp");
    isPointerDown = hasSlidOff_ = false;
}

void LongPressEventTrigger::OnPointerExit(const PointerEvent& /*event*/) {
    Log::Info("OnPointerExit");
    isPointerDown = false;
    hasSlidOff_ = true;
}

void LongPressEventTrigger::Update() {
    // The pointer's return is polled here, and hasSlidOff_ limits this to a press that has left
    // the node. Arm clears it, so the time starts over once per return.
    if (hasSlidOff_ && Input::IsPointerHeld() && GetNode()->CanvasRect().Contains(Input::PointerPosition())) {
        Log::Info("OnPointerEnter");
        Arm();
    }
    // With a threshold of 1, a press at 10.0 fires on the first frame later than 11.0.
    if (!isPointerDown || longPressTriggered || Time::Now() - timePressStarted <= durationThreshold) return;
    Log::Info("LongPress");
    longPressTriggered = true;
    onLongPress.Emit();
}

}  // namespace vorak
