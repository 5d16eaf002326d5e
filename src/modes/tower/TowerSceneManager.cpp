/*
 * Adds the tower's rules to the wave battle of the base class, which calls the overrides below as
 * a run proceeds. The wave hooks collect the counters of the score, and ShowResult completes them
 * with the floor before handing the run to PopupTowerResult.
 */
#include "modes/tower/TowerSceneManager.h"

#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "modes/tower/PopupTowerResult.h"
#include "player/ArenaManager.h"
#include "player/CurrentScene.h"
#include "player/PlayerManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/AnalyticsEvent.h"

namespace vorak {

VORAK_COMPONENT(TowerSceneManager);

EventParameters GetTowerSeasonParameters() {
    const TowerSeasonData& season = ArenaManager::tower.seasonData;
    return {{"TowerRegionId", season.regionId},
            {"TowerCondition", season.stageSkillId},
            {"TowerSeasonId", season.seasonId}};
}

void TowerSceneManager::Init() {
    CurrentScene::type = SceneType::Play_Tower;
}

void TowerSceneManager::SetTurn(int newTurn) {
    turn = newTurn;
    tx_Turn->SetText(
        Format("{0} \n {1} {2}", LanguageCsv::GetString("FLOOR", wave + 1), turn, LanguageCsv::GetString("TURN")));
}

void TowerSceneManager::SetUpRun() {
    SetUpSquad(PlayerManager::playerData.levelTable.hpBonus, PlayerManager::GetBaseCharacter());
    EventParameters parameters = GetTowerSeasonParameters();
    // Puts the level ahead of the season's parameters, which TowerEnd shares.
    parameters.insert(parameters.begin(), {"UserLevel", PlayerManager::playerData.level});
    LogAnalyticsEvent("TowerBegin", parameters);
}

std::vector<int> TowerSceneManager::StartingStageSkills() const {
    return {ArenaManager::tower.seasonData.stageSkillId};
}

Routine TowerSceneManager::CreateWave() {
    co_await WaveBattleManager::CreateWave();
    // Cleared for each new floor, after the base has set it up, so that the zero test in
    // OnWaveCleared speaks of this floor alone.
    playerUnit->takeDamageValue = 0;
}

std::string TowerSceneManager::DescribeCardUse(const SkillData& data) const {
    return Format("카드 사용 : {0}", data.srl);
}

void TowerSceneManager::OnWaveEnded() {
    causeDamage += monsterUnitManager->GetMonsterDamgedValue();
}

void TowerSceneManager::OnWaveCleared() {
    if (waveData.isBoss) ++bossKill;
    if (playerUnit->takeDamageValue == 0) ++noneDamage;
    // The limit itself still counts: with a limit of 5, clearing in turn 5 earns the bonus and
    // turn 6 does not.
    if (turn <= GlobalCsv::GetInt("TOWER_TURN_COUNT")) ++turnBonus;
}

void TowerSceneManager::ShowResult(bool won) {
    // Set before the popup opens, since its Show computes score and gold from it at once. A run
    // that ends at wave 11 reached floor 12.
    upFloor = wave + 1;
    using Type = PopupTowerResult::PopupType;
    PopupTowerResult::Instance().Show(won ? Type::Win : Type::Lose, this);
}

}  // namespace vorak
