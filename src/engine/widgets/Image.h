// A picture over the node's rectangle, nine-sliced when the sprite has a border.
//
// Attributes: sprite (without one the image is empty, or plain colour with solid="true"), fit="stretch|contain|cover",
// fill="none|left|right|bottom|top|radial" (the side it fills from), amount. A node without a size takes the sprite's.
#pragma once

#include "engine/render/Graphic.h"

namespace vorak {

class Image : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    enum class Fill { None, Left, Right, Bottom, Top, Radial };

    const Sprite* GetSprite() const { return sprite_; }
    // Null leaves the picture empty.
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    // By the name that Sprites::Require takes.
    void SetSprite(std::string_view name) { sprite_ = Sprites::Require(name); }
    void SetNativeSize();

    float FillAmount() const { return amount_; }
    void SetFillAmount(float amount) { amount_ = std::clamp(amount, 0.f, 1.f); }

    void Draw(Painter& painter) override;

    Fit fit = Fit::Stretch;
    Fill fill = Fill::None;

protected:
    void Configure(const Attributes& attributes) override;

private:
    Rect Filled(const Rect& area) const;

    const Sprite* sprite_ = nullptr;
    float amount_ = 1;
    bool solid_ = false;
};

}  // namespace vorak
