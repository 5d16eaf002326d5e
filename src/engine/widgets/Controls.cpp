/*
 * Three controls with one pattern: the setter returns early when the value stays the same,
 * otherwise stores it, updates the child nodes and emits last, so that listeners find the control
 * up to date. What the player picks goes through the same setters. SetOnSilently and SetOptions
 * change the value without a signal.
 */
#include "engine/widgets/Controls.h"

#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace vorak {

VORAK_COMPONENT(Toggle);
VORAK_COMPONENT(Slider);
VORAK_COMPONENT(Dropdown);

void Toggle::Configure(const Attributes& attributes) {
    isOn_ = attributes.GetBool("isOn", isOn_);
}

void Toggle::SetOn(bool isOn) {
    if (isOn == isOn_) return;
    SetOnSilently(isOn);
    changed.Emit(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
    isOn_ = isOn;
    Bind("On")->SetActive(isOn);
    if (Node* off = GetNode()->Find("Off")) off->SetActive(!isOn);
}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    if (value == value_) return;
    value_ = value;
    Show();
    changed.Emit(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetNode()->LocalRect();
    // A track from -100 to 100 with the pointer at 50 gives 150 / 200 = 0.75. SetValue clamps a
    // pointer beyond the ends; an empty track would divide by zero.
    if (!track.IsEmpty()) SetValue((GetNode()->FromCanvas(event.position).x - track.min.x) / track.Size().x);
}

void Slider::Show() {
    if (Node* fill = GetNode()->Find("Fill")) fill->As<Image>()->SetFillAmount(value_);
    if (Node* handle = GetNode()->Find("Handle")) handle->SetAnchors({value_, 0.5f}, {value_, 0.5f});
}

void Dropdown::Configure(const Attributes& attributes) {
    itemTemplate_ = attributes.GetString("item");
}

void Dropdown::Awake() {
    list_ = Bind("List");
    list_->SetActive(false);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    Node* items = list_->Require("Items");
    for (Node* old : items->Children()) {
        old->SetActive(false);
        old->Destroy();
    }
    for (int index = 0; const std::string& option : options_) {
        Node* item = Templates::Instantiate(itemTemplate_, items);
        item->Require<Text>("Label")->SetText(option);
        // The handler keeps its own copy of the index, and the increment in the capture is what
        // advances the loop.
        item->As<Button>()->SetOnClick([this, chosen = index++] {
            list_->SetActive(false);
            SetValue(chosen);
        });
    }
    value_ = 0;
    ShowChoice();
}

void Dropdown::SetValue(int value) {
    // Without options the upper bound is -1, which the outer max lifts to 0; with three options, 7
    // becomes 2.
    value = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
    if (value == value_) return;
    value_ = value;
    ShowChoice();
    changed.Emit(value);
}

void Dropdown::Update() {
    if (!list_->IsActive() || !Input::PointerWentDown()) return;
    const Vec2 pointer = Input::PointerPosition();
    // A press on the dropdown itself is left to OnPointerClick. If the list closed here, that
    // click would open it again.
    if (!list_->CanvasRect().Contains(pointer) && !GetNode()->CanvasRect().Contains(pointer)) list_->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    list_->SetActive(!list_->IsActive());
}

void Dropdown::ShowChoice() {
    Bind<Text>("Label")->SetText(options_.empty() ? "" : options_.at(static_cast<std::size_t>(value_)));
}

}  // namespace vorak
