// The records of an account: its profile and its player-versus-player standing. Opponents are described by the same.
#pragma once

#include <string>

#include "foundation/EInt32.h"
#include "platform/Json.h"
#include "player/Status.h"
#include "tables/characters/PlayerLevelCsv.h"

namespace vorak {

// What a `_before` copy holds until the first answer has been read.
inline constexpr int kNotYetRead = -1;

// Takes an answer's new value, keeping the old one for the screens to animate from. The first answer shows no change.
inline void AdvanceAnimated(EInt32& value, EInt32& before, int next) {
    before = before == kNotYetRead ? EInt32(next) : value;
    value = next;
}

struct PlayerData {
    void RefreshPlayerStat(const CharacterList& squad) { stat.CalcCharacterStat(squad, levelTable.hpBonus); }
    // The first stage not yet cleared at a difficulty; an unknown difficulty counts as normal.
    int GetLatestStageId(int difficulty) const;

    int clientVer = 0;
    int csvVer = 0;
    int srl = 0;
    int channelType = 0;
    // All that a login takes, so it is never logged or sent to another player.
    std::string channelId;
    std::string name;
    EInt32 level;
    EInt32 exp;
    EInt32 level_before = kNotYetRead;
    EInt32 exp_before = kNotYetRead;
    bool isTutorialClear = false;
    EInt32 latestStageId_Normal;
    EInt32 latestStageId_Hard;
    EInt32 latestStageId_VeryHard;
    EInt32 regDate;
    PlayerLevelCsv::Data levelTable;
    Status stat;
};

struct PlayerSurvivalData {
    void Read(const Json& info);

    EInt32 topTrophy;
    EInt32 trophy;
    EInt32 winningStreak;
    // The trophy mark of the last trophy reward claimed.
    EInt32 lastReward;
    EInt32 winCnt;
    EInt32 loseCnt;
};

struct PlayerSurvivalDailyData {
    EInt32 winCount;
    // Today's win bonus is still to be claimed.
    bool hasReward = false;
};

struct PlayerBattlefieldData {
    // Reads what both players of a match learn of each other: the streak and the day's counts.
    void ReadStanding(const Json& info);

    EInt32 winningStreak;
    EInt32 point;
    // Rewards taken today, and in all.
    EInt32 buyCount;
    EInt32 totalBuyCount;
    EInt32 resetCount;
};

}  // namespace vorak
