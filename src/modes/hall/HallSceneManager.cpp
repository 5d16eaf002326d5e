/*
 * Runs a hall battle on top of WaveBattleManager and keeps the total damage as its score. Damage
 * events add to hallDamage and redraw the label, while close-up events move that label to another
 * parent and back. Starting, giving up and other reports go to analytics under names that carry
 * the season. A finished run hands this object to PopupHallResult.
 */
#include "modes/hall/HallSceneManager.h"

#include "battle/flow/hud/Pop.h"
#include "battle/units/PlayerUnit.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "modes/hall/PopupHallResult.h"
#include "platform/Log.h"
#include "player/ArenaManager.h"
#include "player/CurrentScene.h"
#include "player/DungeonManager.h"
#include "player/PlayerManager.h"
#include "ui/AnalyticsEvent.h"

namespace vorak {
namespace {

constexpr float kPopScale = 1.5f;

// The season id is appended to the name, so in season 7 "HallBegin" is reported as "HallBegin7".
std::string SeasonEvent(const std::string& event) {
    return event + std::to_string(ArenaManager::hall.seasonData.seasonId);
}

}  // namespace

VORAK_COMPONENT(HallSceneManager);

void HallSceneManager::Awake() {
    WaveBattleManager::Awake();
    go_HallDamage = Bind("go_HallDamage");
    tx_HallDamage = Bind<Text>("tx_HallDamage");
    tr_HallDamage = Bind("tr_HallDamage");
    tr_HallDamage_Effect = Bind("tr_HallDamage_Effect");
    Listen(monsterDamaged, [this](int damage) { AddHallDamage(damage); });
    // The flag is inverted: an open close-up means that the label is away from its own place.
    Listen(closeUpToggled, [this](bool isOpen) { MoveHallDamageText(!isOpen); });
}

void HallSceneManager::Init() {
    CurrentScene::type = SceneType::Play_Hall;
}

void HallSceneManager::SetUpRun() {
    SetUpSquad(PlayerManager::playerData.levelTable.hpBonus, PlayerManager::GetSelectCharacter());
    LogAnalyticsEvent(SeasonEvent("HallBegin"), {{"StageId", DungeonManager::selectRegion.id},
                                                 {"CharInfo", playerUnit->GetSelectCharacterInfo()}});
    // Draws the starting total, as the label is otherwise updated only when damage arrives.
    RefreshHallDamage();
}

std::vector<int> HallSceneManager::StartingStageSkills() const {
    // Both the hard and the very hard skill of the selected stage apply from the start, whatever
    // difficulty is selected.
    return {DungeonManager::selectRegion.hardStageSkill, DungeonManager::selectRegion.veryHardStageSkill};
}

void HallSceneManager::AddHallDamage(int damage) {
    hallDamage += damage;
    RefreshHallDamage();
    Pop(go_HallDamage, kPopScale);
    Log::Info(Format("<color=#FF0099>전당 데미지 : + {0} 누적 : {1}</color>", damage, hallDamage));
}

void HallSceneManager::RefreshHallDamage() {
    tx_HallDamage->SetText(std::to_string(hallDamage));
}

void HallSceneManager::MoveHallDamageText(bool isOrigin) {
    go_HallDamage->SetParent(isOrigin ? tr_HallDamage : tr_HallDamage_Effect, Keep::Local);
    // Keep::Local carries the old offset over to the new parent, so it is cleared to put the label
    // exactly on that parent.
    go_HallDamage->SetLocalPosition({});
}

void HallSceneManager::LogRun(const std::string& event) const {
    LogAnalyticsEvent(SeasonEvent(event), GetRunParameters({"RemainHP", GetRemainHp()}));
}

void HallSceneManager::Del_Pause() {
    // Logged before leaving, while the battle that supplies the remaining HP and run parameters is
    // still there.
    LogRun("HallGiveUp");
    ReturnLobby();
}

// Winning or losing makes no difference to which result is shown, since the hall scores damage.
void HallSceneManager::ShowResult(bool /*won*/) {
    PopupHallResult::Instance().Show(this);
}

}  // namespace vorak
