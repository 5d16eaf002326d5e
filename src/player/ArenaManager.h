// The three arena modes: the seasonal tower, the cave with its limited tries, and the seasonal hall.
#pragma once

#include <string>
#include <vector>

#include "foundation/EInt32.h"
#include "platform/Json.h"
#include "player/CharacterData.h"
#include "tables/arena/CaveCsv.h"
#include "tables/monsters/MonsterCsv.h"
#include "tables/world/RegionCsv.h"

namespace vorak {

// A season closes at `endTime`, and the next one opens at `nextTime`.
struct ArenaSeasonData {
    EInt32 seasonId;
    EInt32 regionId;
    EInt32 endTime;
    EInt32 nextTime;
};

struct TowerSeasonData : ArenaSeasonData {
    EInt32 stageSkillId;
};

struct TowerRankData {
    EInt32 rank;
    std::string name;
    EInt32 score;
    EInt32 floor;
};

struct TowerData {
    TowerSeasonData seasonData;
    RegionCsv::Data regionData;
    TowerRankData myRank;
    // One entry to a rank.
    std::vector<TowerRankData> li_Rank;
    int myTopScore = 0;
};

// Not cleared in this period; cleared with the reward still to take; reward taken.
enum class CaveState { None, Play, Rewarded };

struct CaveData {
    EInt32 tableId;
    // Tries made in this period.
    EInt32 tryCount;
    EInt32 endTs;
    CaveState state = CaveState::None;
    CaveCsv::Data tableData;
};

using HallSeasonData = ArenaSeasonData;

struct HallRankData {
    EInt32 rank;
    EInt32 score;
    EInt32 score_total;
    EInt32 tryCount;
    std::string name;
    int userLevel = 0;
    CharacterList li_Character;
};

struct HallData {
    HallSeasonData seasonData;
    RegionCsv::Data regionData;
    // The next step to claim on the score track.
    int missionStep = 0;
    HallRankData myRank;
    std::vector<HallRankData> li_Rank;
};

// One bracket of a season's rank rewards.
struct ArenaRewardData {
    ArenaRewardData() = default;
    // From a row of the tower's or the hall's reward table.
    template <class Row>
    explicit ArenaRewardData(const Row& row)
        : id(row.id), rankMin(row.rankMin), rankMax(row.rankMax), gachaId(row.gachaId) {}

    EInt32 id;
    EInt32 rankMin;
    EInt32 rankMax;
    EInt32 gachaId;
};

class ArenaManager {
public:
    static void ResetAllData();

    static void ParseTowerData(const Json& answer);
    static void ParseCaveData(const Json& answer);
    static void ParseHallData(const Json& answer);
    static HallRankData GetHallRankData(const Json& entry);

    static inline TowerData tower;
    static inline CaveData cave;
    static inline HallData hall;
    // The end of the season in which the running battle was entered.
    static inline int towerEnterEndTime = 0;
    static inline int hallEnterEndTime = 0;
    static inline MonsterCsv::Data hallMonsterData;
};

}  // namespace vorak
