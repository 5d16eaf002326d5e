// Pixels for drawing. They go to the graphics card when they are first drawn, so a texture costs nothing until then and
// needs no display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vorak {

class Texture {
public:
    explicit Texture(std::filesystem::path file);
    // An empty one, to be filled by WriteMask.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The size in pixels of a picture file; none when it is no picture.
    static std::optional<Vec2> Measure(const std::filesystem::path& file);

    bool HasColours() const { return !file_.empty(); }
    // White pixels of the given opacity.
    void WriteMask(int x, int y, int width, int height, const std::uint8_t* opacity, int stride);
    // Null when the file cannot be read, which is logged once.
    SDL_Texture* Use(bool grey);
    void Release();

    // Releases every texture; from now on they go to this renderer.
    static void SetRenderer(SDL_Renderer* renderer);
    static void ReleaseUnused();

private:
    SDL_Texture* Load(bool grey);

    std::filesystem::path file_;
    int width_ = 0;
    int height_ = 0;
    SDL_Texture* plain_ = nullptr;
    SDL_Texture* grey_ = nullptr;
    double lastUse_ = 0;
    bool halved_ = false;
    bool broken_ = false;
};

}  // namespace vorak
