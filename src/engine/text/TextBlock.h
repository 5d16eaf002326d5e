// A text that is shaped, broken into lines and shrunk to fit a box. It does not depend on the window's size.
// Positions are canvas units from the block's upper left corner, y down.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

using PangoLayout = struct _PangoLayout;
using PangoGlyphItem = struct _PangoGlyphItem;

namespace vorak {

class TextBlock {
public:
    // Every text is shaped at this one size and then scaled, so a weight needs one font only.
    static constexpr float kShapingSize = 100;

    struct Run {
        PangoGlyphItem* glyphs = nullptr;
        // On the baseline.
        Vec2 origin;
        std::optional<Color> color;
    };
    struct Icon {
        const Sprite* sprite = nullptr;
        Rect area;
    };

    // A side of `box` may be infinite.
    TextBlock(std::string_view tagged, const TextStyle& style, Vec2 box);

    Vec2 Size() const { return size_; }
    // After shrinking.
    float FontSize() const { return fontSize_; }
    float Outline() const { return style_.outline * fontSize_ / style_.fontSize; }
    bool Overflows() const { return overflows_; }
    // A character that no font has, or a sprite that no atlas has.
    bool LacksGlyph() const;
    const std::vector<Run>& Runs() const { return runs_; }
    const std::vector<Icon>& Icons() const { return icons_; }

    // For one line of text. Positions in the text are bytes, without the tags.
    float CaretX(std::size_t byte) const;
    std::size_t ByteAt(float x) const;
    // From the top of the box down to the letters' baseline.
    float Baseline() const;

    // How many were ever made.
    static inline std::size_t count = 0;

private:
    void Shape();
    // Lays it out at that size; false when it does not fit.
    bool Arrange(float fontSize, Vec2 box);
    void PlaceRun(PangoGlyphItem& run, Vec2 origin);
    float UnitsPerPangoUnit() const;

    RichText rich_;
    TextStyle style_;
    std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
    std::vector<Run> runs_;
    std::vector<Icon> icons_;
    Vec2 size_;
    float fontSize_ = 0;
    bool overflows_ = false;
    bool lacksSprite_ = false;
};

}  // namespace vorak
