#include "engine/text/TextRaster.h"

#include <pango/pangocairo.h>

#include "engine/core/Screen.h"
#include "engine/text/TextBlock.h"

namespace vorak {
namespace {

constexpr float kSameScale = 0.002f;
constexpr float kMostStretch = 1.4f;
// Clear pixels around a shape.
constexpr int kMargin = 2;

bool IsSame(float a, float b) {
    return std::abs(a - b) <= kSameScale * a;
}

Rect InkOf(const TextBlock::Run& run, float unitsPerPangoUnit) {
    PangoRectangle ink;
    pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &ink, nullptr);
    const auto place = [&](int x, int y) {
        return run.origin + Vec2{static_cast<float>(x), static_cast<float>(y)} * unitsPerPangoUnit;
    };
    return {place(ink.x, ink.y), place(ink.x + ink.width, ink.y + ink.height)};
}

}  // namespace

void TextRaster::Draw(Painter& painter, Vec2 corner, const Paint& paint, Color outlineColor) {
    const Transform& toPixels = painter.ToPixels();
    Refresh(std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length()));

    // Upright text is sharp when its pixels meet the window's.
    if (IsSame(scale_, toPixels.xAxis.x) && IsSame(scale_, -toPixels.yAxis.y)) {
        const Vec2 pixel = toPixels.Apply(corner);
        corner += Vec2{std::round(pixel.x) - pixel.x, pixel.y - std::round(pixel.y)} / scale_;
    }
    const auto paintOf = [&paint](Color color) {
        return Paint{color.WithAlpha(color.a * paint.color.a), paint.blend, paint.grey};
    };
    for (const Layer& layer : layers_) {
        const std::optional<Color> color = layer.isOutline ? outlineColor : layer.color;
        painter.Fill(layer.slot.Use(), {corner + layer.area.min, corner + layer.area.max}, layer.slot.uv,
                     color ? paintOf(*color) : paint);
    }
    for (const auto& [sprite, area] : block_.Icons()) {
        painter.Fill(sprite->texture, {corner + Vec2{area.min.x, -area.max.y}, corner + Vec2{area.max.x, -area.min.y}},
                     sprite->uv, paintOf(Color::White()));
    }
}

void TextRaster::Refresh(float seenScale) {
    const bool isSettled = std::exchange(seenScale_, seenScale) == seenScale;
    const bool isWhole = std::ranges::all_of(layers_, [](const Layer& layer) { return layer.slot.Use() != nullptr; });
    if (isSettled && !IsSame(askedScale_, seenScale)) {
        Rasterise(seenScale);
    } else if (!isWhole || seenScale > askedScale_ * kMostStretch) {
        // What is small now is most likely growing to its natural size.
        Rasterise(isSettled ? seenScale : std::max(seenScale, Screen::PixelsPerUnit()));
    }
}

void TextRaster::Rasterise(float scale) {
    const float longest = std::max(block_.Size().x, block_.Size().y) + 4 * block_.FontSize();
    askedScale_ = scale;
    scale_ = std::min(scale, LabelAtlas::kLargestSide / longest);
    layers_.clear();
    if (block_.Outline() > 0) AddLayer({.isOutline = true});
    std::vector<std::optional<Color>> done;
    for (const TextBlock::Run& run : block_.Runs()) {
        if (std::ranges::find(done, run.color) == done.end()) AddLayer({.color = done.emplace_back(run.color)});
    }
}

void TextRaster::AddLayer(Layer layer) {
    const float shrink = block_.FontSize() / TextBlock::kShapingSize;
    std::vector<const TextBlock::Run*> runs;
    Rect ink{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const TextBlock::Run& run : block_.Runs()) {
        if (!layer.isOutline && run.color != layer.color) continue;
        const Rect own = InkOf(run, shrink / PANGO_SCALE);
        if (own.IsEmpty()) continue;
        runs.push_back(&run);
        ink = ink.Union(own);
    }
    if (runs.empty()) return;

    const float margin = (layer.isOutline ? block_.Outline() * scale_ : 0) + kMargin;
    const Vec2 from{std::floor(ink.min.x * scale_ - margin), std::floor(ink.min.y * scale_ - margin)};
    const Vec2 to{std::ceil(ink.max.x * scale_ + margin), std::ceil(ink.max.y * scale_ + margin)};
    const int width = static_cast<int>(to.x - from.x), height = static_cast<int>(to.y - from.y);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;

    // As paths, since cairo would move each glyph to a whole pixel and space small text unevenly.
    cairo_t* cairo = cairo_create(surface.get());
    cairo_translate(cairo, -from.x, -from.y);
    cairo_scale(cairo, scale_ * shrink, scale_ * shrink);
    for (const TextBlock::Run* run : runs) {
        cairo_move_to(cairo, run->origin.x / shrink, run->origin.y / shrink);
        pango_cairo_glyph_string_path(cairo, run->glyphs->item->analysis.font, run->glyphs->glyphs);
    }
    cairo_fill_preserve(cairo);
    if (layer.isOutline) {
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cairo, 2 * block_.Outline() / shrink);
        cairo_stroke(cairo);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(surface.get());

    layer.area = {Vec2{from.x, -to.y} / scale_, Vec2{to.x, -from.y} / scale_};
    layer.slot = LabelAtlas::Store(width, height, cairo_image_surface_get_data(surface.get()),
                                   cairo_image_surface_get_stride(surface.get()));
    layer.slot.Use();
    layers_.push_back(std::move(layer));
}

}  // namespace vorak
