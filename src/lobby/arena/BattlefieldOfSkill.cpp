/*
 * Draws the battlefield's panel from the survival and battlefield data and the global table. The
 * trophy threshold decides the lock and the rank icon alike, and an arriving battlefield reward
 * redraws everything but the timer.
 */
#include "lobby/arena/BattlefieldOfSkill.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "foundation/SubUtil.h"
#include "modes/pvp/PopupBattlefield.h"
#include "modes/pvp/PvPRankIcon.h"
#include "net/AnswerEvents.h"
#include "player/PlayerManager.h"
#include "tables/GlobalCsv.h"

namespace vorak {
namespace {

int NeededTrophies() {
    return GlobalCsv::GetInt("BATTLEFIELD_NEED_TROPHY");
}

}  // namespace

VORAK_COMPONENT(BattlefieldOfSkill);

void BattlefieldOfSkill::Awake() {
    ArenaPanel::Awake();
    tx_Point = Bind<Text>("Points/Label");
    rankIcon = Bind<PvPRankIcon>("rankIcon");
    Listen(AnswerEvents::battlefieldRewardArrived, [this] { Refresh(); });
}

bool BattlefieldOfSkill::IsLocked() const {
    // Reaching the threshold is enough: if 500 are needed, 499 is locked and 500 is open.
    return NeededTrophies() > PlayerManager::playerSurvivalData.topTrophy;
}

void BattlefieldOfSkill::Refresh() {
    // The icon shows the rank that the mode asks for, not the player's own.
    rankIcon->SetRank(NeededTrophies());
    SetBlocked(IsLocked());
    RefreshPoint();
}

void BattlefieldOfSkill::RefreshPoint() {
    const int point = PlayerManager::playerBattlefieldData.point;
    const int goal = GlobalCsv::GetInt("BATTLEFIELD_REWARD_POINT");
    // Points aren't capped at the goal: 12 of 10 reads "12 / 10", with the 12 coloured.
    tx_Point->SetText(Format(point >= goal ? "<color=#FFAE00>{0}</color> / {1}" : "{0} / {1}", point, goal));
}

void BattlefieldOfSkill::RefreshTimer() {
    tx_Timer->SetText(SubUtil::GetRemainTimeString(PlayerManager::timeInfo.dailyEndTs, true));
}

void BattlefieldOfSkill::ShowRules(bool isError) {
    PopupBattlefieldRule::Instance().Show(isError);
}

void BattlefieldOfSkill::Open() {
    PopupBattlefield::Instance().Show();
}

}  // namespace vorak
