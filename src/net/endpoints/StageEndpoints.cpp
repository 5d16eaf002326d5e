/*
 * Reports the start and end of stage runs, fetches stage rankings and gathers mission progress for
 * battle reports. The end of a run sends its result together with the selected difficulty, the
 * current deck and the pending missions. Its answer updates the account, the new player's package
 * and the clear reward before the run's rewards are kept.
 */
#include "net/endpoints/StageEndpoints.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "player/DungeonManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/ShopManager.h"

namespace vorak {

// The Json library finds this function through the namespace of MissionNetData, which lets a whole
// vector be put into a request. Mission 12 with a count of 30 becomes {"id": 12, "count": 30}.
void to_json(Json& json, const MissionNetData& mission) {
    json = {{"id", mission.id}, {"count", mission.count}};
}

void NetDungeonEnter::Request(int regionCsvId, int difficulty, Del_Void onSuccess) {
    Send(Json{{"regionCsvId", regionCsvId}, {"difficulty", difficulty}}, std::move(onSuccess));
}

bool NetDungeonClear::Request(const StageRunReport& run, Del_Void onSuccess, Del_Void onRefused) {
    const Json parameters{
        {"regionCsvId", run.regionCsvId},
        {"isClear", run.isClear},
        {"point", run.point},
        {"reward", run.rewardBoxIds},
        {"missions", GetMissionSendList()},
        {"difficulty", DungeonManager::selectDifficulty},
        {"deckIdx", PlayerManager::currentDeck},
        {"duration", run.durationMilliseconds},
    };
    // If nothing was sent, OnRefused stays untouched, since it may belong to a request still under
    // way.
    if (!Send(parameters, std::move(onSuccess))) return false;
    OnRefused = std::move(onRefused);
    return true;
}

void NetDungeonClear::Refused(int errorCode) {
    // The exchange empties OnRefused as it hands the callback over, so one refusal cannot run it
    // twice.
    NetworkManager::ShowErrorPopupThen(errorCode, std::exchange(OnRefused, {}));
}

void NetDungeonClear::Apply(const Json& result) {
    ParseRewardedAccount(result);
    ShopManager::ParseNewUserPackage(result);
    PlayerManager::ParseStageClearReward(result);
    KeepRunRewards(result);
}

std::vector<MissionNetData> NetDungeonClear::GetMissionSendList() {
    std::vector<MissionNetData> missions;
    for (const MissionData& mission : MissionManager::li_MissionProgressForSendServer) {
        Log::Info(fmt::format("Reporting mission {}: {}", mission.id, mission.count));
        missions.push_back({mission.id, mission.count});
    }
    // Must run before the new request is sent, while IsBusy still speaks of earlier requests.
    // Calling this method without sending its result would lose the progress, as the list is
    // emptied here.
    if (!NetworkManager::Instance().IsBusy()) MissionManager::li_MissionProgressForSendServer.clear();
    return missions;
}

void NetStageRanking::Request(int difficulty, Del_Void onSuccess) {
    Send(Json{{"difficulty", difficulty}}, std::move(onSuccess));
}

void NetStageRanking::Apply(const Json& result) {
    DungeonManager::ParseStageRankingData(result);
}

void NetStageRanking_Top5::Request(int difficulty, int stage, Del_Void onSuccess) {
    Send(Json{{"difficulty", difficulty}, {"stage", stage}}, std::move(onSuccess));
}

void NetStageRanking_Top5::Apply(const Json& result) {
    DungeonManager::ParseStageTop5RankingData(result);
}

}  // namespace vorak
