// Finds what a player would see wrong at a glance: a raw text key, a missing glyph, text outside its box, a control off
// the screen.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace vorak {

// Fails the test for each flaw of the scene as it stands.
void CheckScreen(const std::string& name);

// What VORAK_LANGUAGE and VORAK_WINDOW ask for, or English at 720 x 1280.
int JourneyLanguage();
Vec2 JourneyWindow();

}  // namespace vorak
