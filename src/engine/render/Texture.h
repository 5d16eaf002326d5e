// Pixels for drawing. They go to the graphics card when they are first drawn, so a texture costs nothing until then and
// needs no display. A picture is kept only as large as it was lately seen, so one that is shown small costs little.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace vorak {

class PngReader;

class Texture {
public:
    // A picture on a page made of others: its file, the share of its baked size at which it is kept there, and the
    // upper left corner of its pixels on the page.
    struct Piece {
        std::filesystem::path file;
        float share = 1;
        int x = 0;
        int y = 0;
    };

    // `size` is the picture's in pixels.
    Texture(std::filesystem::path file, Vec2 size);
    // An empty one, to be filled by WriteMask.
    Texture(int width, int height);
    // A page of `width` by `height` pixels made of other pictures, which it holds at their kept size, with mipmaps down
    // to `deepest` halvings.
    Texture(std::vector<Piece> pieces, int width, int height, int deepest);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The size in pixels of a picture file; none when it is no picture.
    static std::optional<Vec2> Measure(const std::filesystem::path& file);

    bool HasColours() const { return !file_.empty() || !pieces_.empty(); }
    const std::filesystem::path& File() const { return file_; }
    // A single picture, not a page of an atlas, may be drawn from a page that it shares with others.
    void AllowSharing() { shareable_ = true; }
    bool IsShareable() const { return shareable_; }
    // The share of its baked size at which it is kept: once loaded, the one it was loaded at, and before, the one that
    // what was seen of it asks for.
    float ShareToKeep() const;
    // Whether, kept at `share`, what was seen of it since it was loaded asks for mipmaps, or for more pixels.
    bool NeedsMipmaps(float share) const { return least_ < share * kLeastShareWithoutMipmaps; }
    bool NeedsMorePixels(float share) const;
    // How many halvings of a picture kept at `share` its margins leave room for.
    static int DeepestMipmapAt(float share);
    // The widest and tallest texture that the renderer takes; 0 when there is none.
    static int LargestSide();
    // A size this close to what is seen is taken as enough.
    static constexpr float kTolerance = 0.03f;
    // Drawn at no less than this share of its loaded size, a picture is sampled from its full pixels even where it has
    // mipmaps (the first would be taken below 2^-(0.5 - the mipmaps' bias of -0.4), about 0.54), so until then it goes
    // without: they would add a third to its memory and change nothing on the screen.
    static constexpr float kLeastShareWithoutMipmaps = 0.6f;
    // The picture's size in pixels; 0 for a mask.
    Vec2 Size() const { return size_; }
    // Tells how many window pixels a pixel of the picture was drawn on, so that it is kept large enough.
    void Seen(float windowPixelsPerPixel) { seen_ = std::max(seen_, windowPixelsPerPixel); }
    // Tells how few window pixels a pixel of the picture may cover for the rasteriser, so that the picture gets
    // mipmaps once it is drawn small enough to need them.
    void Sampled(float windowPixelsPerPixel) { least_ = std::min(least_, windowPixelsPerPixel); }
    // Tells the part of the picture, in its own 0 to 1, that was drawn grey: only that part gets a grey twin.
    void SeenGrey(const Rect& area) { greyWanted_ = greyWanted_.Union(area); }
    // The part of the picture that the grey twin holds, in its own 0 to 1.
    const Rect& GreyArea() const { return greyArea_; }
    bool IsLoaded() const { return plain_ || grey_; }
    bool HasMipmaps() const { return mipmapped_; }
    // The share of the picture's size at which its pixels were last loaded.
    float KeptShare() const { return kept_; }
    // White pixels of the given opacity; clear ones when it is null.
    void WriteMask(int x, int y, int width, int height, const std::uint8_t* opacity, int stride);
    // Null when the file cannot be read, which is logged once.
    SDL_Texture* Use(bool grey);
    void Release();
    // For a file that was written anew.
    void Replace(Vec2 size) {
        Release();
        size_ = size;
    }

    // For a picture of its own, not a page that many sprites share: it is let go soon after it is last drawn, since
    // loading it again costs only its own pixels.
    void MarkSingle() { single_ = true; }

    // In the engine's real time.
    double LastUse() const { return lastUse_; }
    // For a picture that is about to be drawn.
    void Touch();

    // Releases every texture; from now on they go to this renderer.
    static void SetRenderer(SDL_Renderer* renderer);
    // Of the pictures that were not drawn for a moment, and, once the next frame is drawn, of those that it did not
    // draw: for when the scene changes.
    static void ReleaseUnused();
    // Of those that were not drawn for long, and those that the scene before left; before each frame is drawn, which
    // then has the room that they took.
    static void ReleaseStale();

private:
    SDL_Texture* Load(bool grey);
    SDL_Texture* Stream(PngReader& reader, bool grey);
    SDL_Texture* LoadComposed();
    // The pixels of a picture of this size that the grey twin is to hold; they become its GreyArea.
    SDL_Rect TakeGreyArea(int width, int height);

    std::filesystem::path file_;
    std::vector<Piece> pieces_;
    // Of a page made of pieces.
    int deepestOnPage_ = 0;
    bool shareable_ = false;
    Vec2 size_;
    int width_ = 0;
    int height_ = 0;
    SDL_Texture* plain_ = nullptr;
    SDL_Texture* grey_ = nullptr;
    double lastUse_ = 0;
    // The frame that last drew it.
    std::uint64_t lastFrame_ = 0;
    // Window pixels per pixel of the picture: the most that was seen since it was loaded, and what it was loaded at.
    float seen_ = 0;
    float kept_ = 1;
    // The fewest window pixels per pixel of the picture that it was drawn on since it was loaded.
    float least_ = INFINITY;
    bool mipmapped_ = false;
    // A mask kept at one byte a pixel.
    bool oneByte_ = false;
    Rect greyWanted_{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    Rect greyArea_{{0, 0}, {1, 1}};
    bool broken_ = false;
    bool single_ = false;
};

}  // namespace vorak
