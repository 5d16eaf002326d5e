// Baked pictures. A Sprite stays valid for the whole process; its pixels are loaded when it is first drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace vorak {

class Texture;

struct Sprite {
    // "<Atlas or folder>/<name>".
    std::string name;
    // In canvas units.
    Vec2 size;
    // The nine-slice border; all 0 for a plain picture.
    Insets border;
    Texture* texture = nullptr;
    // Texture coordinates: `min` at the picture's lower left corner, `max` at its upper right.
    Rect uv;
    // Every pixel of it is fully opaque.
    bool opaque = false;
};

// One group of a picture that was baked in parts. Positions are canvas units from the middle of the picture's bottom
// edge, y up.
struct SheetPart {
    std::string id;
    const Sprite* sprite = nullptr;
    Rect bounds;
    Vec2 pivot;
};

struct Sheet {
    Vec2 size;
    // In drawing order.
    std::vector<SheetPart> parts;
};

class Sprites {
public:
    // "<Atlas>/<sprite>" or "<Folder>/<texture>"; a bare name is a sprite of "UI_Atlas". Null when there is none.
    static const Sprite* Find(std::string_view name);
    // The same, but a missing picture is an error.
    static const Sprite* Require(std::string_view name);
    static bool HasAtlas(std::string_view atlas);
    // The parts of "Skin/<skin>" or "Monster/<name>", or null.
    static const Sheet* FindSheet(std::string_view name);
    // Decodes a downloaded picture; null when it is none.
    static const Sprite* LoadFile(const std::string& file);
    // Frees the pixels of everything that was not drawn lately.
    static void ReleaseUnused();
};

}  // namespace vorak
