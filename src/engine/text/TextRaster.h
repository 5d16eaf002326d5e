// The pixels of a TextBlock: one shape for its outline and one for each colour, so that tinting and fading are free.
// It follows the size at which the text is seen, but lets an animation stretch it for a while.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/text/LabelAtlas.h"

namespace vorak {

class TextBlock;

class TextRaster {
public:
    explicit TextRaster(const TextBlock& block) : block_(block) {}

    // With the block's upper left corner at `corner`.
    void Draw(Painter& painter, Vec2 corner, const Paint& paint, Color outlineColor);

private:
    struct Mask;
    struct Layer {
        bool isOutline = false;
        std::optional<Color> color;
        // From the block's upper left corner, y up.
        Rect area;
        LabelAtlas::Slot slot;
    };

    void Refresh(float seenScale);
    void Rasterise(float scale);
    // The glyphs of that colour; none when they leave no ink.
    std::optional<Mask> Fill(const std::optional<Color>& color) const;
    void AddLayer(Layer layer, const Mask& mask);

    const TextBlock& block_;
    std::vector<Layer> layers_;
    // Pixels per unit: what was asked for, what the atlas had room for, and what the last frame showed.
    float askedScale_ = 0;
    float scale_ = 0;
    float seenScale_ = 0;
};

}  // namespace vorak
