#include "engine/render/ScenePainter.h"

#include "engine/core/Screen.h"
#include "engine/render/Graphic.h"
#include "engine/render/SharedPages.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelAtlas.h"
#include "engine/widgets/Button.h"
#include "platform/Log.h"

namespace vorak {
namespace {

constexpr Color kPressedTint{0.85f, 0.85f, 0.85f};
constexpr float kInvisible = 0.5f / 255;
// A part of a picture narrower than this, in its pixels, shows no detail that stretching it could lose, as the middle
// of a sliced panel does not.
constexpr float kDetail = 24;

// A convex shape, with room for the corners that clipping adds.
struct Shape {
    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    std::array<Corner, Painter::kMostCorners + 4> corners;
    std::size_t count = 0;
};

// The part where `sign` * (coordinate - `edge`) is not negative. Clipping here leaves the batches whole.
Shape Cut(const Shape& shape, int axis, float edge, float sign) {
    Shape kept;
    for (std::size_t i = 0; i < shape.count; ++i) {
        const Corner& from = shape.corners[i];
        const Corner& to = shape.corners[(i + 1) % shape.count];
        const float here = (from.position[axis] - edge) * sign, there = (to.position[axis] - edge) * sign;
        if (here >= 0) kept.Add(from);
        if (here * there < 0) {
            const float share = here / (here - there);
            kept.Add({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
        }
    }
    return kept;
}

// The group's tint with its fade as the alpha.
Color TintOf(const Node& node) {
    const FadeGroup* fade = node.traits.fade;
    if (!fade || !fade->IsEnabled()) return {};
    return {fade->tint.r, fade->tint.g, fade->tint.b, std::clamp(fade->alpha, 0.f, 1.f)};
}

// How large the picture is seen: window pixels per picture pixel along the shape's first two sides. A rasteriser may
// measure a slanted side along the window's axes, which makes it up to 1.4 times as dense, so what it samples is told
// with that allowed for, and for sides of any length.
void TellSize(Texture& texture, std::span<const Corner> picture, std::span<const Corner> window) {
    const Vec2 size = texture.Size();
    for (std::size_t i = 0; i + 1 < std::min<std::size_t>(picture.size(), 3); ++i) {
        const float pixels = ((picture[i + 1].uv - picture[i].uv) * size).Length();
        if (pixels <= 0) continue;
        const Vec2 side = window[i + 1].position - window[i].position;
        const float along = side.Length() / pixels;
        if (pixels >= kDetail) texture.Seen(along);
        const float axes = std::abs(side.x) + std::abs(side.y);
        texture.Sampled(axes > 0 ? along * side.Length() / axes : 0);
    }
}

// Whether the convex shape, in window pixels, holds the whole window.
bool CoversWindow(std::span<const Corner> shape, Vec2 window) {
    constexpr float kSlack = 0.01f;
    const std::array<Vec2, 4> corners{Vec2{0, 0}, Vec2{window.x, 0}, window, Vec2{0, window.y}};
    float turn = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 from = shape[i].position, side = shape[(i + 1) % shape.size()].position - from;
        for (const Vec2 corner : corners) {
            const Vec2 to = corner - from;
            const float cross = side.x * to.y - side.y * to.x;
            // Every corner lies on the same side of every edge as the shape's inside, whichever way it turns.
            if (std::abs(cross) <= kSlack * side.Length()) continue;
            if (turn == 0) turn = cross;
            if (cross * turn < 0) return false;
        }
    }
    return shape.size() >= 3 && turn != 0;
}

Color Desaturated(Color color) {
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {light, light, light, color.a};
}

}  // namespace

const DrawList& ScenePainter::PaintScene() {
    LabelAtlas::BeginFrame();
    SharedPages::BeginFrame();
    PaintLayers();
    // Pictures that were drawn from their own textures have just been laid on a shared page.
    if (SharedPages::Settle()) PaintLayers();
    return list_;
}

void ScenePainter::PaintLayers() {
    list_.Reset(Screen::PixelSize());
    covers_ = false;
    for (const Node* layer : Scene::Layers()) PaintLayer(*layer);
}

void ScenePainter::PaintLayer(const Node& layer) {
    const float scale = Screen::PixelsPerUnit();
    Inherited inherited{.canvasToPixels = {{scale, 0}, {0, -scale}, Screen::CanvasToPixel({})}};
    inherited.clip = inherited.canvasToPixels.Apply(Screen::Bounds());
    // The canvas is rounded to whole units, which must not show as a hairline bar.
    if (const Vec2 bars = Screen::PixelSize() - inherited.clip.Size(); std::max(bars.x, bars.y) < scale) {
        inherited.clip = {{}, Screen::PixelSize()};
    }
    Vec2 offset;
    for (const Node* node = &layer; node; node = node->Parent()) {
        if (node != &layer) inherited.tint = inherited.tint * TintOf(*node);
        if (node->traits.canvas && offset == Vec2{}) offset = node->traits.canvas->ViewOffset();
    }
    inherited.canvasToPixels.origin = Screen::CanvasToPixel(offset);
    PaintNode(layer, inherited);
}

void ScenePainter::PaintNode(const Node& node, const Inherited& inherited) {
    const Button* button = node.traits.button;
    if (!node.traits.fade && !button) return PaintContent(node, inherited);

    Inherited own = inherited;
    own.tint = own.tint * TintOf(node);
    if (own.tint.a < kInvisible) return;
    if (button && button->IsEnabled()) {
        own.grey |= button->IsGrey();
        if (const float scale = button->PressScale(); scale != 1) {
            const Vec2 middle = node.CanvasRect().Center();
            own.canvasToPixels = own.canvasToPixels * Transform{{scale, 0}, {0, scale}, middle * (1 - scale)};
            if (!button->StateSprite()) own.tint = own.tint * kPressedTint;
        }
    }
    PaintContent(node, own);
}

void ScenePainter::PaintContent(const Node& node, const Inherited& inherited) {
    if (Graphic* graphic = node.traits.graphic; graphic && graphic->IsEnabled()) {
        toPixels_ = inherited.canvasToPixels * node.ToCanvas();
        clip_ = inherited.clip;
        tint_ = inherited.tint;
        grey_ = inherited.grey;
        Log::Guard(node.Name(), [&] { graphic->Draw(*this); });
    }
    if (node.Children().empty()) return;

    Inherited inner = inherited;
    if (node.traits.mask && node.traits.mask->IsEnabled()) {
        inner.clip = inner.clip.Intersection(inner.canvasToPixels.Apply(node.CanvasRect()));
        if (inner.clip.IsEmpty()) return;
    }
    // By index, since an error while drawing may open a dialog.
    for (std::size_t i = 0; i < node.Children().size(); ++i) {
        const Node& child = *node.Children()[i];
        if (child.IsActive() && !child.traits.canvas) PaintNode(child, inner);
    }
}

// The window pixels that a rectangle may change within its clear edge: those whose centres lie inside it, since the
// ones on its boundary read only clear pixels too.
Rect ScenePainter::Inked(std::span<const Corner> corners, float clearEdge) const {
    Rect own{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Corner& corner : corners) own = own.Union({corner.position, corner.position});
    own = {own.min + Vec2{clearEdge, clearEdge}, own.max - Vec2{clearEdge, clearEdge}};
    if (own.IsEmpty()) return {};
    Rect inked{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vec2 at : {own.min, Vec2{own.max.x, own.min.y}, own.max, Vec2{own.min.x, own.max.y}}) {
        const Vec2 pixel = toPixels_.Apply(at);
        inked = inked.Union({pixel, pixel});
    }
    // Pixel i has its centre at i + 0.5.
    const auto first = [](float at) { return std::floor(at - 0.5f) + 1; };
    const auto end = [](float at) { return std::ceil(at - 0.5f); };
    return {{first(inked.min.x), first(inked.min.y)}, {end(inked.max.x), end(inked.max.y)}};
}

void ScenePainter::Polygon(Texture* texture, std::span<const Corner> corners, const Paint& paint) {
    const Color color = paint.color * tint_;
    if (color.a < kInvisible) return;

    Shape shape;
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Corner& corner : corners) {
        const Vec2 at = toPixels_.Apply(corner.position);
        bounds = bounds.Union({at, at});
        shape.Add({at, corner.uv});
    }
    const Rect seen = bounds.Intersection(clip_);
    if (seen.IsEmpty()) return;
    const Rect covered = paint.clearEdge > 0 ? Inked(corners, paint.clearEdge).Intersection(clip_) : seen;
    const Vec2 window = Screen::PixelSize();
    if (paint.opaque && paint.blend == Blend::Normal && color.a >= 1 && clip_.min.x <= 0 && clip_.min.y <= 0 &&
        clip_.max.x >= window.x && clip_.max.y >= window.y &&
        CoversWindow(std::span(shape.corners).first(shape.count), window)) {
        // Nothing drawn so far would show.
        covers_ |= !list_.Batches().empty();
        list_.Reset(window);
    }
    if (texture && texture->HasColours()) TellSize(*texture, corners, std::span(shape.corners).first(shape.count));
    for (const int axis : {0, 1}) {
        if (bounds.min[axis] < seen.min[axis]) shape = Cut(shape, axis, seen.min[axis], 1);
        if (bounds.max[axis] > seen.max[axis]) shape = Cut(shape, axis, seen.max[axis], -1);
    }

    const bool grey = paint.grey || grey_;
    if (grey && texture && texture->HasColours()) {
        Rect area{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
        for (const Corner& corner : corners) area = area.Union({corner.uv, corner.uv});
        texture->SeenGrey(area);
    } else if (texture && texture->IsShareable()) {
        if (const SharedPages::Place* place = SharedPages::Find(*texture)) {
            for (std::size_t i = 0; i < shape.count; ++i) {
                shape.corners[i].uv = place->offset + shape.corners[i].uv * place->scale;
            }
            texture = place->page;
        }
    }
    list_.Add({texture, paint.blend, grey && texture && texture->HasColours()},
              std::span(shape.corners).first(shape.count), covered, grey ? Desaturated(color) : color);
}

}  // namespace vorak
