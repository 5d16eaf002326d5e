// The rules that the game and the server both work out from the tables, and on which they must agree.
#pragma once

#include <vector>

#include "tables/monsters/MonsterCsv.h"

namespace vorak {

// A character's stat after `steps` levels and awakenings together; at one step it is `base`.
int GrownStat(int base, float upgrade, int steps);

// The characters of a new account, in slot order.
std::vector<int> GetStarterIds();

// The season points of a stage, given the first stage not yet cleared at that difficulty. They shrink with every stage
// that the player is ahead of it.
int StageClearPoint(int latestStageId, int stageId);
int StageLosePoint(int latestStageId, int stageId);

// The ruby price of a token refill after `buyCount` earlier ones.
int TokenRecoverCost(int buyCount);

// The gold of a tower run that reached this floor, before any event.
int TowerFloorGold(int floor);

// The monster that stands for a whole set.
const MonsterCsv::Data& GetFirstMonster(int monsterSetId);

}  // namespace vorak
