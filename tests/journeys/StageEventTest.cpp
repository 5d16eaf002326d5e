/*
 * Plays a tower stage until an event offers a character, then checks that closing the exchange
 * keeps both the event and the team as they were.
 */
#include "battle/units/PlayerUnit.h"
#include "modes/shared/PopupStageEvent.h"
#include "support/app/BattleScene.h"

namespace vorak {
namespace {

TEST(StageEvent, AnOfferedCharacterJoinsOnlyOnceTheSwapIsConfirmed) {
    constexpr int kTower = 1001;
    BattleScene game;
    game.Enter({.mode = GameMode::Tower, .stage = kTower, .level = 10});
    game.bot.PlayUntil([&] { return game.Shown("PopupStageEvent") != nullptr; });
    game.Run(0.5f);
    game.Screenshot("tower-event");
    Node* offer = game.WaitFor("PopupStageEvent/Offer0");
    // The id is copied out of the offer, whose popup is expected to be gone at the last check.
    const auto hasJoined = [id = offer->As<StageEventContent>()->id] {
        return std::ranges::any_of(BattleScene::Player().li_Character,
                                   [id](const CharacterPtr& member) { return member->characterId == id; });
    };

    game.Tap("Offer0/Recruit");
    game.Tap("PopupCharacterChange/Close");
    EXPECT_TRUE(game.Shown("PopupStageEvent"));
    EXPECT_FALSE(hasJoined());

    game.Tap("Offer0/Recruit");
    // The bot takes over from the open exchange and plays on until the leader popup appears.
    game.bot.PlayUntil([&] { return game.Shown("PopupLeaderChange") != nullptr; }, 30);
    EXPECT_FALSE(game.Shown("PopupStageEvent"));
    EXPECT_TRUE(hasJoined());
}

}  // namespace
}  // namespace vorak
