// Joins the engine to the game's texts, its fatal error box and its way of quitting.
#pragma once

namespace vorak {

// Call it once for each Engine, before the first scene is made.
void StartUpUi();

}  // namespace vorak
