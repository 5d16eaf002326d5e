/*
 * Follows a character from its first card to its last level, through awakening, profile and squad,
 * by way of the server's requests. Cards, gold, runes and profiles come in as mail, the route by
 * which the tests hand things to the account. The small level tables set by the fixture keep the
 * sums short enough to check by hand.
 */
#include "ServerTest.h"

namespace vorak::server {
namespace {

class Characters : public ServerTest {
protected:
    Characters() {
        CharacterLevelCsv::SetRows({{1, 4, 4, 4, 4, 50, 25}, {2, 6, 6, 6, 6, 70, 25}, {3, -1, -1, -1, -1, 0, 0}});
        PlayerLevelCsv::SetRows({{1, 20, 60, 0}, {2, 100, 70, 0}, {3, -1, 80, 0}});
    }

    Json OpenMailWith(int rewardId, int count) {
        // The whole mailbox is replaced, so the mail can have serial 1 each time.
        Edit([&](Account& account) { account.mailbox = {{.srl = 1, .rewardId = rewardId, .rewardCount = count}}; });
        return player.Call("play/posts/open", {{"srl", 1}});
    }

    const Json hero{{"characterId", kHero}};
};

TEST_F(Characters, CardsUnlockThenLevelThenTurnToGold) {
    Become({.gold = 100});
    ExpectRefused(ErrorCode::CharacterNotOwned, "play/character/levelUp", hero);
    // The first card unlocks the character and the other 3 count towards the 4 that level 2 costs.
    EXPECT_EQ(OpenMailWith(kHero, 4)["characters"][0]["exp"], 3);
    ExpectRefused(ErrorCode::CharacterNotReady, "play/character/levelUp", hero);

    // 3 + 8 cards less the 4 spent leave 7. The 25 experience gained less the 20 for player level
    // 2 leave 5, and 50 of the 100 gold are gone.
    OpenMailWith(kHero, 8);
    const Json raised = player.Call("play/character/levelUp", hero)["characters"][0];
    EXPECT_EQ(raised["level"], 2);
    EXPECT_EQ(raised["exp"], 7);
    EXPECT_EQ(player.user["level"], 2);
    EXPECT_EQ(player.user["exp"], 5);
    // Stamina that was full at 60 is below the new cap of 70, so its timer starts.
    EXPECT_NE(Have("staminaRecoverTs"), 0) << "the cap rose";
    ExpectRefused(ErrorCode::LackOfGold, "play/character/levelUp", hero);

    // This makes exactly the 70 gold of the last level. It leaves none, so all the gold at the end
    // comes from the surplus cards.
    OpenMailWith(Goods::Gold, 20);
    player.Call("play/character/levelUp", hero);
    ExpectRefused(ErrorCode::LimitReached, "play/character/levelUp", hero);
    const Json surplus = OpenMailWith(kHero, 2)["reward"]["character"][0];
    EXPECT_EQ(surplus["overCount"], 2);
    EXPECT_GT(surplus["overGold"], 0);
    EXPECT_EQ(surplus["overGold"], Have("gold"));
}

TEST_F(Characters, AwakeningTakesLevelGoldAndEveryRuneOrNothing) {
    CharacterCsv::data[kHero].awakeningId = 1;
    AwakeningCsv::SetRows({{.id = 1, .openLevel = {2, -1}}});
    // All four entries are alike, so it does not matter which of them applies to the hero.
    const auto each = [](int amount) { return std::vector(4, amount); };
    AwakeningLevelCsv::SetRows({{0, each(1), each(0), each(0), each(0), each(3), each(500)}});
    Become({.gold = 600, .runes = 2});
    OpenMailWith(kHero, 1);
    ExpectRefused(ErrorCode::CharacterNotReady, "play/character/awaken", hero);
    Edit([](Account& account) { account.characters[kHero].level = 2; });
    ExpectRefused(ErrorCode::LackOfRunes, "play/character/awaken", hero);

    OpenMailWith(Goods::RuneDark, 1);
    EXPECT_EQ(player.Call("play/character/awaken", hero)["characters"][0]["awakenLevel"], 1);
    // Gold 600 - 500, fire 2 - 1 and dark 2 + 1 - 3. The attempt refused for lack of runes took
    // nothing, or these would be lower.
    EXPECT_EQ(std::tuple(Have("gold"), Have("rune_fire"), Have("rune_water"), Have("rune_dark")),
              std::tuple(100, 1, 2, 0));
    ExpectRefused(ErrorCode::LimitReached, "play/character/awaken", hero);
}

TEST_F(Characters, AProfileMustBeOwnedAndBringsItsCharacter) {
    Become({});
    ExpectRefused(ErrorCode::CharacterNotReady, "play/character/profileState",
                  {{"characterId", kStarter}, {"pfstate", 2}});
    // The hero was not owned before, so the profile alone adds the character.
    EXPECT_EQ(OpenMailWith(kHero + kRewardIdBlock, 1)["characters"][0]["profile_state"], 1);
    player.Call("play/character/profileState", {{"characterId", kHero}, {"pfstate", 2}});
    const Json again = OpenMailWith(kHero + kRewardIdBlock, 1);
    // A second copy counts as surplus and does not put the chosen state back to 1.
    EXPECT_EQ(again["characters"][0]["profile_state"], 2);
    EXPECT_EQ(again["reward"]["charProfile"][0]["overCount"], 1);
}

TEST_F(Characters, ASquadNeverHoldsOneTwice) {
    SetGlobals({{"START_CHARATER", "200001,200002,200003"}});
    Become({});
    const auto slot = [](int id, int index) { return Json{{"deckIdx", 1}, {"characterId", id}, {"slotIdx", index}}; };
    ExpectRefused(ErrorCode::CharacterNotOwned, "play/character/slotChange", slot(kHero, 0));
    ExpectRefused(ErrorCode::BadRequest, "play/character/slotChange", slot(kStarter, 3));

    OpenMailWith(kHero, 1);
    player.Call("play/character/slotChange", slot(kHero, 1));
    const Json decks = player.Call("play/character/slotChange", slot(200003, 0))["deck"];
    // 200003 already stood in slot 2, so it trades places with 200001 from slot 0. The same squad
    // in deck 0 stays as it was.
    EXPECT_EQ(decks["1"], Json({200003, kHero, 200001}));
    EXPECT_EQ(decks["0"], Json({200001, 200002, 200003}));
}

}  // namespace
}  // namespace vorak::server
