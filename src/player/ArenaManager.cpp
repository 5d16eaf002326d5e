/*
 * Copies the arena parts of an answer into static state, one Parse method to a mode, and leaves a
 * mode as it was when its part is absent. Tower and hall merge piece by piece, so a partial answer
 * keeps what it omits. The cave is read as a whole, with no held value as default. Table rows
 * found by id are stored beside the ids.
 */
#include "player/ArenaManager.h"

#include <algorithm>

#include "player/JsonRead.h"
#include "tables/Formulas.h"
#include "tables/world/WaveSetCsv.h"

namespace vorak {
namespace {

ArenaSeasonData ReadSeason(const Json& info) {
    return {
        .seasonId = ReadInt(info, "seasonId"),
        .regionId = ReadInt(info, "regionId"),
        .endTime = ReadInt(info, "endTime"),
        .nextTime = ReadInt(info, "nextTime"),
    };
}

TowerRankData ReadTowerRank(const Json& entry) {
    return {
        .rank = ReadInt(entry, "rank"),
        .name = ReadText(entry, "name"),
        .score = ReadInt(entry, "score"),
        .floor = ReadInt(entry, "floor"),
    };
}

// A later entry with the same rank takes the earlier one's place: ranks 1 A, 2 B, 2 C give 1 A, 2
// C. Otherwise the order received is kept.
std::vector<TowerRankData> ReadTowerBoard(const Json& towerData) {
    std::vector<TowerRankData> board;
    for (const TowerRankData& entry : ReadList(towerData, "board", ReadTowerRank)) {
        const auto tied = std::ranges::find_if(board, [&](const auto& other) { return other.rank == entry.rank; });
        if (tied == board.end()) {
            board.push_back(entry);
        } else {
            *tied = entry;
        }
    }
    return board;
}

}  // namespace

void ArenaManager::ResetAllData() {
    tower = {};
    cave = {};
    hall = {};
}

void ArenaManager::ParseTowerData(const Json& answer) {
    const Json* data = FindMember(answer, "towerData");
    if (!data) return;

    if (const Json* info = FindMember(*data, "towerInfo")) {
        tower.seasonData = {ReadSeason(*info), ReadInt(*info, "stageSkillId")};
        tower.regionData = RegionCsv::GetData(tower.seasonData.regionId);
    }
    if (const Json* mine = FindMember(*data, "myRank")) tower.myRank = ReadTowerRank(*mine);
    // A board that is left out keeps the old list; one that is sent replaces it whole.
    if (data->contains("board")) tower.li_Rank = ReadTowerBoard(*data);
    // The held score is the default: 500 stays 500 when the answer omits it.
    tower.myTopScore = ReadInt(*data, "myTopScore", tower.myTopScore);
}

void ArenaManager::ParseCaveData(const Json& answer) {
    const Json* data = FindMember(answer, "caveData");
    if (!data) return;

    cave.tableId = ReadInt(*data, "tableId");
    cave.tryCount = ReadInt(*data, "tryCount");
    // 0, 1 and 2 stand for None, Play and Rewarded, so the order of the enum must match the
    // answer.
    cave.state = static_cast<CaveState>(ReadInt(*data, "state"));
    cave.endTs = ReadInt(*data, "endTs");
    cave.tableData = CaveCsv::GetData(cave.tableId);
}

void ArenaManager::ParseHallData(const Json& answer) {
    const Json* data = FindMember(answer, "hallData");
    if (!data) return;

    if (const Json* info = FindMember(*data, "hallInfo")) {
        hall.seasonData = ReadSeason(*info);
        hall.regionData = RegionCsv::GetData(hall.seasonData.regionId);
        // Uses the region row set just above, and takes its first wave set, which the row must
        // have.
        hallMonsterData = GetFirstMonster(WaveSetCsv::GetData(hall.regionData.wave.at(0)).mainEventValue.At(0, 0));
    }
    if (const Json* mine = FindMember(*data, "myRank")) hall.myRank = GetHallRankData(*mine);
    if (data->contains("board")) hall.li_Rank = ReadList(*data, "board", GetHallRankData);
    hall.missionStep = ReadInt(*data, "missionStep", hall.missionStep);
}

// Reads the player's own rank and the board's rows alike; the squad comes from the same object.
HallRankData ArenaManager::GetHallRankData(const Json& entry) {
    return {
        .rank = ReadInt(entry, "rank"),
        .score = ReadInt(entry, "score"),
        .score_total = ReadInt(entry, "score_total"),
        .tryCount = ReadInt(entry, "tryCount"),
        .name = ReadText(entry, "name"),
        .userLevel = ReadInt(entry, "userLevel"),
        .li_Character = CharacterData::ReadRankedSquad(entry),
    };
}

}  // namespace vorak
