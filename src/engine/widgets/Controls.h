// The small controls that hold a value. Each announces changes, whether the player or the code made them.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace vorak {

// Shows its child "On" while it is on and its child "Off", if it has one, while it is not. Attribute: isOn.
class Toggle : public Component, public PressHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    void OnPointerClick(const PointerEvent& /*event*/) override { SetOn(!isOn_); }

    Signal<bool> changed;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override { SetOnSilently(isOn_); }

private:
    bool isOn_ = false;
};

// A value from 0 to 1 along the node's width. It fills its Image "Fill" and moves its child "Handle", if it has them.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    float Value() const { return value_; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> changed;

protected:
    void Awake() override { Show(); }

private:
    void Show();

    float value_ = 0;
};

// One choice out of several. It shows the choice in its Text "Label"; a tap opens its child "List", whose descendant
// "Items" gets one Button with a Text "Label" per option, and a press anywhere else closes it. Attribute: item (the
// template of such a button).
class Dropdown : public Component, public PressHandler {
public:
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }
    int Value() const { return value_; }
    void SetValue(int value);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<int> changed;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void Update() override;

private:
    void ShowChoice();

    std::string itemTemplate_;
    std::vector<std::string> options_;
    Node* list_ = nullptr;
    int value_ = 0;
};

}  // namespace vorak
