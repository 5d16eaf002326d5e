// What a Graphic draws with. Coordinates are the node's own units; the painter knows its place, opacity and clipping.
#pragma once

#include <array>

#include "engine/render/Sprite.h"

namespace vorak {

enum class Blend { Normal, Additive };

struct Paint {
    Color color;
    Blend blend = Blend::Normal;
    bool grey = false;
};

class Painter {
public:
    virtual ~Painter() = default;

    // The part `uv` of a texture on four corners: lower left, lower right, upper right, upper left. Without a texture,
    // plain colour.
    virtual void Quad(Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Paint& paint) = 0;

    // A whole sprite over `area`, moved by `transform`.
    void Draw(const Sprite& sprite, const Rect& area, const Transform& transform, const Paint& paint) {
        Quad(sprite.texture,
             {transform.Apply(area.min), transform.Apply(Vec2{area.max.x, area.min.y}), transform.Apply(area.max),
              transform.Apply(Vec2{area.min.x, area.max.y})},
             sprite.uv, paint);
    }
};

}  // namespace vorak
