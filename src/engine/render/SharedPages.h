// Pages of single pictures, such as figures and the battle's dock, that a scene draws together, so that pictures from
// different files are drawn in one call. The pictures that a frame draws for the first time, each from its own
// texture, are laid on a page of their own once they are loaded: one that is just as large as they are at the size at
// which they were loaded, so that it costs what their own textures did. A page is made once and not laid out again;
// a picture that comes to be drawn small enough to need mipmaps, or larger than it is kept, goes back to its own
// texture. A page goes when none of its pictures was drawn for a while, or when the scene changed and the first frame
// after drew none of them.
#pragma once

#include "engine/render/Texture.h"

namespace vorak {

class SharedPages {
public:
    // A picture's texture coordinates on its page: `offset` + `scale` * its own.
    struct Place {
        Texture* page = nullptr;
        Vec2 offset;
        Vec2 scale;
    };

    static void BeginFrame();
    // Where a shareable picture is drawn from in this frame; null while it is drawn from its own texture.
    static const Place* Find(Texture& picture);
    // After a frame was painted: lays out pages of the pictures that it drew from their own textures and lets go of
    // pages that went out of use. True when a page was made, so that the frame must be painted again.
    static bool Settle();
    static void SceneChanged();
};

}  // namespace vorak
