// Components that report a press as such, where a Button reports only a tap.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace vorak {

class UIPointer : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Del_Void del_Press;
    Del_Void del_Release;
};

// Fires once for a press that is held. Sliding off cancels, and sliding back counts afresh. Attribute:
// durationThreshold (seconds).
class LongPressEventTrigger : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    float durationThreshold = 1;
    Signal<> onLongPress;

protected:
    void Configure(const Attributes& attributes) override;
    void Update() override;
    void OnDisable() override { isPointerDown = hasSlidOff_ = false; }

private:
    void Arm();

    bool isPointerDown = false;
    bool longPressTriggered = false;
    bool hasSlidOff_ = false;
    double timePressStarted = 0;
};

}  // namespace vorak
