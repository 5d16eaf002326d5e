/*
 * Sets up a battle by writing the player, dungeon and arena statics directly and loading the
 * battle scene on top of them. Enter clears what an earlier battle left, seeds the account, the
 * dungeon choice and the arena, then loads the scene and runs one frame. The order matters: the
 * arena is seeded from the region just chosen, and the player's stats are refreshed after the
 * characters are made.
 */
#include "support/app/BattleScene.h"

#include <gtest/gtest.h>

#include "battle/units/PlayerUnit.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "player/ArenaManager.h"
#include "player/DungeonManager.h"
#include "player/PlayerManager.h"
#include "support/ui/ScreenCheck.h"
#include "tables/GlobalCsv.h"
#include "ui/popups/PopupManager.h"

namespace vorak {
namespace {

void SeedAccount(const BattleSetup& setup) {
    const std::vector<int> starters = GlobalCsv::GetIntList("START_CHARATER");
    Deck deck;
    deck.li_Character = setup.squad.empty() ? starters : setup.squad;
    PlayerManager::li_Deck = {deck};
    PlayerManager::currentDeck = 0;

    // The tower fights with the starters, whoever is in the squad.
    std::map<int, int> levels = setup.levels;
    // An entry that exists is kept by try_emplace, so a level from setup.levels wins over
    // setup.level, and a starter who is also in the squad is added once.
    for (const auto& ids : {deck.li_Character, starters}) {
        for (const int id : ids) levels.try_emplace(id, setup.level);
    }
    PlayerManager::li_HaveCharacter.clear();
    for (const auto& [id, level] : levels) {
        const CharacterPtr fresh = CharacterData::Make(id);
        // The fresh character supplies the lower bound: one that starts at level 11 stays at 11
        // when level 1 is asked for, and gets 20 when 20 is.
        PlayerManager::li_HaveCharacter.push_back(
            CharacterData::Make(id, std::max<int>(level, fresh->level), fresh->HaveAwaken() ? setup.awakenLevel : 0));
    }

    PlayerData& player = PlayerManager::playerData;
    player.level = setup.playerLevel;
    player.levelTable = PlayerLevelCsv::GetData(setup.playerLevel);
    player.RefreshPlayerStat(PlayerManager::GetSelectCharacter());
}

// Makes the stage that of the tower's season and of today's cave.
void SeedArena(const RegionCsv::Data& stage) {
    ArenaManager::tower.seasonData.stageSkillId = stage.towerStageSkill;
    // Without a cave row for this region, the cave keeps the table data it had.
    if (const auto* cave = CaveCsv::FindFirst([&stage](const auto& row) { return row.regionId == stage.id; }))
        ArenaManager::cave.tableData = *cave;
}

const char* SceneOf(GameMode mode) {
    return mode == GameMode::Tower  ? "Play_Tower"
           : mode == GameMode::Cave ? "Play_Cave"
           : mode == GameMode::Hall ? "Play_Hall"
                                    : "Play";
}

}  // namespace

void BattleScene::Enter(const BattleSetup& setup) {
    PopupManager::Instance().DestroyAll();
    Tweens::KillAll();
    Time::scale = 1;

    SeedAccount(setup);
    DungeonManager::mode = setup.mode;
    DungeonManager::selectRegion = RegionCsv::At(setup.stage);
    // This has to follow the assignment above, which would overwrite the waves.
    if (!setup.waves.empty()) DungeonManager::selectRegion.wave = setup.waves;
    DungeonManager::selectDifficulty = setup.difficulty;

    SeedArena(DungeonManager::selectRegion);

    // The seed can be set only after loading, which brings the manager, and must be set before the
    // step.
    Scene::Load(SceneOf(setup.mode));
    // The battle makes its first draw on its first frame.
    Manager().SetRandomSeed(setup.seed);
    Step();
}

bool BattleScene::Won() {
    return Player().IsAlive();
}

void BattleScene::Screenshot(const std::string& name) {
    TestUi::Screenshot(name);
    CheckScreen(name);
}

}  // namespace vorak
