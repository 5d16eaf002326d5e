/*
 * Runs the cave battle on top of the shared wave battle, supplying what differs: the squad, the
 * log events and the result popup. Characters and levels come from the cave's row and GlobalCsv,
 * not from the player's own progress.
 */
#include "modes/cave/CaveSceneManager.h"

#include "battle/units/PlayerUnit.h"
#include "engine/templates/Templates.h"
#include "foundation/Format.h"
#include "modes/cave/PopupCaveResult.h"
#include "player/ArenaManager.h"
#include "player/CurrentScene.h"
#include "player/DungeonManager.h"
#include "tables/GlobalCsv.h"
#include "tables/characters/PlayerLevelCsv.h"
#include "ui/AnalyticsEvent.h"

namespace vorak {

VORAK_COMPONENT(CaveSceneManager);

void CaveSceneManager::Init() {
    CurrentScene::type = SceneType::Play_Cave;
}

void CaveSceneManager::SetUpRun() {
    CharacterList squad;
    for (const int id : ArenaManager::cave.tableData.characters) {
        squad.push_back(CharacterData::Make(id, GlobalCsv::GetInt("CAVE_CHARACTER_LEVEL")));
    }
    // The hit point bonus is that of CAVE_USER_LEVEL. The squad must be set up before the log
    // below, which reads it from playerUnit.
    SetUpSquad(PlayerLevelCsv::GetData(GlobalCsv::GetInt("CAVE_USER_LEVEL")).hpBonus, std::move(squad));
    LogAnalyticsEvent(
        Format("CaveBegin{0}", ArenaManager::cave.tableId),
        {{"StageId", DungeonManager::selectRegion.id}, {"CharInfo", playerUnit->GetSelectCharacterInfo()}});
}

// Giving up goes straight to the lobby, without the result popup.
void CaveSceneManager::Del_Pause() {
    LogAnalyticsEvent(Format("CaveGiveUp{0}", ArenaManager::cave.tableId),
                      GetRunParameters({"RemainHP", GetRemainHp()}));
    ReturnLobby();
}

void CaveSceneManager::ShowResult(bool won) {
    using Type = PopupCaveResult::PopupType;
    PopupCaveResult::Instance().Show(won ? Type::Win : Type::Lose, this);
}

}  // namespace vorak
