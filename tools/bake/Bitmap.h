// Pixels with straight alpha, top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <cairo.h>

namespace vorak::bake {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);
    explicit Bitmap(cairo_surface_t* surface);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The box around everything visible, with a clear margin of one pixel where there is room. Never empty.
    Box InkBox() const;
    // Whether every pixel is fully opaque, so that the picture hides whatever lies under it.
    bool IsOpaque() const;
    Bitmap Cropped(const Box& box) const;
    // Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void Bleed();
    // Copies `source` to (x, y) and repeats its edge `margin` pixels outward.
    void Paste(const Bitmap& source, int x, int y, int margin);
    void Save(const std::filesystem::path& file) const;

private:
    int Index(int x, int y) const { return y * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace vorak::bake
