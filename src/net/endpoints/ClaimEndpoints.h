// The requests that collect what the server holds ready: missions, quests, passes, events, mail and region rewards.
#pragma once

#include <string>

#include "net/Endpoint.h"

namespace vorak {

// The lane of a pass from which the next reward is claimed. Only the season pass has the bonus chest.
enum class PassTrack { Premium = 1, Normal = 2, BonusChest = 3 };

struct NetMissionGetReward : ClaimEndpoint<NetMissionGetReward> {
    static constexpr auto api = "play/missions/complete";
    static void Request(int missionId, Node* parent, Vec2 start);
    static void Apply(const Json& result) { ParseAccount(result); }
    static void Arrived();
};

struct NetDailyRewardGet : ClaimEndpoint<NetDailyRewardGet> {
    static constexpr auto api = "play/missions/reward/dailyReward";
    static void Request(const std::string& slotNum, Node* parent, Vec2 start);
    static void Arrived();
};

// One early quest is followed by the question whether the player likes the game.
struct NetQuestGet : ClaimEndpoint<NetQuestGet> {
    static constexpr auto api = "play/quest/reward";
    static void Request(int questId, Node* parent, Vec2 start);
    static void Response(const RequestData& request, const Json& result);
    static void Arrived();

    // That question is about to be asked.
    static inline Signal<> reviewPrompted;
};

struct NetRuneQuestGet : ClaimEndpoint<NetRuneQuestGet> {
    static constexpr auto api = "play/quest/rewardRune";
    static void Request(int questId, Node* parent, Vec2 start);
    static void Apply(const Json& result) { ParseAccount(result); }
    // Runes have no counter outside their popup, which hears `presented`.
    static void Arrived() {}
};

struct NetSeasonGetReward : ClaimEndpoint<NetSeasonGetReward> {
    static constexpr auto api = "play/seasonPass/reward";
    static void Request(PassTrack track, bool isPreviousSeason, Node* parent, Vec2 start);
    static void Arrived() { NetDailyRewardGet::Arrived(); }
};

// Buys the next step of the season pass with rubies.
struct NetSeasonSkip : Endpoint<NetSeasonSkip> {
    static constexpr auto api = "play/seasonPass/skipStep";
    static void Apply(const Json& result);
};

template <class Self>
struct EventClaimEndpoint : ClaimEndpoint<Self> {
    static void Apply(const Json& result) {
        ParseRewardedAccount(result);
        AnswerEvents::eventRewardClaimed.Emit();
    }
};

struct NetEventAttendance : EventClaimEndpoint<NetEventAttendance> {
    static constexpr auto api = "play/events/reward/attendance";
    // `stampRow` runs just before the presentation.
    static void Request(Node* parent, Vec2 start, Del_Void stampRow);
    static void Finish(const Json& result);
};

struct NetEventLevelPass : EventClaimEndpoint<NetEventLevelPass> {
    static constexpr auto api = "play/events/reward/levelUp";
    static void Request(PassTrack track, Node* parent, Vec2 start);
};

struct NetEventRubyCharge : EventClaimEndpoint<NetEventRubyCharge> {
    static constexpr auto api = "play/events/reward/rubyCharge";
};

struct NetEventRubyConsume : EventClaimEndpoint<NetEventRubyConsume> {
    static constexpr auto api = "play/events/reward/rubyConsume";
};

struct NetEventRefresh : Endpoint<NetEventRefresh> {
    static constexpr auto api = "play/events/sync";
};

struct NetPostGet : ClaimEndpoint<NetPostGet> {
    static constexpr auto api = "play/posts/open";
    static void Request(int postSrl, Node* parent, Vec2 start);
    static void Arrived() { NetQuestGet::Arrived(); }
};

struct NetRegionRewardGet : ClaimEndpoint<NetRegionRewardGet> {
    static constexpr auto api = "play/region/reward";
    static void Request(int regionType, Node* parent, Vec2 start);
    static void Apply(const Json& result);
};

}  // namespace vorak
