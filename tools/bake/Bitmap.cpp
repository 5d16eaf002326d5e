/*
 * Holds pictures as 8-bit RGBA and carries them from cairo to PNG. A surface becomes a bitmap,
 * which can be trimmed to its ink, given colour in its clear pixels and pasted into a larger
 * bitmap that is then saved. Pixels lie row by row without gaps in one vector, and indexing is
 * unchecked, so callers must pass boxes and positions that fit.
 */
#include "Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace vorak::bake {
namespace {

// As far as the smallest mipmap that the game uses can reach.
constexpr int kBleedDistance = 8;

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

Bitmap::Bitmap(cairo_surface_t* surface)
    : Bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)) {
    // cairo may hold back drawing until a flush. The surface must be ARGB32, whose rows have no
    // padding, so one pointer can run through them all.
    cairo_surface_flush(surface);
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (Pixel& pixel : pixels_) {
        const std::uint32_t argb = *source++;
        const std::uint32_t alpha = argb >> 24;
        if (alpha == 0) continue;
        // Undoes cairo's premultiplied alpha, rounding to nearest: 64 under alpha 128 gives (64 *
        // 255 + 64) / 128 = 128. The cap keeps a channel above its alpha from wrapping round.
        const auto channel = [&](int shift) {
            return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        pixel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
}

Box Bitmap::InkBox() const {
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (pixels_[Index(x, y)].a == 0) continue;
            left = std::min(left, x - 1);
            top = std::min(top, y - 1);
            // The far edges are exclusive, hence + 2: a lone pixel at x = 5 gives 4 to 7, three
            // columns.
            right = std::max(right, x + 2);
            bottom = std::max(bottom, y + 2);
        }
    }
    // A visible pixel makes `right` at least 2, so 0 means that none was found.
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, width_) - left, std::min(bottom, height_) - top};
}

bool Bitmap::IsOpaque() const {
    return !pixels_.empty() && std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Cropped(const Box& box) const {
    Bitmap cropped(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(&pixels_[Index(box.x, box.y + y)], box.width, &cropped.pixels_[cropped.Index(0, y)]);
    }
    return cropped;
}

void Bitmap::Bleed() {
    std::vector<char> coloured(pixels_.size());
    std::vector<int> front;
    for (int i = 0; i < std::ssize(pixels_); ++i) {
        coloured[i] = pixels_[i].a != 0;
        if (coloured[i]) front.push_back(i);
    }
    for (int step = 0; step < kBleedDistance; ++step) {
        std::vector<int> next;
        for (const int from : front) {
            const auto spread = [&](int to) {
                if (coloured[to]) return;
                // Marked at once, so that a pixel keeps the first colour to reach it and joins
                // `next` only once.
                coloured[to] = true;
                pixels_[to] = pixels_[from];
                pixels_[to].a = 0;
                next.push_back(to);
            };
            const int x = from % width_, y = from / width_;
            if (x > 0) spread(from - 1);
            if (x + 1 < width_) spread(from + 1);
            if (y > 0) spread(from - width_);
            if (y + 1 < height_) spread(from + width_);
        }
        front = std::move(next);
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height_ + margin; ++row) {
        for (int column = -margin; column < source.width_ + margin; ++column) {
            // With a margin of 4, columns -4 to -1 all read column 0. The source needs at least
            // one pixel, and the target needs room for the margin too.
            const int from =
                source.Index(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
            pixels_[Index(x + column, y + row)] = source.pixels_[from];
        }
    }
}

void Bitmap::Save(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A row stride of 0 tells libpng that the rows are tightly packed.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
}

}  // namespace vorak::bake
