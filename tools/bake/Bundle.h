// What is baked in one go: an atlas, or a single picture with its parts. It becomes "<name>.json", the index that the
// engine's Sprites read, and its pages: "<name>.png", "<name>.1.png" and so on.
#pragma once

#include <filesystem>
#include <vector>

#include "Picture.h"

namespace vorak::bake {

struct Bundle {
    // Does nothing when the files under `baked` were made from the same sources by the same `baker`.
    void Bake(const PictureReader& reader, const std::filesystem::path& baked, const std::string& baker) const;

    // Such as "1_Atlas/UI_Atlas" or "2_Texture/BG/forest".
    std::string name;
    std::vector<std::filesystem::path> sources;
    // Otherwise the first page is exactly the one picture.
    bool isAtlas = false;
    // Names the atlas's sprites that a screen draws together, one a line, which are packed before the others so that
    // they share the first page. Empty when there is none.
    std::filesystem::path together;
};

}  // namespace vorak::bake
