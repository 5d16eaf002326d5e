/*
 * Files the server's region rewards and rankings in static containers, and works out clears, stars
 * and points from the player's latest stage ids. Clears are not stored: isClearStage compares ids
 * on every call, and the star counts are sums over it. Boards are filed under text keys, so
 * whoever looks one up must build the key with the same function as the parser, RankKey or
 * Top5Key.
 */
#include "player/DungeonManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/SubUtil.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "player/JsonRead.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "tables/Formulas.h"
#include "tables/world/RegionRewardCsv.h"

namespace vorak {
namespace {

constexpr auto kLastRegionKey = "lastPlayRegionType";
// Stands in a ranking key for a stage or difficulty that the answer does not name.
constexpr int kUnnamed = -1;

// Returns a pointer into li_RegionRewardStep, valid only until that list grows or is cleared.
// Until ParseRegionRewardData has filled the list, every lookup logs the error and gives null.
RegionRewardData* FindRegionReward(int regionType) {
    auto& regions = DungeonManager::li_RegionRewardStep;
    const auto found = std::ranges::find(regions, regionType, &RegionRewardData::regionType);
    if (found != regions.end()) return &*found;
    SubUtil::LogError("던전 보상 데이터가 없다");
    return nullptr;
}

}  // namespace

void DungeonManager::ResetAllData() {
    li_DungeonClearReward.clear();
    li_RegionRewardStep.clear();
    ResetStageRank();
}

// The parsers replace one key at a time, so boards under other keys stay until this is called.
void DungeonManager::ResetStageRank() {
    dic_StageRank.clear();
    dic_MyRank.clear();
    dic_StageRank_Top5.clear();
}

void DungeonManager::ParseRegionRewardData(const Json& answer) {
    // Gives each table row an entry at step 0, so that regions the server does not name can still
    // be found. Later answers skip this and keep the steps already known.
    if (li_RegionRewardStep.empty()) {
        for (const auto& [regionType, row] : RegionRewardCsv::data) li_RegionRewardStep.push_back({regionType, 0});
    }
    if (!answer.contains("regionReward")) return;
    for (const Json& entry : ReadArray(answer, "regionReward")) {
        // A region without an entry is logged and skipped, and the remaining ones are still read.
        if (RegionRewardData* region = FindRegionReward(ReadInt(entry, "regionType"))) {
            region->rewardStep = ReadInt(entry, "rewardStep");
        }
    }
}

void DungeonManager::ParseStageRankingData(const Json& answer) {
    const std::string key = RankKey(ReadInt(answer, "difficulty", kUnnamed));
    // The board and the player's own rank are independent: an answer with only one of them leaves
    // the other as it was. If an entry cannot be read, the exception comes before the assignment
    // and the old board remains.
    if (answer.contains("board")) dic_StageRank[key] = ReadList(answer, "board", GetRankData);
    if (const Json* mine = FindMember(answer, "myRank")) dic_MyRank[key] = GetRankData(*mine);
}

void DungeonManager::ParseStageTop5RankingData(const Json& answer) {
    const std::string key = Top5Key(ReadInt(answer, "stage", kUnnamed), ReadInt(answer, "difficulty", kUnnamed));
    if (answer.contains("board")) dic_StageRank_Top5[key] = ReadList(answer, "board", GetRankData);
}

StageRankData DungeonManager::GetRankData(const Json& entry) {
    return {
        .name = ReadText(entry, "name"),
        .userLevel = ReadInt(entry, "userLevel"),
        .rank = ReadInt(entry, "rank"),
        .stage = ReadInt(entry, "stage"),
        .stageTime = ReadInt(entry, "stageTime"),
        .li_Character = CharacterData::ReadRankedSquad(entry),
    };
}

std::string DungeonManager::RankKey(int difficulty) {
    return std::to_string(difficulty);
}

std::string DungeonManager::Top5Key(int stage, int difficulty) {
    // Stage 12 at difficulty 1 becomes "12_1". The separator keeps pairs such as 1 and 12 apart
    // from 11 and 2.
    return fmt::format("{0}_{1}", stage, difficulty);
}

void DungeonManager::SaveLastPlayRegionType(int regionType) {
    Preferences::SetInt(kLastRegionKey, regionType);
}

int DungeonManager::LoadLastPlayRegionType() {
    const int saved = Preferences::GetInt(kLastRegionKey, kNoRegion);
    // kNoRegion is also the default of the lookup, so it means that nothing was saved; the
    // player's progress then decides.
    return saved == kNoRegion ? GetLastRegionType() : saved;
}

int DungeonManager::GetLastRegionType() {
    return RegionCsv::GetStageData(PlayerManager::playerData.latestStageId_Normal).regionType;
}

int DungeonManager::GetStageClearPoint(int stageId, int difficulty) {
    return StageClearPoint(PlayerManager::playerData.GetLatestStageId(difficulty), stageId);
}

int DungeonManager::GetStageLosePoint(int stageId, int difficulty) {
    return StageLosePoint(PlayerManager::playerData.GetLatestStageId(difficulty), stageId);
}

// The latest stage itself is not cleared yet: if it is 105, then 104 is cleared and 105 is not.
// This relies on stage ids rising in the order of play. Difficulties outside the range count as
// not cleared, and the player data is not asked about them.
bool DungeonManager::isClearStage(int difficulty, int stageId) {
    if (difficulty < Difficulty::Normal || difficulty > Difficulty::VeryHard) return false;
    return stageId < PlayerManager::playerData.GetLatestStageId(difficulty);
}

int DungeonManager::GetStageStarCount(int stageId) {
    // One star for each difficulty cleared, so 0 to 3.
    return int{isClearNormal(stageId)} + int{isClearHard(stageId)} + int{isClearVeryHard(stageId)};
}

int DungeonManager::GetRegionStarCount(int regionType) {
    int stars = 0;
    for (const auto& stage : RegionCsv::GetRegion(regionType)) stars += GetStageStarCount(stage.id);
    return stars;
}

int DungeonManager::GetRegionRewardStep(int regionType) {
    const RegionRewardData* region = FindRegionReward(regionType);
    // 0 can mean that no reward was taken or that the region has no entry; only the second is
    // logged.
    return region ? region->rewardStep : 0;
}

void DungeonManager::ShowRanking_OP_List(int difficulty) {
    const auto board = dic_StageRank.find(RankKey(difficulty));
    if (board == dic_StageRank.end()) return;

    std::map<int, int> uses;
    for (const StageRankData& entry : board->second) {
        for (const CharacterPtr& character : entry.li_Character) ++uses[character->characterId];
    }
    // The map yields ids in ascending order and the stable sort keeps that order among equals.
    // Uses of 2 for id 3, 4 for id 5 and 2 for id 9 come out as 5, 3, 9.
    std::vector<std::pair<int, int>> ranking(uses.begin(), uses.end());
    std::ranges::stable_sort(ranking, std::greater{}, &std::pair<int, int>::second);
    for (const auto& [id, count] : ranking)
        Log::Info(fmt::format("{0} : {1}", RewardManager::GetRewardName(id), count));
}

}  // namespace vorak
