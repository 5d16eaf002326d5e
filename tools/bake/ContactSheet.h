// Many pictures side by side with their names, for looking at art without running the game.
#pragma once

#include <filesystem>
#include <vector>

#include "Picture.h"

namespace vorak::bake {

// Each picture is scaled to fit a square of `cell` pixels.
void WriteContactSheet(const std::vector<Picture>& pictures, int cell, const std::filesystem::path& file);

}  // namespace vorak::bake
