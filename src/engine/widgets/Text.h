// A label. Its text may hold <color=#rrggbb>, <size=N>, <size=N%> and <sprite name=NAME> tags.
//
// Attributes: text ("@KEY" is translated), fontSize, minFontSize (it shrinks to fit its box, down to this),
// weight="regular|bold|black", align="left|center|right", valign="top|middle|bottom", wrap, outline (width),
// outlineColor, lineSpacing, fit="none|width|height|both" (the node takes the text's size), maxWidth (for fit).
#pragma once

#include <string>

#include "engine/render/Graphic.h"

namespace vorak {

class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // For text from outside, such as a player's name: tags in it are shown, not obeyed.
    void SetLiteral(std::string_view text) { SetText(Escape(text)); }
    // Makes outside text safe to put inside a tagged text.
    static std::string Escape(std::string_view text);
    // What a reader sees, without tags.
    std::string PlainText() const;

    float FontSize() const;
    void SetFontSize(float size);
    // The room it needs at its full font size, wrapped to the node's width when it wraps.
    Vec2 PreferredSize();

    void Draw(Painter& painter) override;

private:
    std::string text_;
};

}  // namespace vorak
