/*
 * Reports tower, hall and cave runs to the server and passes the answers on to the arena store,
 * the account and the kept run rewards. The end of a cave run takes the longest path:
 * isCaveClearState is set when the request goes out, and an error or a reward sent by mail changes
 * it before the callback runs.
 */
#include "net/endpoints/ArenaEndpoints.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "player/ArenaManager.h"
#include "player/DungeonManager.h"
#include "player/EventManager.h"
#include "player/JsonRead.h"
#include "player/PlayerManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/popups/PopupCheck.h"

namespace vorak {

using CaveRewardCheck = DungeonManager::CaveRewardCheck;

void NetTowerInfo::Apply(const Json& result) {
    ArenaManager::ParseTowerData(result);
}

void NetTowerStart::Apply(const Json& result) {
    ParseAccount(result);
    // Both event flags are taken at the start of the run, so they tell what was running on entry.
    EventManager::isEnterGoldEvent = EventManager::GetTimeEvent(TimeEventType::TowerGold, true).has_value();
    EventManager::isEnterRubyEvent = EventManager::GetTimeEvent(TimeEventType::TowerRuby, true).has_value();
}

void NetTowerEnd::Request(int floor, int score, Del_Void onSuccess) {
    Send(Json{{"floor", floor}, {"score", score}}, std::move(onSuccess));
}

void NetTowerEnd::Apply(const Json& result) {
    ArenaManager::ParseTowerData(result);
    ParseAccount(result);
    KeepRunRewards(result);
}

void NetHallInfo::Apply(const Json& result) {
    ArenaManager::ParseHallData(result);
}

void NetHallEnd::Request(int score, Del_Void onSuccess) {
    // The deck is the one selected at the moment of sending.
    Send(Json{{"score", score}, {"deckIdx", PlayerManager::currentDeck}}, std::move(onSuccess));
}

void NetHallEnd::Apply(const Json& result) {
    ArenaManager::ParseHallData(result);
    ParseAccount(result);
    KeepRunRewards(result);
}

void NetHallMissionRewardGet::Apply(const Json& result) {
    ParseRewardedAccount(result);
    ArenaManager::ParseHallData(result);
}

void NetCaveInfo::Apply(const Json& result) {
    ArenaManager::ParseCaveData(result);
}

void NetCaveEnter::Request(bool isAds, Del_Void onSuccess) {
    Send(Json{{"isAds", isAds}}, std::move(onSuccess));
}

void NetCaveEnter::Apply(const Json& result) {
    ArenaManager::ParseCaveData(result);
}

void NetCaveClear::Request(bool isClear, Del_Void onSuccess) {
    // A request that was not sent leaves the reward state as it was.
    if (!Send(Json{{"isClear", isClear}, {"tableId", ArenaManager::cave.tableId}}, std::move(onSuccess))) return;
    DungeonManager::isCaveClearState = isClear ? CaveRewardCheck::OpenCave : CaveRewardCheck::None;
}

void NetCaveClear::Refused(int errorCode) {
    // Takes back the OpenCave that Request set for a won run, since no reward came.
    DungeonManager::isCaveClearState = CaveRewardCheck::None;
    // Moving the callback out leaves OnSuccess empty, so it runs only from the closing of the
    // error box.
    NetworkManager::ShowErrorPopupThen(errorCode, std::exchange(OnSuccess, {}));
}

void NetCaveClear::Apply(const Json& result) {
    ParseAccount(result);
    ArenaManager::ParseCaveData(result);
}

void NetCaveClear::Finish(const Json& result) {
    // The field may be absent, which counts as an ordinary end.
    if (result.contains("isPostReward") && ReadBool(result, "isPostReward")) {
        // Replaces OpenCave. The early return skips KeepRunRewards and RunOnSuccess, because the
        // popup now holds the callback.
        DungeonManager::isCaveClearState = CaveRewardCheck::OpenPost;
        PopupCheck::Instance().Show(LanguageCsv::GetString("CAVE_TIMEOVER_DESC"), true, std::exchange(OnSuccess, {}));
        return;
    }
    KeepRunRewards(result);
    Log::Info(fmt::format("Cave rewards: {}", DungeonManager::li_DungeonClearReward.size()));
    RunOnSuccess();
}

void NetCaveGetReward::Apply(const Json& result) {
    ParseRewardedAccount(result);
    ArenaManager::ParseCaveData(result);
}

}  // namespace vorak
