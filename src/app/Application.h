// Puts the game together on a running engine.
#pragma once

#include <string>

namespace vorak {

// Connects the floors that may not know each other, and opens the first scene.
void StartApplication(const std::string& scene = "Login");

}  // namespace vorak
