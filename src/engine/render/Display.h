// The window, or a picture in memory that stands in for it. One exists at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/ScenePainter.h"

struct SDL_Renderer;
struct SDL_Window;

namespace vorak {

class Engine;

class Display {
public:
    struct Options {
        std::string title;
        // Without one, a size that fits the desktop.
        std::optional<Vec2> size;
        // Needs no desktop and makes no sound.
        bool offscreen = false;
    };

    // Sets the Screen's size. Throws one clear line when there is no desktop.
    explicit Display(const Options& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // "540x960"; none when it is malformed or absurd.
    static std::optional<Vec2> ParseSize(std::string_view text);

    // Steps and draws at Engine::targetFrameRate until Engine::Quit or the window's close button. Sound starts once
    // the first frame is on the screen, which it would otherwise hold back.
    void Run(Engine& engine);
    // Draws the scene as it stands.
    void Draw();
    int DrawCalls() const { return drawCalls_; }

    // Each draws the scene anew. Window pixels count from the upper left corner.
    void SaveScreenshot(const std::filesystem::path& file);
    Color ReadPixel(Vec2 pixel);

private:
    // The video system, which outlives the window even when the constructor throws.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Render();
    void MeasureWindow();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    ScenePainter painter_;
    // The vertices of a grey batch, moved onto its grey twin.
    std::vector<DrawList::Vertex> greyVertices_;
    int drawCalls_ = 0;
    bool sounds_;
    // The last frame drawn hid what lay under a screen that covers the window.
    bool covered_ = false;
};

}  // namespace vorak
