// A label. Its text may hold <color=#rrggbb>, <size=N>, <size=N%> and <sprite name=NAME> tags. Nothing is laid out
// until it is drawn or measured, and not again while it stays the same.
//
// Attributes: text ("@KEY" is translated), fontSize, minFontSize (it shrinks to fit its box, down to this or else to
// 60%), weight="regular|bold|black", align="left|center|right", valign="top|middle|bottom", wrap, outline (width),
// outlineColor, lineSpacing (a factor), fit="none|width|height|both" (the node takes the text's size; "height" wraps),
// maxWidth (for fit). A side of length 0 sets no limit.
#pragma once

#include <string>

#include "engine/render/Graphic.h"
#include "engine/text/TextStyle.h"

namespace vorak {

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // For text from outside, such as a player's name: tags in it are shown, not obeyed.
    void SetLiteral(std::string_view text) { SetText(Escape(text)); }
    // Makes outside text safe to put inside a tagged text.
    static std::string Escape(std::string_view text);
    // What a reader sees, without tags.
    std::string PlainText() const;

    float FontSize() const { return style_.fontSize; }
    void SetFontSize(float size);
    // After shrinking.
    float ShownFontSize();
    // Too large for its box even at its smallest.
    bool Overflows();
    // It holds a character that no font has, or a sprite that no atlas has.
    bool LacksGlyph();

    // For editing one line. Positions are bytes of the plain text; `x` is in the node's units.
    void SetCaret(std::optional<std::size_t> position) { caret_ = position; }
    // Underlines the bytes from `from` to `to`, as an input method marks what it has not settled yet.
    void SetUnderline(std::size_t from, std::size_t to) { underline_ = {from, to}; }
    std::size_t PositionAt(float x);

    void Draw(Painter& painter) override;

    // Of every label.
    static inline TextStyle::Language language = TextStyle::Language::Western;

protected:
    void Configure(const Attributes& attributes) override;
    void BeforeArrange() override;

private:
    enum class VerticalAlign { Top, Middle, Bottom };
    enum class Fit { None, Width, Height, Both };
    struct Laid;

    bool Fits(int axis) const;
    Vec2 Box() const;
    Laid& LayOut();
    Vec2 UpperLeft();

    std::string text_;
    TextStyle style_;
    Color outlineColor_ = Color::Rgb(0x1a1226);
    VerticalAlign verticalAlign_ = VerticalAlign::Middle;
    Fit fit_ = Fit::None;
    float maxWidth_ = 0;
    std::optional<std::size_t> caret_;
    std::pair<std::size_t, std::size_t> underline_;
    std::unique_ptr<Laid> laid_;
};

}  // namespace vorak
