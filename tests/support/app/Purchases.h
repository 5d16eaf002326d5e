// Steps that the journeys through the shop and the passes share.
#pragma once

#include <string>

#include "support/app/Game.h"

namespace vorak {

// Waits for a popup and for the end of its scale-in, and takes its screenshot.
inline void LookAt(Game& game, const std::string& popup, const std::string& screenshot) {
    game.WaitFor(popup);
    game.Run(0.5f);
    game.Screenshot(screenshot);
}

// Taps a product or a reward, and then the button under its contents.
inline void Take(Game& game, const std::string& path) {
    game.Tap(path);
    game.Tap("PopupProductInfo/Yes");
}

}  // namespace vorak
