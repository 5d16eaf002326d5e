// One row to a stage: those of the world map, and those of the tower, hall and cave.
#pragma once

#include "tables/Table.h"

namespace vorak {
namespace csv {

struct Region {
    int id{};
    int regionType{};
    std::string vorakWarning;  // on a boss stage a monster picture, a comma, and "Show" or "Warning"
    std::string bgName;
    int needStamina{};
    int hardOpen{};  // the normal stage to reach before this one opens on hard
    int veryHardOpen{};
    int hardStageSkill{};
    int veryHardStageSkill{};
    int towerStageSkill{};
    IntList wave;
};

}  // namespace csv

class RegionCsv : public ListedTable<RegionCsv, csv::Region> {
public:
    // The stages of the world map have ids below this.
    static constexpr int kExploreIdLimit = 1000;

    // That stage, or the last stage of the world map when there is no such id.
    static const Data& GetStageData(int id);
    static std::vector<Data> GetRegion(int regionType);
    // The stages whose difficulty `diff` opens at `clearStage`, lowest id first.
    static std::vector<Data> GetRegionOpen(int clearStage, int diff);
    // Whether reaching this stage opens a harder difficulty anywhere.
    static bool CheckOpenStage(int stageId);
    static bool CheckStageHaveWave(int stageId, int waveId);
    static bool CheckVorakStage(int stageId) { return !At(stageId).vorakWarning.empty(); }
};

}  // namespace vorak
