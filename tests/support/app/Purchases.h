// Steps that the journeys through the shop and the passes share.
#pragma once

#include <string>
#include <vector>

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

inline void CollectPlaces(const Node& below, const std::string& name, std::vector<std::string>& places) {
    for (const Node* node : below.Children()) {
        if (!node->IsActiveInHierarchy()) continue;
        if (node->Name() == name) {
            places.push_back(below.Parent()->Name() + "/" + below.Name());
            EXPECT_EQ(node->SiblingIndex(), 0) << places.back();
        }
        CollectPlaces(*node, name, places);
    }
}

// Where the shown nodes of that name below `root` hang, as "Tier3/Normal"; each is drawn behind its new siblings.
inline std::vector<std::string> PlacesOf(Game& game, const std::string& root, const std::string& name) {
    std::vector<std::string> places;
    CollectPlaces(*game.Shown(root), name, places);
    return places;
}

}  // namespace vorak
