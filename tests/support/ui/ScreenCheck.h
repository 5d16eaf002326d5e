// Finds what a player would see wrong at a glance: a raw text key, a missing glyph, text outside its box, a control off
// the screen.
#pragma once

#include <string>
#include <vector>

namespace vorak {

// One line to each flaw of the scene as it stands.
std::vector<std::string> FindScreenFlaws();

}  // namespace vorak
