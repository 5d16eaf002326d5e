/*
 * Shared answer steps for the endpoint classes: they read an answer into the stores or signal that
 * the stores have changed.
 */
#include "net/Endpoint.h"

#include "player/DungeonManager.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"

namespace vorak {

void ParseAccount(const Json& result) {
    GoodsManager::ParseGoodsData(result);
    PlayerManager::ParsePlayerData(result);
}

void ParseRewardedAccount(const Json& result) {
    ParseAccount(result);
    PlayerManager::ParseCharacterData(result, true);
}

void KeepRunRewards(const Json& result) {
    // Replaces what an earlier run left, rather than adding to it.
    DungeonManager::li_DungeonClearReward = RewardManager::ParseRewardData(result);
}

void AnnounceLobbyCounters() {
    // Carries no data, so the stores must be filled before this is called.
    AnswerEvents::charactersChanged.Emit();
    AnswerEvents::currenciesArrived.Emit();
}

}  // namespace vorak
