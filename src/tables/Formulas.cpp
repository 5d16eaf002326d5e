/*
 * Works out stats, stage points, prices and tower gold from the numbers in the tables.
 */
#include "tables/Formulas.h"

#include <algorithm>

#include "foundation/Arithmetic.h"
#include "tables/GlobalCsv.h"
#include "tables/monsters/MonsterSetCsv.h"

namespace vorak {

// One step returns the base, and `steps` must be at least 1. Base 100, upgrade 10 and 5 steps give
// 10 * (10 / 5 * 4 + 4) + 100 = 220.
int GrownStat(int base, float upgrade, int steps) {
    const auto n = static_cast<float>(steps);
    const auto k = static_cast<float>(WrapSub(steps, 1));
    return RoundToInt(upgrade * (upgrade / n * k + k) + static_cast<float>(base));
}

std::vector<int> GetStarterIds() {
    return GlobalCsv::GetIntList("START_CHARATER");
}

int StageClearPoint(int latestStageId, int stageId) {
    constexpr int kLeastPoints = 10;
    if (stageId > latestStageId) return 0;

    const float rate = GlobalCsv::GetFloat("REWARD_RATE");
    int points = GlobalCsv::GetInt("REWARD_POINT_WIN");
    // Truncated at every stage behind, not once at the end. With a rate of 0.5, 100 points become
    // 50, 25, 12 and then 6, which is below the least and counts as 0.
    for (int behind = stageId; behind < latestStageId; ++behind) points = TruncToInt(rate * static_cast<float>(points));
    return points < kLeastPoints ? 0 : points;
}

int StageLosePoint(int latestStageId, int stageId) {
    return StageClearPoint(latestStageId, stageId) > 0 ? GlobalCsv::GetInt("REWARD_POINT_LOSE") : 0;
}

int TokenRecoverCost(int buyCount) {
    const std::vector<int> prices = GlobalCsv::GetIntList("TOKEN_BUY_COST");
    // Purchases beyond the list cost its last price; an empty list makes at() throw.
    return prices.at(std::min(buyCount, static_cast<int>(prices.size()) - 1));
}

int TowerFloorGold(int floor) {
    constexpr float kFloorsPerWeight = 12;
    // Floor 20 earns 20 bonuses and 2 weights, as 20 / 12 rounds to 2.
    return GlobalCsv::GetInt("TOWER_STAIRS_BONUS") * floor +
           GlobalCsv::GetInt("TOWER_STAIRS_WEIGHT") * RoundToInt(static_cast<float>(floor) / kFloorsPerWeight);
}

const MonsterCsv::Data& GetFirstMonster(int monsterSetId) {
    // A set without monsters throws here.
    return MonsterCsv::GetData(MonsterSetCsv::GetData(monsterSetId).monsterSet.at(0));
}

}  // namespace vorak
