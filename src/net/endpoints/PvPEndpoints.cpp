/*
 * Reports the results of survival and battlefield matches and takes in the rewards of both modes.
 * The two match reports carry the pending mission progress from
 * NetDungeonClear::GetMissionSendList, which may empty that list, so it is called once per report.
 * Reward answers are parsed into the account and then into the data of their mode.
 */
#include "net/endpoints/PvPEndpoints.h"

#include "net/endpoints/StageEndpoints.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/PvPManager.h"

namespace vorak {

void NetSurvivalClear::Request(bool isWin) {
    Send(Json{{"missions", NetDungeonClear::GetMissionSendList()}, {"isWin", isWin}});
}

void NetSurvivalGetReward::Apply(const Json& result) {
    ParseRewardedAccount(result);
    PlayerManager::ParsePlayerSurvivalData(result);
}

void NetSurvivalGetDailyReward::Request(Node* parent, Vec2 start, Del_Void onSuccess) {
    Claim(kNoParameters, parent, start, std::move(onSuccess));
}

void NetSurvivalGetDailyReward::Finish(const Json& result) {
    // The base call starts the presentation, and the callback follows at once without waiting for
    // its end.
    ClaimEndpoint::Finish(result);
    RunOnSuccess();
}

void NetPvPRegionInfo::Apply(const Json& result) {
    PvPManager::ParsePvPMonsterData(result);
}

void NetBattlefieldClear::Request(bool isWin, const std::vector<int>& myDeck, const std::vector<int>& enemyDeck) {
    Send(Json{
        {"missions", NetDungeonClear::GetMissionSendList()},
        {"isWin", isWin},
        {"myDeck", myDeck},
        {"enemyDeck", enemyDeck},
        {"monsterID", PvPManager::pvpMonsterData.monsterId},
    });
}

void NetBattlefieldRewardGet::Apply(const Json& result) {
    ParseRewardedAccount(result);
    PlayerManager::ParsePlayerBattlefieldData(result);
}

void NetBattlefieldRewardGet::Arrived() {
    AnswerEvents::seasonPassChanged.Emit();
    // Shares the signals of the special reward, so a signal added there is emitted for both kinds
    // of box.
    NetBattlefieldSpecialRewardGet::Arrived();
}

void NetBattlefieldSpecialRewardGet::Arrived() {
    AnnounceLobbyCounters();
    AnswerEvents::battlefieldRewardArrived.Emit();
}

void NetBattlefieldRewardReset::Apply(const Json& result) {
    GoodsManager::ParseGoodsData(result);
    PlayerManager::ParsePlayerBattlefieldData(result);
    AnswerEvents::rubiesPaid.Emit(false);
}

}  // namespace vorak
