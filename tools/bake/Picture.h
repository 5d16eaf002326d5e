// One SVG source, made self-contained: its includes are drawn in and it has what it uses of the palette.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>
#include <pugixml.hpp>

namespace vorak::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface MakeSurface(int width, int height);

struct Point {
    double x = 0;
    double y = 0;
};

struct Picture {
    struct Part {
        std::string id;
        // From the picture's upper left corner.
        std::optional<Point> pivot;
    };

    // The whole picture, or only the part of that id, at `scale` pixels to the unit.
    Surface Render(double scale, const std::string& part = {}) const;

    std::filesystem::path file;
    std::string svg;
    Point size;
    // Left, top, right, bottom; empty unless it is nine-sliced.
    std::vector<double> slice;
    std::vector<Part> parts;
};

// Its errors name the file at fault.
class PictureReader {
public:
    explicit PictureReader(std::filesystem::path assets);

    Picture Read(const std::filesystem::path& file) const;

private:
    pugi::xml_document Expand(const std::filesystem::path& file, int depth) const;
    void Include(pugi::xml_node element, const std::string& prefix, int depth) const;
    void AddPalette(pugi::xml_node root) const;

    std::filesystem::path assets_;
    pugi::xml_document palette_;
    std::map<std::string, pugi::xml_node> paletteEntries_;
};

// The SVG files at or below `path`, sorted.
std::vector<std::filesystem::path> FindPictures(const std::filesystem::path& path);

}  // namespace vorak::bake
