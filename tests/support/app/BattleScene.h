// A battle scene entered directly, with the real tables and screen but no server and no lobby. It can be played up to
// the result popup. Enter may be called again for the next battle.
//
//     BattleScene game;
//     game.Enter({.stage = 3, .level = 4, .seed = 7});
//     game.bot.PlayToEnd();
//     EXPECT_TRUE(game.Won());
#pragma once

#include <map>
#include <vector>

#include "battle/flow/IngameManager.h"
#include "foundation/GameTypes.h"
#include "support/battle/BattleBot.h"
#include "support/ui/ScreenCheck.h"
#include "support/ui/TestUi.h"

namespace vorak {

struct BattleSetup {
    // Explore, Tower, Cave or Hall.
    GameMode mode = GameMode::Explore;
    // A row of the region table.
    int stage = 1;
    int difficulty = Difficulty::Normal;
    // Character ids, the leader first; the starters when empty.
    std::vector<int> squad = {};
    // Of every member, though none falls below the first level of its grade or is awakened without the gift.
    int level = 1;
    // Owned heroes, in the squad or not, that have a level of their own.
    std::map<int, int> levels = {};
    int awakenLevel = 0;
    int playerLevel = 1;
    int seed = 1;
    // Replaces the stage's waves unless it is empty.
    std::vector<int> waves = {};
};

class BattleScene : public TestUi {
public:
    explicit BattleScene(int language = JourneyLanguage(), Vec2 pixels = JourneyWindow()) : TestUi(language, pixels) {}

    // Returns with the opening cover in place.
    void Enter(const BattleSetup& setup);
    // Of a battle that has ended.
    static bool Won();

    static IngameManager& Manager() { return IngameManager::Instance(); }
    static PlayerUnit& Player() { return *Manager().playerUnit; }
    static SkillSelectUI& Hand() { return *Manager().skillSelectUI; }

    // Also fails the test for each flaw that CheckScreen sees.
    void Screenshot(const std::string& name) override;

    BattleBot bot{*this};
};

}  // namespace vorak
