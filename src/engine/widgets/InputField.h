// One line of text that the player types. A tap gives it the keyboard; Enter, the back key (which goes no further) or
// a tap elsewhere takes it away. It shows the text, literally, in its Text "Text", and its child "Placeholder", if it
// has one, while it is empty.
//
// Attribute: characterLimit (0 for none).
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace vorak {

class Text;

class InputField : public Component, public PressHandler {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    void Focus();
    void Blur();
    bool IsFocused() const { return focused_ == this; }
    // The field that has the keyboard, or null.
    static InputField* Focused() { return focused_; }

    void OnPointerDown(const PointerEvent& event) override;

    int characterLimit = 0;
    // Whether the player or the code changed it.
    Signal<const std::string&> changed;
    // The player pressed Enter.
    Signal<const std::string&> submitted;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override { Blur(); }

private:
    void OnKey(Key key);
    void Replace(std::size_t from, std::size_t to, std::string_view typed);
    void Show();

    static inline Ref<InputField> focused_;

    Text* label_ = nullptr;
    Node* placeholder_ = nullptr;
    std::string text_;
    // What an input method shows at the caret before it is settled.
    std::string composition_;
    // In bytes.
    std::size_t caret_ = 0;
    // The caret blinks from the last change on.
    double shownAt_ = 0;
};

}  // namespace vorak
