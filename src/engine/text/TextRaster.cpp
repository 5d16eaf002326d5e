/*
 * Turns the glyph runs of a TextBlock into opacity masks and paints them from the label atlas.
 * Draw first calls Refresh, which decides whether the stored layers still suit the scale on
 * screen. If not, Rasterise has Fill make one mask per colour, merges them into a widened outline
 * where one is wanted, and passes each to AddLayer. Layers are painted in the order they were
 * added, the outline first, so that the letters cover it. Masks are gone after rasterising; the
 * atlas slots carry the pixels from frame to frame.
 */
#include "engine/text/TextRaster.h"

#include <pango/pangocairo.h>

#include "engine/core/Screen.h"
#include "engine/text/Coverage.h"
#include "engine/text/Dilate.h"
#include "engine/text/TextBlock.h"

namespace vorak {
namespace {

// Relative: at scale 2, a difference of up to 0.004 counts as none.
constexpr float kSameScale = 0.002f;
constexpr float kMostStretch = 1.4f;
// Clear pixels around a shape.
constexpr int kMargin = 2;
// How far in from a shape's edges its texture, smoothed between pixels, still reads only those clear pixels.
constexpr float kClearEdge = kMargin - 0.5f;

bool IsSame(float a, float b) {
    return std::abs(a - b) <= kSameScale * a;
}

Rect InkOf(const TextBlock::Run& run, float unitsPerPangoUnit) {
    PangoRectangle ink{};
    pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &ink, nullptr);
    const auto place = [&](int x, int y) {
        return run.origin + Vec2{static_cast<float>(x), static_cast<float>(y)} * unitsPerPangoUnit;
    };
    return {place(ink.x, ink.y), place(ink.x + ink.width, ink.y + ink.height)};
}

}  // namespace

struct TextRaster::Mask {
    // Clear, and in whole pixels.
    Mask(const Rect& ink, float margin)
        : pixels{{std::floor(ink.min.x - margin), std::floor(ink.min.y - margin)},
                 {std::ceil(ink.max.x + margin), std::ceil(ink.max.y + margin)}},
          width(static_cast<int>(pixels.Size().x)),
          height(static_cast<int>(pixels.Size().y)),
          stride(cairo_format_stride_for_width(CAIRO_FORMAT_A8, width)),
          opacity(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)) {}

    // One that lies within this.
    void Add(const Mask& other) {
        // Both rectangles lie on whole pixels, so the offset is whole, and it is not negative as
        // long as `other` lies within.
        const Vec2 offset = other.pixels.min - pixels.min;
        for (std::ptrdiff_t y = 0; y < other.height; ++y) {
            const auto from = other.opacity.begin() + y * other.stride;
            const auto to = opacity.begin() + (y + static_cast<int>(offset.y)) * stride + static_cast<int>(offset.x);
            // The larger opacity wins. A sum could pass 255 where two colours overlap.
            std::transform(from, from + other.width, to, to, std::ranges::max);
        }
    }

    // From the block's upper left corner, y down.
    Rect pixels;
    // Members are initialised in the order declared, and each of these needs those above it. Ink
    // from 3.2 to 9.7 with a margin of 2 covers pixels 1 to 12: width 11, stride 12.
    int width;
    int height;
    int stride;
    std::vector<std::uint8_t> opacity;
};

void TextRaster::Draw(Painter& painter, Vec2 corner, const Paint& paint, Color outlineColor) {
    const Transform& toPixels = painter.ToPixels();
    Refresh(std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length()));

    // Upright text is sharp when its pixels meet the window's.
    if (IsSame(scale_, toPixels.xAxis.x) && IsSame(scale_, -toPixels.yAxis.y)) {
        const Vec2 pixel = toPixels.Apply(corner);
        // The signs differ because the canvas has y up and the window y down. A corner at pixel
        // (10.3, 20.7) moves to (10, 21).
        corner += Vec2{std::round(pixel.x) - pixel.x, pixel.y - std::round(pixel.y)} / scale_;
    }
    const auto paintOf = [&paint](Color color) {
        return Paint{color.WithAlpha(color.a * paint.color.a), paint.blend, paint.grey};
    };
    for (const Layer& layer : layers_) {
        const std::optional<Color> color = layer.isOutline ? outlineColor : layer.color;
        // A run without a colour takes the paint as it is; any other keeps its colour and takes
        // only the paint's opacity, blend and grey.
        Paint layerPaint = color ? paintOf(*color) : paint;
        layerPaint.clearEdge = kClearEdge / scale_;
        painter.Fill(layer.slot.Use(), {corner + layer.area.min, corner + layer.area.max}, layer.slot.uv, layerPaint);
    }
    for (const auto& [sprite, area] : block_.Icons()) {
        painter.Fill(sprite->texture, {corner + Vec2{area.min.x, -area.max.y}, corner + Vec2{area.max.x, -area.min.y}},
                     sprite->uv, paintOf(Color::White()));
    }
}

void TextRaster::Refresh(float seenScale) {
    // Settled means that two draws in a row saw exactly the same scale.
    const bool isSettled = std::exchange(seenScale_, seenScale) == seenScale;
    // No layers count as whole, so a text without ink is not rasterised again at every draw.
    const bool isWhole = std::ranges::all_of(layers_, [](const Layer& layer) { return layer.slot.Use() != nullptr; });
    // Layers made for scale 1 are kept while the scale moves through 1.1 and 1.2. They are made
    // anew once it rests at 1.2, or at once when it passes 1.4.
    if (isSettled && !IsSame(askedScale_, seenScale)) {
        Rasterise(seenScale);
    } else if (!isWhole || seenScale > askedScale_ * kMostStretch) {
        // What is small now is most likely growing to its natural size.
        Rasterise(isSettled ? seenScale : std::max(seenScale, Screen::PixelsPerUnit()));
    }
}

void TextRaster::Rasterise(float scale) {
    const float longest = std::max(block_.Size().x, block_.Size().y) + 4 * block_.FontSize();
    // The request is kept apart from the capped scale. If Refresh compared with the capped one, a
    // text too large for the atlas would be rasterised at every draw.
    askedScale_ = scale;
    scale_ = std::min(scale, LabelAtlas::kLargestSide / longest);
    layers_.clear();
    std::vector<std::pair<std::optional<Color>, Mask>> fills;
    std::vector<std::optional<Color>> done;
    for (const TextBlock::Run& run : block_.Runs()) {
        if (std::ranges::find(done, run.color) != done.end()) continue;
        // The colour is noted before it is filled, so one that leaves no ink is not tried again.
        if (auto mask = Fill(done.emplace_back(run.color))) fills.emplace_back(run.color, std::move(*mask));
    }
    if (block_.Outline() > 0 && !fills.empty()) {
        Rect ink = fills.front().second.pixels;
        for (const auto& [color, mask] : fills) ink = ink.Union(mask.pixels);
        const float radius = block_.Outline() * scale_;
        // The fills already include their clear pixels, so these remain around the widened shape:
        // a radius of 2.5 adds 3 pixels on each side.
        Mask outline(ink, std::ceil(radius));
        for (const auto& [color, mask] : fills) outline.Add(mask);
        Dilate(outline.opacity.data(), outline.width, outline.height, outline.stride, radius);
        AddLayer({.isOutline = true}, outline);
    }
    for (const auto& [color, mask] : fills) AddLayer({.color = color}, mask);
}

std::optional<TextRaster::Mask> TextRaster::Fill(const std::optional<Color>& color) const {
    const float shrink = block_.FontSize() / TextBlock::kShapingSize;
    std::vector<const TextBlock::Run*> runs;
    // Inside out, so that the first union yields just that run's ink.
    Rect ink{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const TextBlock::Run& run : block_.Runs()) {
        if (run.color != color) continue;
        const Rect own = InkOf(run, shrink / PANGO_SCALE);
        if (own.IsEmpty()) continue;
        runs.push_back(&run);
        ink = ink.Union(own);
    }
    if (runs.empty()) return std::nullopt;

    Mask mask({ink.min * scale_, ink.max * scale_}, kMargin);
    // The glyphs' outlines, each at its own fraction of a pixel, since cairo would draw them at whole pixels and space
    // small text unevenly. They are laid over the mask itself, as glyphs that fall outside the surface leave no
    // outline.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(mask.opacity.data(), CAIRO_FORMAT_A8, mask.width, mask.height, mask.stride),
        cairo_surface_destroy);
    if (!surface || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cairo_t* cairo = cairo_create(surface.get());
    // Null only from a text library that lacks some of its functions, which it has reported: the text is not drawn.
    if (!cairo) return std::nullopt;
    cairo_translate(cairo, -mask.pixels.min.x, -mask.pixels.min.y);
    // Glyphs are at the shaping size: at font size 28 and scale 2 they shrink by 0.56.
    cairo_scale(cairo, scale_ * shrink, scale_ * shrink);
    for (const TextBlock::Run* run : runs) {
        // Divided because the matrix multiplies it again: at font size 28, an origin of 14 becomes
        // 50 here and 14 * scale_ in pixels.
        cairo_move_to(cairo, run->origin.x / shrink, run->origin.y / shrink);
        pango_cairo_glyph_string_path(cairo, run->glyphs->item->analysis.font, run->glyphs->glyphs);
    }
    // Without this the path would come back in shaping units and not in the mask's pixels.
    cairo_identity_matrix(cairo);
    cairo_path_t* path = cairo_copy_path(cairo);
    cairo_destroy(cairo);
    if (!path) return std::nullopt;

    Coverage coverage(mask.width, mask.height);
    const auto point = [](const cairo_path_data_t& data) {
        return Vec2{static_cast<float>(data.point.x), static_cast<float>(data.point.y)};
    };
    // A length counts the header and its points: 2 for a line, 4 for a curve.
    for (int at = 0; at < path->num_data; at += path->data[at].header.length) {
        const cairo_path_data_t* data = path->data + at;
        switch (data->header.type) {
            case CAIRO_PATH_MOVE_TO: coverage.MoveTo(point(data[1])); break;
            case CAIRO_PATH_LINE_TO: coverage.LineTo(point(data[1])); break;
            case CAIRO_PATH_CURVE_TO: coverage.CurveTo(point(data[1]), point(data[2]), point(data[3])); break;
            case CAIRO_PATH_CLOSE_PATH: coverage.Close(); break;
        }
    }
    cairo_path_destroy(path);
    // Filled by our own, since cairo's filler costs nearly three times as much.
    coverage.Write(mask.opacity.data(), mask.stride);
    return mask;
}

void TextRaster::AddLayer(Layer layer, const Mask& mask) {
    const auto& [from, to] = mask.pixels;
    // Turns y up: rows 4 to 20 at scale 2 become -10 to -2.
    layer.area = {Vec2{from.x, -to.y} / scale_, Vec2{to.x, -from.y} / scale_};
    layer.slot = LabelAtlas::Store(mask.width, mask.height, mask.opacity.data(), mask.stride);
    layer.slot.Use();
    layers_.push_back(std::move(layer));
}

}  // namespace vorak
