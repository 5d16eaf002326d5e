#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "platform/Log.h"

namespace vorak {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr double kIdleSeconds = 2;
// Pictures are baked at 1.5 pixels a unit. A window with half of that never shows the other three quarters of them.
constexpr float kHalfSizeSuffices = 0.76f;
// The baker leaves margins for this many halvings.
constexpr int kDeepestMipmap = 2;
constexpr float kMipmapBias = -0.4f;

SDL_Renderer* renderer = nullptr;
// Those that hold memory of the renderer.
std::set<Texture*> resident;

Surface Decode(const std::filesystem::path& file) {
    Surface image(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return image;
}

Surface Halve(Surface image) {
    Surface half(SDL_CreateRGBSurfaceWithFormat(0, (image->w + 1) / 2, (image->h + 1) / 2, 32, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
    return half && SDL_SoftStretchLinear(image.get(), nullptr, half.get(), nullptr) == 0 ? std::move(half)
                                                                                         : std::move(image);
}

bool WindowIsSmall() {
    return Screen::PixelsPerUnit() <= kHalfSizeSuffices;
}

void Desaturate(SDL_Surface& image) {
    for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(image.pixels), image.h * image.pitch / 4)) {
        pixel.r = pixel.g = pixel.b = static_cast<Uint8>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    }
}

SDL_Texture* Create(int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// SDL has no mipmaps, and without them a picture drawn at a third of its size turns ragged.
void AddMipmaps(SDL_Texture* texture, int deepest) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(deepest));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

}  // namespace

Texture::Texture(std::filesystem::path file) : file_(std::move(file)) {}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::~Texture() {
    Release();
}

std::optional<Vec2> Texture::Measure(const std::filesystem::path& file) {
    const Surface image = Decode(file);
    if (!image) return std::nullopt;
    return Vec2{static_cast<float>(image->w), static_cast<float>(image->h)};
}

void Texture::WriteMask(int x, int y, int width, int height, const std::uint8_t* opacity, int stride) {
    SDL_Texture* texture = Use(false);
    if (!texture) return;
    std::vector<SDL_Color> pixels(width * height);
    SDL_Color* pixel = pixels.data();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) *pixel++ = {255, 255, 255, opacity[row * stride + column]};
    }
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(texture, &area, pixels.data(), width * static_cast<int>(sizeof(SDL_Color)));
}

SDL_Texture* Texture::Use(bool grey) {
    lastUse_ = Time::RealNow();
    if (halved_ && !WindowIsSmall()) {
        Release();
        halved_ = false;
    }
    SDL_Texture*& texture = grey ? grey_ : plain_;
    if (texture || broken_ || !renderer) return texture;
    texture = HasColours() ? Load(grey) : Create(width_, height_);
    broken_ = !texture;
    if (broken_) {
        Log::Error(fmt::format("cannot load the picture {}: {}", file_.string(), SDL_GetError()));
    } else {
        resident.insert(this);
    }
    return texture;
}

SDL_Texture* Texture::Load(bool grey) {
    Surface image = Decode(file_);
    if (!plain_ && !grey_) halved_ = WindowIsSmall();
    if (image && halved_) image = Halve(std::move(image));
    SDL_Texture* texture = image ? Create(image->w, image->h) : nullptr;
    if (!texture) return nullptr;
    if (grey) Desaturate(*image);
    SDL_UpdateTexture(texture, nullptr, image->pixels, image->pitch);
    AddMipmaps(texture, halved_ ? kDeepestMipmap - 1 : kDeepestMipmap);
    return texture;
}

void Texture::Release() {
    if (!plain_ && !grey_) return;
    for (SDL_Texture** texture : {&plain_, &grey_}) {
        if (*texture) SDL_DestroyTexture(std::exchange(*texture, nullptr));
    }
    resident.erase(this);
}

void Texture::SetRenderer(SDL_Renderer* next) {
    while (!resident.empty()) (*resident.begin())->Release();
    renderer = next;
}

void Texture::ReleaseUnused() {
    for (Texture* texture : std::set(resident)) {
        if (texture->HasColours() && Time::RealNow() - texture->lastUse_ > kIdleSeconds) texture->Release();
    }
}

}  // namespace vorak
