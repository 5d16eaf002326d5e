/*
 * Edits one line of UTF-8 text for whichever field the shared focused_ points to. Each field
 * listens to the same input signals and ignores them while it is not focused. Changes to the text
 * go through Replace, which cleans and limits the input, moves the caret, redraws and then emits.
 * Text still being composed stays outside text_ and is only shown at the caret, until typing
 * replaces it or Blur settles it.
 */
#include "engine/widgets/InputField.h"

#include "engine/core/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Text.h"

namespace vorak {
namespace {

constexpr double kBlinkSeconds = 1;

// A pasted line break or tab parts two words as a blank does; other control characters are dropped.
std::string OneLine(std::string_view text) {
    std::string line;
    for (const char byte : Utf8::Mend(text)) {
        const bool isBreak = byte == '\n' || byte == '\r' || byte == '\t';
        // Adds no blank after another one, so "a\r\nb" becomes "a b".
        if (isBreak && (line.empty() || line.back() != ' ')) line += ' ';
        // Without the cast, bytes of multi-byte characters would be negative where char is signed,
        // and would be dropped.
        if (static_cast<unsigned char>(byte) >= ' ' && byte != 0x7F) line += byte;
    }
    return line;
}

}  // namespace

VORAK_COMPONENT(InputField);

void InputField::Configure(const Attributes& attributes) {
    characterLimit = attributes.GetInt("characterLimit", characterLimit);
}

void InputField::Awake() {
    label_ = Bind<Text>("Text");
    placeholder_ = GetNode()->Find("Placeholder");
    Listen(Input::keyPressed, [this](Key key) {
        if (!IsFocused()) return;
        // As a phone's back key first puts the keyboard away, it leaves the screen where it is.
        if (key == Key::Back) Input::TakeKey(key);
        // While an input method composes, the keys are its own.
        if (composition_.empty()) OnKey(key);
    });
    Listen(Input::textTyped, [this](const std::string& typed) {
        if (IsFocused()) Replace(caret_, caret_, typed);
    });
    Listen(Input::textComposed, [this](const std::string& composed) {
        if (!IsFocused()) return;
        composition_ = OneLine(composed);
        Show();
    });
    Show();
}

void InputField::SetText(std::string_view text) {
    Replace(0, text_.size(), text);
}

void InputField::Focus() {
    // The other field must blur while it still holds the focus, since Blur does nothing otherwise
    // and its composition would not be settled.
    if (focused_ && !IsFocused()) focused_->Blur();
    focused_ = this;
    Show();
}

void InputField::Blur() {
    if (!IsFocused()) return;
    // Cleared before Replace emits, so listeners already see the field without focus.
    focused_ = nullptr;
    // What was being composed is kept, as the player saw it.
    Replace(caret_, caret_, std::string(composition_));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // While composing, the label also contains the composition, so its positions do not match
    // those in text_.
    if (composition_.empty()) caret_ = label_->PositionAt(label_->GetNode()->FromCanvas(event.position).x);
    Focus();
}

void InputField::Update() {
    if (!IsFocused()) return;
    if (Input::PointerWentDown() && !GetNode()->CanvasRect().Contains(Input::PointerPosition())) return Blur();
    if (std::fmod(Time::RealNow() - shownAt_, kBlinkSeconds) < kBlinkSeconds / 2) {
        label_->SetCaret(caret_ + composition_.size());
    } else {
        label_->SetCaret(std::nullopt);
    }
}

void InputField::OnKey(Key key) {
    switch (key) {
        case Key::Backspace: return Replace(Utf8::Previous(text_, caret_), caret_, "");
        case Key::Delete: return Replace(caret_, Utf8::Next(text_, caret_), "");
        case Key::Back: return Blur();
        // A copy, so that a listener can change the field's text without changing the string it
        // was handed.
        case Key::Enter: Blur(); return submitted.Emit(std::string(text_));
        case Key::Left: caret_ = Utf8::Previous(text_, caret_); break;
        case Key::Right: caret_ = Utf8::Next(text_, caret_); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
    }
    Show();
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view typed) {
    std::string inserted = OneLine(typed);
    const std::string before = text_;
    text_.erase(from, to - from);
    if (characterLimit > 0) {
        std::size_t end = 0;
        // Counts what is left after the erasure, so replaced characters free their places. With a
        // limit of 5 and 3 characters left, "xyz" is cut to "xy"; a text already at the limit
        // takes nothing. Next stops at the end, so shorter input stays whole.
        for (auto length = Utf8::Length(text_); std::cmp_less(length, characterLimit); ++length) {
            end = Utf8::Next(inserted, end);
        }
        inserted.resize(end);
    }
    text_.insert(from, inserted);
    caret_ = from + inserted.size();
    composition_.clear();
    Show();
    if (text_ != before) changed.Emit(std::string(text_));
}

void InputField::Show() {
    // SetText may come before Awake has bound the label; the text is then kept, and Awake shows
    // it.
    if (!label_) return;
    shownAt_ = Time::RealNow();
    label_->SetLiteral(std::string(text_).insert(caret_, composition_));
    label_->SetUnderline(caret_, caret_ + composition_.size());
    // Update brings the caret back while the field is focused; otherwise it stays hidden.
    label_->SetCaret(std::nullopt);
    if (placeholder_) placeholder_->SetActive(text_.empty() && composition_.empty());
}

}  // namespace vorak
