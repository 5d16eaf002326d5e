#include "engine/render/Display.h"

#include <malloc.h>
#include <algorithm>
#include <charconv>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/audio/Voice.h"
#include "engine/core/Screen.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/LabelAtlas.h"

namespace vorak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kShareOfDesktop = 0.9f;
// Pictures pass through buffers of many mebibytes that live for a moment. Left to itself, the allocator soon keeps such
// buffers for reuse instead of handing them back, and the process grows by the largest pictures that it ever decoded.
constexpr int kLargeBuffer = 256 * 1024;
constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

Vec2 FittingSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kReferenceSize / 2;
    const float scale = std::min(static_cast<float>(desktop.w) / Screen::kReferenceSize.x,
                                 static_cast<float>(desktop.h) / Screen::kReferenceSize.y);
    // Whole multiples of 9 x 16 keep the shape exact.
    return Vec2{9, 16} * std::floor(Screen::kReferenceSize.x * scale * kShareOfDesktop / 9);
}

SDL_Window* OpenWindow(const Display::Options& options) {
    const Vec2 size = options.size ? *options.size : FittingSize();
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window");
    return window;
}

// Spaces the frames evenly, whether or not presenting one waits for the monitor.
class FramePacer {
public:
    // Returns the seconds since the previous frame.
    float AwaitFrame() {
        const std::chrono::nanoseconds period(std::nano::den / std::max(Engine::targetFrameRate, 1));
        due_ = std::max(due_ + period, Clock::now() - period / 2);
        std::this_thread::sleep_until(due_);
        // Timing noise is carried over to later frames, so that steps are even and still add up to real time.
        const auto elapsed = Clock::now() - accounted_;
        const auto step = std::chrono::abs(elapsed - period) < period / 2 ? period : elapsed;
        accounted_ += step;
        return std::chrono::duration<float>(step).count();
    }

private:
    Clock::time_point accounted_ = Clock::now();
    Clock::time_point due_;
};

}  // namespace

Display::Video::Video(bool offscreen) {
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL would settle for a window that nobody can see. SDL_VIDEODRIVER overrides this.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open the game on");
}

Display::Video::~Video() {
    SDL_Quit();
}

Display::Display(const Options& options)
    : video_(options.offscreen),
      window_(OpenWindow(options), SDL_DestroyWindow),
      renderer_(SDL_CreateRenderer(window_.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                SDL_DestroyRenderer),
      sounds_(!options.offscreen) {
    if (!renderer_) Fail("cannot draw into the window");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    MeasureWindow();
    LabelAtlas::Clear();
    Texture::SetRenderer(renderer_.get());
}

Display::~Display() {
    LabelAtlas::Clear();
    Texture::SetRenderer(nullptr);
}

std::optional<Vec2> Display::ParseSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    Vec2 size;
    for (const int axis : {0, 1}) {
        const std::string_view digits = axis == 0 ? text.substr(0, cross) : text.substr(cross + 1);
        int side = 0;
        const char* end = digits.data() + digits.size();
        if (std::from_chars(digits.data(), end, side).ptr != end) return std::nullopt;
        if (side < kSmallestSide || side > kLargestSide) return std::nullopt;
        size[axis] = static_cast<float>(side);
    }
    return size;
}

void Display::Run(Engine& engine) {
    WindowEvents events(*window_, engine);
    FramePacer pacer;
    while (!Engine::IsQuitting()) {
        events.WaitWhileMinimised();
        const float seconds = pacer.AwaitFrame();
        MeasureWindow();
        events.Poll();
        engine.Step(seconds);
        Draw();
        if (std::exchange(sounds_, false)) Voice::AllowDevice();
    }
}

void Display::Draw() {
    Render();
    SDL_RenderPresent(renderer_.get());
}

void Display::SaveScreenshot(const std::filesystem::path& file) {
    // Labels turn sharp once they are drawn twice at one size.
    painter_.PaintScene();
    Render();
    const Vec2 size = Screen::PixelSize();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 0, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    const SDL_Rect area{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    if (!image ||
        SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) != 0 ||
        IMG_SavePNG(image.get(), file.c_str()) != 0) {
        Fail("cannot write " + file.string());
    }
}

Color Display::ReadPixel(Vec2 pixel) {
    Render();
    const SDL_Rect area{static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1};
    std::uint32_t rgb = 0;
    if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_ARGB8888, &rgb, sizeof rgb) != 0) {
        Fail("cannot read a pixel");
    }
    return Color::Rgb(rgb);
}

void Display::Render() {
    const auto batches = painter_.PaintScene().Batches();
    // The pictures that this frame leaves out make room before those that it shows are loaded.
    for (const DrawList::Batch& batch : batches) {
        if (batch.material.texture) batch.material.texture->Touch();
    }
    // A screen that comes to cover what was shown, with pictures of its own to load, is for the pictures as a new
    // scene: those that it does not draw make room first. One that slid in over some frames, such as the cover between
    // waves, has loaded its pictures already, and what it hides stays for when it slides away.
    const bool loads = std::ranges::any_of(batches, [](const DrawList::Batch& batch) {
        return batch.material.texture && batch.material.texture->HasColours() && !batch.material.texture->IsLoaded();
    });
    if (painter_.Covers() && !covered_ && loads) Sprites::ReleaseUnused();
    covered_ = painter_.Covers();
    Texture::ReleaseStale();
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const auto& [material, vertices, indices] : batches) {
        SDL_Texture* texture = material.texture ? material.texture->Use(material.grey) : nullptr;
        if (indices.empty() || (material.texture && !texture)) continue;
        const SDL_BlendMode blend = material.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(renderer, blend);
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        std::span<const DrawList::Vertex> drawn = vertices;
        if (material.grey && texture) {
            // The grey twin holds only a part of the picture.
            const Rect& area = material.texture->GreyArea();
            greyVertices_.assign(vertices.begin(), vertices.end());
            const Vec2 size = area.Size();
            for (DrawList::Vertex& vertex : greyVertices_) {
                vertex.uv = {(vertex.uv.x - area.min.x) / size.x, (vertex.uv.y - area.min.y) / size.y};
            }
            drawn = greyVertices_;
        }
        const DrawList::Vertex& first = drawn.front();
        constexpr int kStride = sizeof first;
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                              static_cast<int>(drawn.size()), indices.data(), static_cast<int>(indices.size()),
                              sizeof(int));
    }
    drawCalls_ = static_cast<int>(batches.size());
}

void Display::MeasureWindow() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    Screen::SetPixelSize({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace vorak
