/*
 * Picks the stage progress for a difficulty and fills the player-versus-player records from JSON,
 * overwriting the fields it reads each time.
 */
#include "player/PlayerData.h"

#include "foundation/GameTypes.h"
#include "player/JsonRead.h"

namespace vorak {

int PlayerData::GetLatestStageId(int difficulty) const {
    switch (difficulty) {
        case Difficulty::Hard: return latestStageId_Hard;
        case Difficulty::VeryHard: return latestStageId_VeryHard;
        default: return latestStageId_Normal;
    }
}

void PlayerSurvivalData::Read(const Json& info) {
    winningStreak = ReadInt(info, "winningStreak");
    trophy = ReadInt(info, "trophy");
    topTrophy = ReadInt(info, "topTrophy");
    lastReward = ReadInt(info, "lastReward");
    winCnt = ReadInt(info, "winCnt");
    loseCnt = ReadInt(info, "loseCnt");
}

// Leaves totalBuyCount and resetCount as they are; PlayerManager reads those two itself for the
// local player.
void PlayerBattlefieldData::ReadStanding(const Json& info) {
    winningStreak = ReadInt(info, "winStreak");
    buyCount = ReadInt(info, "dayRewardCnt");
    point = ReadInt(info, "battlePoint");
}

}  // namespace vorak
