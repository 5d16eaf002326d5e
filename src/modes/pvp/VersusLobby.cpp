/*
 * Fills the monster panel shared by the two versus lobbies from PvPManager and tells whether its
 * rotation still runs. Refresh redraws the monster itself, while the countdown has its own method
 * because the lobby's timer calls it every second.
 */
#include "modes/pvp/VersusLobby.h"

#include "battle/units/SkillManager.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "player/PvPManager.h"
#include "services/Warnings.h"
#include "ui/SpriteManager.h"

namespace vorak {

VORAK_COMPONENT(PvPMonsterPanel);

bool PvPMonsterPanel::IsRotationCurrent() {
    // At the exact refresh time the rotation already counts as expired. Server time is used, so
    // the device clock does not decide.
    return SubUtil::GetServerTime() < PvPManager::pvpMonsterRefreshTime;
}

void PvPMonsterPanel::AnnounceRotation() {
    ShowWarning("PVP_MONSTER_ROTATION");
}

void PvPMonsterPanel::Awake() {
    sp_Monster = Bind<Image>("sp_Monster");
    tx_Condition = Bind<Text>("tx_Condition");
    sc_Condition = Bind<ScrollView>("sc_Condition");
    tx_MonsterRefreshTimer = Bind<Text>("tx_MonsterRefreshTimer");
}

void PvPMonsterPanel::Refresh() {
    sp_Monster->SetSprite(SpriteManager::Instance().LoadTexture("Monster", PvPManager::pvpMonsterData.resName));
    tx_Condition->SetText(SkillManager::GetMonsterStartConditionDesc(PvPManager::pvpMonsterData));
    // Sets the scroll position anew, since the condition text may have changed length.
    sc_Condition->SetVerticalPosition(1);
}

void PvPMonsterPanel::RefreshMonsterRefresh() {
    tx_MonsterRefreshTimer->SetText(SubUtil::GetRemainTimeString(PvPManager::pvpMonsterRefreshTime, true));
}

}  // namespace vorak
