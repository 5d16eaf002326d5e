// The requests that book the start and the end of a survival or battlefield match, and claim these modes' rewards.
#pragma once

#include <vector>

#include "net/Endpoint.h"

namespace vorak {

struct NetSurvivalEnter : Endpoint<NetSurvivalEnter> {
    static constexpr auto api = "play/pvp/start";
};

struct NetSurvivalClear : AccountEndpoint<NetSurvivalClear> {
    static constexpr auto api = "play/pvp/end";
    static void Request(bool isWin);
};

// The next trophy reward.
struct NetSurvivalGetReward : ClaimEndpoint<NetSurvivalGetReward> {
    static constexpr auto api = "play/pvp/reward";
    static void Apply(const Json& result);
};

// The bonus for the day's wins. The callback does not wait for the presentation.
struct NetSurvivalGetDailyReward : ClaimEndpoint<NetSurvivalGetDailyReward> {
    static constexpr auto api = "play/pvp/dailyReward";
    static void Request(Node* parent, Vec2 start, Del_Void onSuccess = {});
    static void Apply(const Json& result) { ParseAccount(result); }
    static void Finish(const Json& result);
    static void Arrived() { AnswerEvents::currenciesArrived.Emit(); }
};

// The monster set that both modes currently fight over.
struct NetPvPRegionInfo : Endpoint<NetPvPRegionInfo> {
    static constexpr auto api = "play/pvp/pvpRegionInfo";
    static void Apply(const Json& result);
};

struct NetBattlefieldEnter : Endpoint<NetBattlefieldEnter> {
    static constexpr auto api = "play/bfPvp/start";
};

struct NetBattlefieldClear : AccountEndpoint<NetBattlefieldClear> {
    static constexpr auto api = "play/bfPvp/end";
    // The decks are the character ids of the two squads.
    static void Request(bool isWin, const std::vector<int>& myDeck, const std::vector<int>& enemyDeck);
};

struct NetBattlefieldRewardGet : BoxEndpoint<NetBattlefieldRewardGet> {
    static constexpr auto api = "play/bfPvp/reward";
    static void Apply(const Json& result);
    static void Arrived();
};

struct NetBattlefieldSpecialRewardGet : BoxEndpoint<NetBattlefieldSpecialRewardGet> {
    static constexpr auto api = "play/bfPvp/specialReward";
    static void Apply(const Json& result) { NetBattlefieldRewardGet::Apply(result); }
    static void Arrived();
};

// Buys back the day's battlefield rewards.
struct NetBattlefieldRewardReset : Endpoint<NetBattlefieldRewardReset> {
    static constexpr auto api = "play/bfPvp/resetRewardCnt";
    static void Apply(const Json& result);
};

}  // namespace vorak
