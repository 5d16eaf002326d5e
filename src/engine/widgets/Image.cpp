/*
 * Paints a sprite into the node's rectangle. Draw picks the sprite, fits it to the box and keeps
 * the result as a Mapping from points to texture coordinates, so that cutting the area also cuts
 * the picture instead of squeezing it. A radial fill then becomes a fan of triangles; the other
 * fills shorten the area, which is painted as one quad or, for a sprite with borders, as nine
 * cells. Configure may also give the node its size.
 */
#include "engine/widgets/Image.h"

#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"

namespace vorak {
namespace {

// A sprite stretched over a rectangle.
struct Mapping {
    // With an area from 0 to 200 and uv from 0 to 0.5, the point 50 maps to 0.125. The area must
    // have an extent on both axes, as it divides.
    Vec2 UvAt(Vec2 point) const {
        const Vec2 offset = point - area.min;
        return uv.min + uv.Size() * Vec2{offset.x / area.Size().x, offset.y / area.Size().y};
    }

    Rect area;
    Rect uv;
};

bool IsSliced(const Sprite& sprite) {
    const Insets& border = sprite.border;
    return border.left + border.right + border.top + border.bottom > 0;
}

// For a 200x100 area and a 50x50 sprite the ratios are 4 and 2: Contain takes 2 and gives 100x100,
// Cover takes 4 and gives 200x200. Both are centred, so Cover sticks out of the area until Draw
// crops it.
Rect Fitted(const Rect& area, Vec2 size, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return area;
    const float wide = area.Size().x / size.x, high = area.Size().y / size.y;
    const Vec2 half = size * (fit == Image::Fit::Contain ? std::min(wide, high) : std::max(wide, high)) / 2;
    return {area.Center() - half, area.Center() + half};
}

// Borders that do not fit are squeezed.
void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& area, const Paint& paint) {
    const Vec2 before{sprite.border.left, sprite.border.bottom}, after{sprite.border.right, sprite.border.top};
    Vec2 squeeze{1, 1};
    for (const int axis : {0, 1}) {
        const float borders = before[axis] + after[axis];
        // Borders of 30 and 30 on a side of 40 are scaled by 2/3 to 20 each, which leaves the
        // middle cell empty.
        if (borders > area.Size()[axis]) squeeze[axis] = area.Size()[axis] / borders;
    }
    const Mapping native{{{}, sprite.size}, sprite.uv};
    const Vec2 lines[] = {area.min, area.min + before * squeeze, area.max - after * squeeze, area.max};
    // The texture lines ignore the squeeze, so a squeezed border is drawn smaller, not cut off.
    const Vec2 uvs[] = {sprite.uv.min, native.UvAt(before), native.UvAt(sprite.size - after), sprite.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            if (cell.IsEmpty()) continue;
            painter.Fill(sprite.texture, cell, {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}},
                         paint);
        }
    }
}

// Clockwise from the top, an eighth at a time so that no triangle rounds a corner.
void DrawRadial(Painter& painter, Texture* texture, const Mapping& mapping, float amount, const Paint& paint) {
    constexpr float kEighth = 45;
    const Vec2 middle = mapping.area.Center();
    const auto rim = [&](float degrees) {
        const Vec2 way = Vec2{0, 1}.Rotated(-degrees);
        // Dividing by the larger component pushes the direction out to the edge of a square, which
        // is then stretched to the area. So 45 degrees lands on the corner whatever the
        // proportions.
        const Vec2 point = middle + way / std::max(std::abs(way.x), std::abs(way.y)) * mapping.area.Size() / 2;
        return Corner{point, mapping.UvAt(point)};
    };
    const float end = amount * 360;
    // An amount of 0.3 ends at 108 degrees and gives the wedges 0 to 45, 45 to 90 and 90 to 108.
    // An amount of 0 draws nothing.
    for (float from = 0; from < end; from += kEighth) {
        const Corner corners[] = {{middle, mapping.uv.Center()}, rim(from), rim(std::min(from + kEighth, end))};
        painter.Polygon(texture, corners, paint);
    }
}

}  // namespace

VORAK_COMPONENT(Image);

void Image::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    if (const std::string name = attributes.GetString("sprite"); !name.empty()) {
        sprite_ = Sprites::Find(name);
        if (!sprite_) attributes.Fail(fmt::format("there is no picture \"{}\"", name));
    }
    solid_ = attributes.GetBool("solid", solid_);
    fit = attributes.GetEnum("fit", {"stretch", "contain", "cover"}, fit);
    fill = attributes.GetEnum("fill", {"none", "left", "right", "bottom", "top", "radial"}, fill);
    SetFillAmount(attributes.GetFloat("amount", amount_));
    if (!sprite_) return;

    // A side that is left open follows the other, in the picture's proportions unless it is sliced.
    Node& node = *GetNode();
    const Vec2 given = node.SizeDelta();
    const auto stretches = [&](int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; };
    Vec2 size = given;
    for (const int axis : {0, 1}) {
        if (stretches(axis) || given[axis] != 0) continue;
        const int other = 1 - axis;
        const bool follows = !stretches(other) && given[other] > 0 && !IsSliced(*sprite_);
        // A 100x50 sprite with the width given as 200 gets the height 50 * 200 / 100 = 100. With
        // both sides open it keeps its own size.
        size[axis] = sprite_->size[axis] * (follows ? given[other] / sprite_->size[other] : 1);
    }
    node.SetSizeDelta(size);
}

void Image::SetNativeSize() {
    if (sprite_) GetNode()->SetSize(sprite_->size);
}

void Image::Draw(Painter& painter) {
    static const Sprite kPlain{.size = {1, 1}, .opaque = true};
    const Button* button = GetNode()->traits.button;
    const Sprite* sprite = button && button->StateSprite() ? button->StateSprite() : sprite_;
    // Plain colour steps in only when neither the button nor the image has a sprite.
    if (!sprite && solid_) sprite = &kPlain;
    const Rect box = GetNode()->LocalRect();
    if (!sprite || box.IsEmpty()) return;

    const Mapping mapping{Fitted(box, sprite->size, fit), sprite->uv};
    if (fill == Fill::Radial) return DrawRadial(painter, sprite->texture, mapping, amount_, paint_);
    // The crop comes before the fill, so the amount is a share of what is visible in the box.
    const Rect shown = Filled(mapping.area.Intersection(box));
    if (shown.IsEmpty()) return;
    if (!IsSliced(*sprite)) {
        Paint paint = paint_;
        paint.opaque = sprite->opaque;
        painter.Fill(sprite->texture, shown, {mapping.UvAt(shown.min), mapping.UvAt(shown.max)}, paint);
    } else if (painter.Sees(shown)) {
        // A sliced bar gets shorter and keeps its caps.
        DrawSliced(painter, *sprite, shown, paint_);
    }
}

// At an amount of 0.25, Right keeps 150 to 200 of an area from 0 to 200. None and Radial return
// the area whole.
Rect Image::Filled(const Rect& area) const {
    const Vec2 length = area.Size() * amount_;
    switch (fill) {
        case Fill::Left: return {area.min, {area.min.x + length.x, area.max.y}};
        case Fill::Right: return {{area.max.x - length.x, area.min.y}, area.max};
        case Fill::Bottom: return {area.min, {area.max.x, area.min.y + length.y}};
        case Fill::Top: return {{area.min.x, area.max.y - length.y}, area.max};
        default: return area;
    }
}

}  // namespace vorak
