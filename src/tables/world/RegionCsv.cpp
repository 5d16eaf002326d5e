/*
 * Answers questions about stages by scanning the region table. The lookups by difficulty compare a
 * cleared stage id with the hardOpen and veryHardOpen columns, while the wave check goes through
 * GetStageData and shares its fallback.
 */
#include "tables/world/RegionCsv.h"

#include <algorithm>

#include "foundation/GameTypes.h"
#include "platform/Log.h"

namespace vorak {

const RegionCsv::Data& RegionCsv::GetStageData(int id) {
    if (const Data* stage = Find(id)) return *stage;
    // Searches from the back, so "last" means the last in list order and not the highest id; rows
    // from kExploreIdLimit up are passed over.
    const auto last =
        std::find_if(list.rbegin(), list.rend(), [](const Data& row) { return row.id < kExploreIdLimit; });
    if (last == list.rend()) throw TableError("RegionCsv has no stage of the world map");
    Log::Info(fmt::format("맨 마지막 스테이지 ID : {}", last->id));
    return *last;
}

std::vector<RegionCsv::Data> RegionCsv::GetRegion(int regionType) {
    return FindAll([&](const Data& row) { return row.regionType == regionType; });
}

std::vector<RegionCsv::Data> RegionCsv::GetRegionOpen(int clearStage, int diff) {
    auto stages = FindAll([&](const Data& row) {
        // Any difficulty other than Hard and VeryHard matches no row and gives an empty result.
        return (diff == Difficulty::Hard && row.hardOpen == clearStage) ||
               (diff == Difficulty::VeryHard && row.veryHardOpen == clearStage);
    });
    std::ranges::sort(stages, {}, &Data::id);
    return stages;
}

bool RegionCsv::CheckOpenStage(int stageId) {
    return FindFirst([&](const Data& row) { return row.hardOpen == stageId || row.veryHardOpen == stageId; }) !=
           nullptr;
}

bool RegionCsv::CheckStageHaveWave(int stageId, int waveId) {
    Log::Info(fmt::format("체크 스테이지 아이디 {}  웨이브 아이디 : {}", stageId, waveId));
    // For an unknown stage id this looks at the waves of the last world map stage.
    return std::ranges::count(GetStageData(stageId).wave, waveId) > 0;
}

}  // namespace vorak
