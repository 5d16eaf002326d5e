// Pictures by atlas or folder and name. The engine keeps them by their path; each scene's manager lets go of the pixels
// that the last scene left behind.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Singleton.h"

namespace vorak {

class SpriteManager : public Singleton<SpriteManager> {
public:
    // What the warning of a sprite that its atlas lacks begins with.
    static constexpr const char* kMissingSprite = "There is no sprite ";

    // Null when the atlas has no such sprite. A missing atlas throws.
    const Sprite* LoadSprite(std::string_view atlasPath, std::string_view spriteName) const;
    // A missing picture is a fatal report and gives null.
    const Sprite* LoadTexture(std::string_view parentPath, std::string_view path) const;

protected:
    void Awake() override { Sprites::ReleaseUnused(); }
};

}  // namespace vorak
