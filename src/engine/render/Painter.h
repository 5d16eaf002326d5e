// What a Graphic draws with. Coordinates are the node's own units; the painter knows its place, opacity and clipping.
#pragma once

#include <array>
#include <span>

#include "engine/render/Sprite.h"

namespace vorak {

enum class Blend { Normal, Additive };

struct Paint {
    Color color;
    Blend blend = Blend::Normal;
    bool grey = false;
    // For a rectangle whose pixels are clear this far in from its edges, in the node's units: what lies only there is
    // not hidden by it, so that shapes drawn after it may be drawn before it.
    float clearEdge = 0;
    // The picture has no clear or translucent pixels, so that, unfaded over the whole window, it hides what lies under
    // it.
    bool opaque = false;
};

struct Corner {
    Vec2 position;
    Vec2 uv;
};

class Painter {
public:
    static constexpr std::size_t kMostCorners = 4;

    virtual ~Painter() = default;

    // A triangle or a convex quadrilateral. Without a texture, plain colour.
    virtual void Polygon(Texture* texture, std::span<const Corner> corners, const Paint& paint) = 0;

    // The part `uv` of a texture on four corners: lower left, lower right, upper right, upper left.
    void Quad(Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Paint& paint) {
        const Corner mapped[] = {{corners[0], uv.min},
                                 {corners[1], {uv.max.x, uv.min.y}},
                                 {corners[2], uv.max},
                                 {corners[3], {uv.min.x, uv.max.y}}};
        Polygon(texture, mapped, paint);
    }
    void Fill(Texture* texture, const Rect& area, const Rect& uv, const Paint& paint) {
        Quad(texture, {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, uv, paint);
    }
    // A whole sprite over `area`, moved by `transform`.
    void Draw(const Sprite& sprite, const Rect& area, const Transform& transform, const Paint& paint) {
        Quad(sprite.texture,
             {transform.Apply(area.min), transform.Apply(Vec2{area.max.x, area.min.y}), transform.Apply(area.max),
              transform.Apply(Vec2{area.min.x, area.max.y})},
             sprite.uv, paint);
    }

    // From the node's units to the window's pixels.
    const Transform& ToPixels() const { return toPixels_; }
    // False when nothing of `area` would be seen.
    bool Sees(const Rect& area) const { return !toPixels_.Apply(area).Intersection(clip_).IsEmpty(); }

protected:
    Transform toPixels_;
    // In pixels.
    Rect clip_;
};

}  // namespace vorak
