/*
 * Takes the opponent's records from relay messages and the current monster set from an answer,
 * keeping the stored values where the member is absent.
 */
#include "player/PvPManager.h"

#include "player/JsonRead.h"
#include "tables/Formulas.h"

namespace vorak {

void PvPManager::ParsePlayerSurvivalData(const Json& message) {
    if (const Json* info = FindMember(message, "otherPvpInfo")) playerSurvivalData.Read(*info);
}

void PvPManager::ParsePlayerBattlefieldData(const Json& message) {
    if (const Json* info = FindMember(message, "otherBfPvpInfo")) playerBattlefieldData.ReadStanding(*info);
}

void PvPManager::ParsePvPMonsterData(const Json& answer) {
    const Json* info = FindMember(answer, "pvpRegionInfo");
    if (!info) return;
    pvpMonsterRefreshTime = ReadInt(*info, "endTime");
    pvpMonsterSetId = ReadInt(*info, "monsterSet");
    // Derived from the set id just read, so both must change together.
    pvpMonsterData = GetFirstMonster(pvpMonsterSetId);
}

}  // namespace vorak
