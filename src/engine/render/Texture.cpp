#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/PngReader.h"
#include "platform/Log.h"

namespace vorak {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr double kIdleSeconds = 2;
// A picture of its own that a scene has not shown for this long is let go while the scene runs. A page that many
// sprites share stays longer, since one of them is likely to be shown again soon.
constexpr double kSingleIdleSeconds = kIdleSeconds;
// While a scene runs, a picture that it has not shown for this long is let go too, and it is looked for this often.
constexpr double kStaleSeconds = 10;
constexpr double kSweepSeconds = 1;
// Pictures are baked at this many pixels a unit.
constexpr float kBakedPixelsPerUnit = 1.5f;
// The sizes at which a picture is kept, as shares of its baked size. The baker's margins leave room for no fewer
// pixels.
constexpr std::array kKeptSizes{0.25f, 0.375f, 0.5f, 0.75f, 1.f};
constexpr float kTolerance = Texture::kTolerance;
// A picture is kept at least at this share of the size at which the window shows it unscaled, and at most at that size:
// one that is enlarged is stretched.
constexpr float kLeastShareOfNatural = 0.5f;
// The baker leaves margins for this many halvings of the baked size.
constexpr int kDeepestMipmap = 2;
constexpr float kMipmapBias = -0.4f;
// A grey twin reaches this many pixels beyond what was drawn grey, so that smoothing at its sides reads the pixels it
// would read in the whole picture, and starts on a multiple of this, so that its mipmaps average the same pixels.
constexpr int kGreyMargin = 1 << kDeepestMipmap;

// A picture kept whole goes to its texture this many rows at a time.
constexpr int kBandRows = 64;

SDL_Renderer* renderer = nullptr;
// Those that hold memory of the renderer.
std::set<Texture*> resident;
double lastSweep = 0;
// Counts the frames drawn. Once the scene changed, the pictures that the next frame does not draw belong to the last.
std::uint64_t frame = 0;
bool sceneChanged = false;
// Textures went since the rasteriser was last made to give back their memory.
bool released = false;
// The software rasteriser frees a texture that went only once each of its batches of work that drew it has been taken
// for new work, and it takes a batch anew only while its others are busy. Handed this many at once, it takes them all.
constexpr int kBatchesToCycle = 8;

void ReleaseIf(const std::function<bool(const Texture&)>& isUnused) {
    for (Texture* texture : std::set(resident)) {
        if (texture->HasColours() && isUnused(*texture)) texture->Release();
    }
}

void ReleaseUsedBefore(double time) {
    ReleaseIf([&](const Texture& texture) { return texture.LastUse() < time; });
}

Surface Decode(const std::filesystem::path& file) {
    Surface image(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return image;
}

Surface Resized(Surface image, int width, int height) {
    Surface resized(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    return resized && SDL_SoftStretchLinear(image.get(), nullptr, resized.get(), nullptr) == 0 ? std::move(resized)
                                                                                               : std::move(image);
}

// Halvings first, since a linear stretch to less than half would skip pixels.
Surface Shrunk(Surface image, float share) {
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(image->w) * share)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(image->h) * share)));
    while (image->w >= 2 * width && image->h >= 2 * height) {
        const int halfWidth = (image->w + 1) / 2, halfHeight = (image->h + 1) / 2;
        image = Resized(std::move(image), halfWidth, halfHeight);
    }
    return image->w == width && image->h == height ? std::move(image) : Resized(std::move(image), width, height);
}

// The least of the kept sizes that shows as much as `seen` asks for.
float KeptSizeFor(float seen) {
    const auto enough = std::ranges::find_if(kKeptSizes, [&](float share) { return share >= seen * (1 - kTolerance); });
    return enough == kKeptSizes.end() ? 1 : *enough;
}

// Window pixels per picture pixel for a sprite drawn at its natural size.
float NaturalSize() {
    return Screen::PixelsPerUnit() / kBakedPixelsPerUnit;
}

// The pixels of a picture of this size that a grey twin of `wanted` holds.
SDL_Rect GreyPixels(const Rect& wanted, int width, int height) {
    const auto from = [](float share, int size) {
        const int pixel = static_cast<int>(std::floor(share * static_cast<float>(size))) - kGreyMargin;
        return std::clamp(pixel / kGreyMargin * kGreyMargin, 0, size);
    };
    const auto to = [](float share, int size) {
        const int pixel = static_cast<int>(std::ceil(share * static_cast<float>(size))) + kGreyMargin;
        return std::clamp((pixel + kGreyMargin - 1) / kGreyMargin * kGreyMargin, 0, size);
    };
    const int left = from(wanted.min.x, width), top = from(wanted.min.y, height);
    return {left, top, std::max(1, to(wanted.max.x, width) - left), std::max(1, to(wanted.max.y, height) - top)};
}

// Rows of RGBA pixels, `pitch` bytes apart.
void Desaturate(std::uint8_t* first, int width, int height, int pitch) {
    for (int row = 0; row < height; ++row) {
        for (SDL_Color& pixel : std::span(reinterpret_cast<SDL_Color*>(first + row * pitch), width)) {
            pixel.r = pixel.g = pixel.b = static_cast<Uint8>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        }
    }
}

// The calls of OpenGL that SDL does not offer; all null where the renderer is another.
struct GlCalls {
    decltype(&glGetIntegerv) getIntegerv = nullptr;
    decltype(&glPixelStorei) pixelStorei = nullptr;
    decltype(&glTexImage2D) texImage2D = nullptr;
    decltype(&glTexSubImage2D) texSubImage2D = nullptr;
    decltype(&glTexParameteri) texParameteri = nullptr;
    decltype(&glTexParameteriv) texParameteriv = nullptr;
    decltype(&glTexParameterf) texParameterf = nullptr;
    PFNGLGENERATEMIPMAPPROC generateMipmap = nullptr;
    decltype(&glFlush) flush = nullptr;
    decltype(&glFinish) finish = nullptr;
    // Whether a texture of one channel can be read as white of that opacity.
    bool oneByteMasks = false;
};

GlCalls gl;

GlCalls FindGlCalls() {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return {};
    const auto find = [](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(SDL_GL_GetProcAddress(name));
        return call != nullptr;
    };
    GlCalls found;
    const bool all = find(found.getIntegerv, "glGetIntegerv") && find(found.pixelStorei, "glPixelStorei") &&
                     find(found.texImage2D, "glTexImage2D") && find(found.texSubImage2D, "glTexSubImage2D") &&
                     find(found.texParameteri, "glTexParameteri") && find(found.texParameteriv, "glTexParameteriv") &&
                     find(found.texParameterf, "glTexParameterf") && find(found.generateMipmap, "glGenerateMipmap") &&
                     find(found.flush, "glFlush") && find(found.finish, "glFinish");
    if (!all) return {};
    found.oneByteMasks =
        SDL_GL_ExtensionSupported("GL_ARB_texture_rg") && SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle");
    return found;
}

// Gives back the memory of the textures that went, so that a picture about to be loaded takes their room instead of
// adding to it.
void FreeReleased() {
    if (!std::exchange(released, false) || !gl.finish) return;
    for (int batch = 0; batch < kBatchesToCycle; ++batch) {
        // A clear point changes no pixel.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
        SDL_RenderDrawPoint(renderer, 0, 0);
        SDL_RenderFlush(renderer);
        gl.flush();
    }
    gl.finish();
}

// Binds the texture to GL_TEXTURE_2D for the calls of `use`. False when it cannot be bound so.
bool WithBound(SDL_Texture* texture, const std::function<void()>& use) {
    if (!gl.texImage2D || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    GLint bound = 0;
    gl.getIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (bound != 0) use();
    SDL_GL_UnbindTexture(texture);
    return bound != 0;
}

// Writes pixels into the bound texture, `stride` pixels from one row to the next.
void WriteBound(const SDL_Rect& area, GLenum format, const void* pixels, int stride) {
    GLint alignment = 0, rowLength = 0;
    gl.getIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    gl.getIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    gl.pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.pixelStorei(GL_UNPACK_ROW_LENGTH, stride);
    gl.texSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.w, area.h, format, GL_UNSIGNED_BYTE, pixels);
    gl.pixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    gl.pixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

SDL_Texture* Create(int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// A texture whose storage OpenGL gives in place of SDL, which would clear four bytes for each of its pixels and keep no
// room for mipmaps. SDL is told of a texture of one pixel: it reads drawing coordinates as shares of the texture,
// whatever its size. Null where the renderer is another.
SDL_Texture* CreateInGl(int width, int height, const std::function<void()>& specify) {
    SDL_RendererInfo info;
    if (!gl.texImage2D || SDL_GetRendererInfo(renderer, &info) != 0) return nullptr;
    // SDL refuses textures larger than the renderer takes, but GL would leave this one at a pixel.
    if (width > info.max_texture_width || height > info.max_texture_height) return nullptr;
    SDL_Texture* texture = Create(1, 1);
    if (texture && !WithBound(texture, specify)) SDL_DestroyTexture(std::exchange(texture, nullptr));
    return texture;
}

void LimitMipmaps(int deepest) {
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, deepest);
    gl.texParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
}

// SDL has no mipmaps, and without them a picture drawn at a third of its size turns ragged. A texture made with room
// for them keeps them in place; one without is copied into a larger one, and for a moment both are held.
void AddMipmaps(SDL_Texture* texture, int deepest) {
    WithBound(texture, [&] {
        LimitMipmaps(deepest);
        gl.generateMipmap(GL_TEXTURE_2D);
        gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    });
}

// A texture of colours, with room for mipmaps down to `deepest`.
SDL_Texture* CreateColours(int width, int height, int deepest) {
    if (deepest > 0) {
        SDL_Texture* texture = CreateInGl(width, height, [&] {
            gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            LimitMipmaps(deepest);
            gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        });
        if (texture) return texture;
    }
    return Create(width, height);
}

// A mask keeps one byte a pixel, read as white of that opacity, so that a page of labels takes a quarter of the memory
// that colours would. Null where the renderer cannot keep one so.
SDL_Texture* CreateOneByteMask(int width, int height) {
    if (!gl.oneByteMasks) return nullptr;
    return CreateInGl(width, height, [&] {
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height);
        gl.texImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        WriteBound({0, 0, width, height}, GL_RED, clear.data(), width);
        const std::array<GLint, 4> white{GL_ONE, GL_ONE, GL_ONE, GL_RED};
        gl.texParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white.data());
    });
}

// Rows of RGBA pixels into a texture of colours, which may be one whose storage OpenGL gave.
void Upload(SDL_Texture* texture, const SDL_Rect& area, const std::uint8_t* pixels, int pitch) {
    if (!WithBound(texture, [&] { WriteBound(area, GL_RGBA, pixels, pitch / 4); })) {
        SDL_UpdateTexture(texture, &area, pixels, pitch);
    }
}

// Where the `index`th of `count` pixels that shrink a side of `size` pixels begins on it.
double EdgeOf(int index, int count, int size) {
    return index == count ? size : static_cast<double>(index) * size / count;
}

// A picture shrunk as its rows are read, each pixel the average of the part of the picture that it covers, so that the
// picture is never held whole; it goes to a texture of `deepest` mipmaps a band of rows at a time. Null when the file
// is damaged.
SDL_Texture* StreamShrunk(PngReader& reader, float share, int deepest) {
    const int width = reader.Width(), height = reader.Height();
    const int shrunkWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * share)));
    const int shrunkHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * share)));
    SDL_Texture* texture = CreateColours(shrunkWidth, shrunkHeight, deepest);
    if (!texture) return nullptr;
    // What each pixel of a row gives to the shrunk row.
    struct Share {
        int from, to;
        float weight;
    };
    std::vector<Share> across;
    for (int to = 0; to < shrunkWidth; ++to) {
        const double begin = EdgeOf(to, shrunkWidth, width), end = EdgeOf(to + 1, shrunkWidth, width);
        for (int from = static_cast<int>(begin); from < end; ++from) {
            const double covered = std::min<double>(end, from + 1) - std::max<double>(begin, from);
            if (covered > 0) across.push_back({from, to, static_cast<float>(covered / (end - begin))});
        }
    }
    const int pitch = width * 4, shrunkPitch = shrunkWidth * 4;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(kBandRows) * pitch);
    std::vector<std::uint8_t> shrunkBand(static_cast<std::size_t>(kBandRows) * shrunkPitch);
    std::vector<float> row(shrunkPitch), sum(shrunkPitch, 0.f);
    int shrunkRow = 0, firstInBand = 0;
    for (int first = 0; first < height; first += kBandRows) {
        const int rows = std::min(kBandRows, height - first);
        if (!reader.Read(std::span(band).first(static_cast<std::size_t>(rows) * pitch))) {
            SDL_DestroyTexture(texture);
            SDL_SetError("the file is damaged");
            return nullptr;
        }
        for (int y = first; y < first + rows; ++y) {
            std::ranges::fill(row, 0.f);
            const std::uint8_t* pixels = band.data() + (y - first) * pitch;
            for (const auto& [from, to, weight] : across) {
                for (int channel = 0; channel < 4; ++channel)
                    row[to * 4 + channel] += weight * static_cast<float>(pixels[from * 4 + channel]);
            }
            for (double top = y; top < y + 1 && shrunkRow < shrunkHeight;) {
                const double begin = EdgeOf(shrunkRow, shrunkHeight, height);
                const double end = EdgeOf(shrunkRow + 1, shrunkHeight, height);
                const double edge = std::min<double>(y + 1, end);
                const auto weight = static_cast<float>((edge - top) / (end - begin));
                for (int i = 0; i < shrunkPitch; ++i) sum[i] += weight * row[i];
                top = edge;
                if (edge != end) continue;
                std::uint8_t* out = shrunkBand.data() + (shrunkRow - firstInBand) * shrunkPitch;
                // The sums lie within 0 to 255, so that adding a half and dropping the fraction rounds them.
                for (int i = 0; i < shrunkPitch; ++i)
                    out[i] = static_cast<std::uint8_t>(std::min(sum[i] + 0.5f, 255.f));
                std::ranges::fill(sum, 0.f);
                ++shrunkRow;
                if (shrunkRow - firstInBand == kBandRows || shrunkRow == shrunkHeight) {
                    Upload(texture, {0, firstInBand, shrunkWidth, shrunkRow - firstInBand}, shrunkBand.data(),
                           shrunkPitch);
                    firstInBand = shrunkRow;
                }
            }
        }
    }
    if (deepest > 0) AddMipmaps(texture, deepest);
    return texture;
}

}  // namespace

Texture::Texture(std::filesystem::path file, Vec2 size) : file_(std::move(file)), size_(size) {}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::Texture(std::vector<Piece> pieces, int width, int height, int deepest)
    : pieces_(std::move(pieces)), deepestOnPage_(deepest), width_(width), height_(height) {}

float Texture::ShareToKeep() const {
    if (IsLoaded()) return kept_;
    return KeptSizeFor(std::clamp(seen_, NaturalSize() * kLeastShareOfNatural, NaturalSize()));
}

bool Texture::NeedsMorePixels(float share) const {
    return share < KeptSizeFor(NaturalSize()) && seen_ > share * (1 + kTolerance);
}

int Texture::DeepestMipmapAt(float share) {
    int deepest = kDeepestMipmap;
    for (float size = share; size < 1 - kTolerance && deepest > 0; size *= 2) --deepest;
    return deepest;
}

int Texture::LargestSide() {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return 0;
    return std::min(info.max_texture_width, info.max_texture_height);
}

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
    if (oneByte_) {
        std::vector<std::uint8_t> clear;
        if (!opacity) {
            clear.resize(static_cast<std::size_t>(width) * height);
            opacity = clear.data();
            stride = width;
        }
        WithBound(texture, [&] { WriteBound({x, y, width, height}, GL_RED, opacity, stride); });
        return;
    }
    std::vector<SDL_Color> pixels(width * height);
    SDL_Color* pixel = pixels.data();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            *pixel++ = {255, 255, 255, opacity ? opacity[row * stride + column] : std::uint8_t{0}};
    }
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(texture, &area, pixels.data(), width * static_cast<int>(sizeof(SDL_Color)));
}

SDL_Texture* Texture::Use(bool grey) {
    lastUse_ = Time::RealNow();
    if ((plain_ || grey_) && kept_ < KeptSizeFor(NaturalSize()) && seen_ > kept_ * (1 + kTolerance)) {
        // Once seen larger, it is most likely growing to its natural size.
        const float least = least_;
        const Rect greyWanted = greyWanted_;
        Release();
        seen_ = NaturalSize();
        least_ = least;
        greyWanted_ = greyWanted;
    }
    if (HasColours() && !mipmapped_ && least_ < kept_ * kLeastShareWithoutMipmaps) {
        mipmapped_ = true;
        for (SDL_Texture* loaded : {plain_, grey_}) {
            if (loaded) AddMipmaps(loaded, DeepestMipmapAt(kept_));
        }
    }
    if (grey && grey_ && greyArea_.Union(greyWanted_) != greyArea_) {
        // A part that the twin leaves out is drawn grey.
        SDL_DestroyTexture(std::exchange(grey_, nullptr));
        released = true;
    }
    SDL_Texture*& texture = grey ? grey_ : plain_;
    if (texture || broken_ || !renderer) return texture;
    FreeReleased();
    if (HasColours()) {
        texture = Load(grey);
    } else {
        texture = CreateOneByteMask(width_, height_);
        oneByte_ = texture != nullptr;
        if (!oneByte_) texture = Create(width_, height_);
    }
    broken_ = !texture;
    if (broken_) {
        Log::Error(fmt::format("cannot load the picture {}: {}", file_.string(), SDL_GetError()));
    } else {
        resident.insert(this);
    }
    return texture;
}

SDL_Texture* Texture::Load(bool grey) {
    if (!pieces_.empty()) return LoadComposed();
    if (!plain_ && !grey_) {
        kept_ = ShareToKeep();
        mipmapped_ = least_ < kept_ * kLeastShareWithoutMipmaps;
    }
    // A picture goes to its texture a band of rows at a time and is never held whole; its grey twin at a share of its
    // size is still shrunk from the whole picture.
    if (kept_ >= 1 || !grey) {
        PngReader reader(file_);
        if (reader.IsOpen() && kept_ >= 1) return Stream(reader, grey);
        if (reader.IsOpen()) return StreamShrunk(reader, kept_, mipmapped_ ? DeepestMipmapAt(kept_) : 0);
    }
    Surface image = Decode(file_);
    if (image && kept_ < 1) image = Shrunk(std::move(image), kept_);
    if (!image) return nullptr;
    const SDL_Rect area = grey ? TakeGreyArea(image->w, image->h) : SDL_Rect{0, 0, image->w, image->h};
    auto* first = static_cast<std::uint8_t*>(image->pixels) + area.y * image->pitch + area.x * 4;
    if (grey) Desaturate(first, area.w, area.h, image->pitch);
    SDL_Texture* texture = CreateColours(area.w, area.h, mipmapped_ ? DeepestMipmapAt(kept_) : 0);
    if (!texture) return nullptr;
    Upload(texture, {0, 0, area.w, area.h}, first, image->pitch);
    image.reset();
    if (mipmapped_) AddMipmaps(texture, DeepestMipmapAt(kept_));
    return texture;
}

SDL_Texture* Texture::Stream(PngReader& reader, bool grey) {
    const int width = reader.Width(), height = reader.Height(), pitch = width * 4;
    const SDL_Rect area = grey ? TakeGreyArea(width, height) : SDL_Rect{0, 0, width, height};
    SDL_Texture* texture = CreateColours(area.w, area.h, mipmapped_ ? DeepestMipmapAt(kept_) : 0);
    if (!texture) return nullptr;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(kBandRows) * pitch);
    for (int row = 0; row < area.y + area.h; row += kBandRows) {
        const int rows = std::min(kBandRows, height - row);
        if (!reader.Read(std::span(band).first(static_cast<std::size_t>(rows) * pitch))) {
            SDL_DestroyTexture(texture);
            SDL_SetError("the file is damaged");
            return nullptr;
        }
        const int from = std::max(row, area.y), to = std::min(row + rows, area.y + area.h);
        if (from >= to) continue;
        std::uint8_t* first = band.data() + (from - row) * pitch + area.x * 4;
        if (grey) Desaturate(first, area.w, to - from, pitch);
        Upload(texture, {0, from - area.y, area.w, to - from}, first, pitch);
    }
    if (mipmapped_) AddMipmaps(texture, DeepestMipmapAt(kept_));
    return texture;
}

// Piece by piece, each as it would be loaded on its own, so that it looks the same and no copy of the page is held.
// Each piece's outer pixels are repeated around it, so that smoothing at its sides reads what it would read at the
// sides of a texture of its own.
SDL_Texture* Texture::LoadComposed() {
    SDL_Texture* texture = CreateInGl(width_, height_, [&] {
        if (deepestOnPage_ > 0) {
            gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            LimitMipmaps(deepestOnPage_);
        }
        gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    });
    if (!texture) texture = Create(width_, height_);
    if (!texture) return nullptr;
    {
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width_) * kBandRows * 4);
        for (int row = 0; row < height_; row += kBandRows) {
            Upload(texture, {0, row, width_, std::min(kBandRows, height_ - row)}, clear.data(), width_ * 4);
        }
    }
    for (const Piece& piece : pieces_) {
        // Rows `from` to `to` of the piece, `pitch` bytes apart, of `width` pixels, `height` in all.
        const auto place = [&](std::uint8_t* first, int from, int to, int width, int height, int pitch) {
            const int x = piece.x, y = piece.y;
            Upload(texture, {x, y + from, width, to - from}, first, pitch);
            Upload(texture, {x - 1, y + from, 1, to - from}, first, pitch);
            Upload(texture, {x + width, y + from, 1, to - from}, first + (width - 1) * 4, pitch);
            if (from == 0) Upload(texture, {x, y - 1, width, 1}, first, pitch);
            if (to == height) Upload(texture, {x, y + height, width, 1}, first + (to - from - 1) * pitch, pitch);
        };
        if (piece.share >= 1) {
            PngReader reader(piece.file);
            if (reader.IsOpen()) {
                const int width = reader.Width(), height = reader.Height(), pitch = width * 4;
                std::vector<std::uint8_t> band(static_cast<std::size_t>(kBandRows) * pitch);
                for (int row = 0; row < height; row += kBandRows) {
                    const int rows = std::min(kBandRows, height - row);
                    if (!reader.Read(std::span(band).first(static_cast<std::size_t>(rows) * pitch))) break;
                    place(band.data(), row, row + rows, width, height, pitch);
                }
                continue;
            }
        }
        Surface image = Decode(piece.file);
        if (image && piece.share < 1) image = Shrunk(std::move(image), piece.share);
        if (!image) {
            Log::Error(fmt::format("cannot load the picture {}: {}", piece.file.string(), SDL_GetError()));
            continue;
        }
        place(static_cast<std::uint8_t*>(image->pixels), 0, image->h, image->w, image->h, image->pitch);
    }
    if (deepestOnPage_ > 0) AddMipmaps(texture, deepestOnPage_);
    return texture;
}

SDL_Rect Texture::TakeGreyArea(int width, int height) {
    const SDL_Rect area =
        greyWanted_.IsEmpty() ? SDL_Rect{0, 0, width, height} : GreyPixels(greyWanted_, width, height);
    greyArea_ = {{static_cast<float>(area.x) / static_cast<float>(width),
                  static_cast<float>(area.y) / static_cast<float>(height)},
                 {static_cast<float>(area.x + area.w) / static_cast<float>(width),
                  static_cast<float>(area.y + area.h) / static_cast<float>(height)}};
    return area;
}

void Texture::Release() {
    seen_ = 0;
    least_ = INFINITY;
    mipmapped_ = false;
    greyWanted_ = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    if (!plain_ && !grey_) return;
    for (SDL_Texture** texture : {&plain_, &grey_}) {
        if (*texture) SDL_DestroyTexture(std::exchange(*texture, nullptr));
    }
    released = true;
    resident.erase(this);
}

void Texture::SetRenderer(SDL_Renderer* next) {
    while (!resident.empty()) (*resident.begin())->Release();
    renderer = next;
    gl = FindGlCalls();
}

void Texture::Touch() {
    lastUse_ = Time::RealNow();
    lastFrame_ = frame;
}

void Texture::ReleaseUnused() {
    ReleaseUsedBefore(Time::RealNow() - kIdleSeconds);
    sceneChanged = true;
}

void Texture::ReleaseStale() {
    if (std::exchange(sceneChanged, false))
        ReleaseIf([](const Texture& texture) { return texture.lastFrame_ != frame; });
    ++frame;
    if (Time::RealNow() - lastSweep >= kSweepSeconds) {
        lastSweep = Time::RealNow();
        ReleaseUsedBefore(Time::RealNow() - kStaleSeconds);
        ReleaseIf([](const Texture& texture) {
            return texture.single_ && texture.LastUse() < Time::RealNow() - kSingleIdleSeconds;
        });
    }
    // Before the frame's own work, so that the rasteriser has only the last frame's to finish.
    FreeReleased();
}

}  // namespace vorak
