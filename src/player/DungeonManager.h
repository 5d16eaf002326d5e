// Exploration progress, the stage rankings, and which battle is about to be played.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/GameTypes.h"
#include "platform/Json.h"
#include "player/CharacterData.h"
#include "tables/rewards/RewardRoll.h"
#include "tables/world/RegionCsv.h"

namespace vorak {

struct RegionRewardData {
    int regionType = 0;
    // How many of the region's star rewards have been taken.
    int rewardStep = 0;
};

struct StageRankData {
    std::string name;
    int userLevel = 0;
    int rank = 0;
    int stage = 0;
    int stageTime = 0;
    CharacterList li_Character;
};

class DungeonManager {
public:
    // What the lobby opens after a cave battle.
    enum class CaveRewardCheck { None, OpenCave, OpenPost };

    static constexpr int kNoRegion = -1;

    static void ResetAllData();
    static void ResetStageRank();

    static void ParseRegionRewardData(const Json& answer);
    static void ParseStageRankingData(const Json& answer);
    static void ParseStageTop5RankingData(const Json& answer);
    static StageRankData GetRankData(const Json& entry);
    // The keys of the ranking maps.
    static std::string RankKey(int difficulty);
    static std::string Top5Key(int stage, int difficulty);

    // The region that the world map opens on.
    static void SaveLastPlayRegionType(int regionType);
    static int LoadLastPlayRegionType();
    // The region of the first stage not yet cleared.
    static int GetLastRegionType();

    static int GetStageClearPoint(int stageId, int difficulty);
    static int GetStageLosePoint(int stageId, int difficulty);

    static bool isClearNormal(int stageId) { return isClearStage(Difficulty::Normal, stageId); }
    static bool isClearHard(int stageId) { return isClearStage(Difficulty::Hard, stageId); }
    static bool isClearVeryHard(int stageId) { return isClearStage(Difficulty::VeryHard, stageId); }
    static bool isClearStage(int difficulty, int stageId);
    static int GetStageStarCount(int stageId);
    static int GetRegionStarCount(int regionType);
    static int GetRegionRewardStep(int regionType);

    // Logs how often each character occurs in the ranked squads of a difficulty, most used first.
    static void ShowRanking_OP_List(int difficulty);

    static inline GameMode mode = GameMode::Explore;
    static inline RegionCsv::Data selectRegion;
    static inline int selectDifficulty = Difficulty::Normal;
    static inline std::vector<RegionRewardData> li_RegionRewardStep;
    // What the last battle's end answer gave.
    static inline std::vector<RewardData> li_DungeonClearReward;
    static inline std::map<std::string, std::vector<StageRankData>> dic_StageRank;
    static inline std::map<std::string, StageRankData> dic_MyRank;
    static inline std::map<std::string, std::vector<StageRankData>> dic_StageRank_Top5;
    static inline CaveRewardCheck isCaveClearState = CaveRewardCheck::None;
};

}  // namespace vorak
