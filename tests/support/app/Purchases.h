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

// Until the reward has flown to its counter, or its box has been closed, and `popup` alone is open.
inline void AwaitReward(Game& game, const std::string& popup) {
    const auto isCovered = [&popup] { return Game::OpenPopups().back() != popup; };
    for (int tries = 0; tries < 40 && game.RunUntil(isCovered, 2); ++tries) {
        game.Run(1);
        if (isCovered()) game.PressKey(Key::Back);
    }
    ASSERT_THAT(Game::OpenPopups(), testing::ElementsAre(popup));
}

}  // namespace vorak
