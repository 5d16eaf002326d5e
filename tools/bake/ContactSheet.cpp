/*
 * Renders pictures at a size that suits the sheet, lays them out in a grid with their names below
 * and saves the result as one PNG. Rendering runs in parallel, but drawing on the sheet stays on
 * one thread, since it shares one cairo context. The grid's step follows from the largest rendered
 * image, so rendering has to finish first.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Bitmap.h"
#include "Parallel.h"

namespace vorak::bake {
namespace {

constexpr int kWidestSheet = 1800;
constexpr int kGap = 10;
constexpr int kLabelHeight = 20;
constexpr double kLabelSize = 14;
constexpr double kLargestZoom = 2;

void DrawLabel(cairo_t* cairo, const std::string& label, double x, double y, double width) {
    cairo_text_extents_t extents;
    cairo_set_font_size(cairo, kLabelSize);
    cairo_text_extents(cairo, label.c_str(), &extents);
    // Shrinks a long name to fit: at a width of 90, a label that measures 120 is drawn at 14 *
    // 0.75 = 10.5.
    cairo_set_font_size(cairo, kLabelSize * std::min(1.0, width / extents.x_advance));
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, x, y + kLabelSize);
    cairo_show_text(cairo, label.c_str());
}

}  // namespace

void WriteContactSheet(const std::vector<Picture>& pictures, int cell, const std::filesystem::path& file) {
    std::vector<std::shared_ptr<cairo_surface_t>> images(pictures.size());
    ParallelFor(pictures.size(), [&](std::size_t i) {
        const Point size = pictures[i].size;
        // With a cell of 200, a 400 x 100 picture is scaled by 0.5, while a 20 x 20 one stops at
        // the largest zoom and becomes 40 x 40.
        images[i] = pictures[i].Render(std::min(kLargestZoom, cell / std::max(size.x, size.y)));
    });
    int width = 0, height = 0;
    for (const auto& image : images) {
        width = std::max(width, cairo_image_surface_get_width(image.get()));
        height = std::max(height, cairo_image_surface_get_height(image.get()));
    }

    const int count = static_cast<int>(pictures.size());
    const int stepX = width + kGap, stepY = height + kLabelHeight + kGap;
    // At a step of 210, 1800 / 210 gives 8 columns, and 20 pictures take (20 + 7) / 8 = 3 rows.
    // There must be at least one picture, as clamp needs its upper bound to be no less than 1.
    const int columns = std::clamp(kWidestSheet / stepX, 1, count), rows = (count + columns - 1) / columns;
    const Surface sheet = MakeSurface(columns * stepX + kGap, rows * stepY + kGap);
    cairo_t* cairo = cairo_create(sheet.get());
    cairo_set_source_rgb(cairo, 0.36, 0.34, 0.47);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (int i = 0; i < count; ++i) {
        const int x = kGap + i % columns * stepX, y = kGap + i / columns * stepY;
        cairo_surface_t* image = images[i].get();
        // Lower images are moved down, so that a row stands on one line just above its labels.
        cairo_set_source_surface(cairo, image, x, y + height - cairo_image_surface_get_height(image));
        cairo_paint(cairo);
        DrawLabel(cairo, pictures[i].file.stem().string(), x, y + height, width);
    }
    cairo_destroy(cairo);
    Bitmap(sheet.get()).Save(file);
}

}  // namespace vorak::bake
