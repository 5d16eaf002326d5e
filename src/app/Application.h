// Puts the game together on a running engine.
#pragma once

namespace vorak {

// Connects the floors that may not know each other, and opens the login scene.
void StartApplication();

}  // namespace vorak
