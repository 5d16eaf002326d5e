// What the tower's, the cave's and the hall's battles do differently, without a server.
#include <gtest/gtest.h>

#include "battle/units/PlayerUnit.h"
#include "modes/tower/TowerSceneManager.h"
#include "support/app/BattleScene.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "tables/world/RegionCsv.h"

namespace vorak {
namespace {

constexpr int kTower = 1001;
constexpr int kCave = 3001;

// Every case is a climb of one floor. Its outcome is staged by overwriting the turn count and the
// damage taken when EndGame is entered, before the result is scored. A last turn equal to the
// limit still earns the turn bonus, one turn more does not, and a single lost hit point costs the
// unhurt bonus.
TEST(ArenaBattleTest, AFloorCountsForItsBonusesOnlyWhenQuickOrUnhurt) {
    BattleScene game;
    const int limit = GlobalCsv::GetInt("TOWER_TURN_COUNT");
    const auto& floors = RegionCsv::At(kTower).wave;
    // The search result is dereferenced unchecked, so the tower's table must hold a boss floor.
    // Its first floor must not be one, as that case expects no boss kill.
    const int bossFloor = *std::ranges::find_if(floors, [](int id) { return WaveSetCsv::At(id).isBoss; });
    const struct {
        int wave, lastTurn, hpLost, turnBonus, noneDamage, bossKill;
    } cases[] = {
        {floors.front(), limit, 0, 1, 1, 0},
        {bossFloor, limit + 1, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        game.Enter({.mode = GameMode::Tower, .stage = kTower, .level = 15, .playerLevel = 15, .waves = {c.wave}});
        auto& run = game.Manager().GetChildManager<TowerSceneManager>();
        const Connection staging = run.stateEntered.Connect([&](IngameState state) {
            if (state != IngameState::EndGame) return;
            run.turn = c.lastTurn;
            run.playerUnit->takeDamageValue = c.hpLost;
        });
        game.bot.PlayToEnd();
        game.WaitFor("PopupTowerResult");
        EXPECT_EQ(game.TextOf("tx_WinLose"), LanguageCsv::GetString("CONQUEST"));
        // One floor won from the bottom leaves upFloor at 2.
        EXPECT_EQ(run.upFloor, 2);
        EXPECT_EQ(run.turnBonus, c.turnBonus);
        EXPECT_EQ(run.noneDamage, c.noneDamage);
        EXPECT_EQ(run.bossKill, c.bossKill);
    }
}

TEST(ArenaBattleTest, TheCaveIsTheSameForEveryPlayer) {
    BattleScene game;
    game.Enter({.mode = GameMode::Cave, .stage = kCave});
    const std::string squad = game.Player().GetSelectCharacterInfo();
    const int hp = game.Player().hp;

    // The second entry asks for another squad and other levels. Equal squad and hp afterwards show
    // that the cave ignores both.
    game.Enter({.mode = GameMode::Cave, .stage = kCave, .squad = {200017, 200018}, .level = 15, .playerLevel = 15});
    EXPECT_EQ(game.Player().GetSelectCharacterInfo(), squad);
    EXPECT_EQ(game.Player().hp, hp);
}

}  // namespace
}  // namespace vorak
