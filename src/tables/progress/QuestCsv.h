// The chapter quests.
#pragma once

#include "tables/Table.h"

namespace vorak {

// What a quest asks for, by its `subType`.
enum class QuestTask {
    FinishChapter = 0,
    ClearNormalStage = 1,
    LevelUpCharacter = 2,
    BuyDailyOffer = 3,
    ClaimMission = 4,
    ClaimPassReward = 5,
    PlaySurvival = 6,
    WinSurvival = 7,
    ReachTrophies = 8,
    ReachLevel = 9,
    ClaimWinBonus = 10,
    EnterTower = 11,
    ClearCave = 12,
    ClaimTrophyReward = 13,
    EnterHall = 14,
    OpenDailyChest = 15,
    RefreshDailyOffers = 16,
    ClearHardStage = 17,
    ClearVeryHardStage = 18,
    ReachWinStreak = 19,
    ClaimRegionReward = 20,
    AwakenCharacter = 21,
    ReachTowerFloor = 22,
    PlayBattlefield = 23,
};

namespace csv {

struct Quest {
    bool IsMain() const { return static_cast<QuestTask>(subType) == QuestTask::FinishChapter; }

    int id{};
    int type{};     // the chapter
    int subType{};  // the task; 0 for the chapter's main quest
    int value{};    // the target count
    int gachaId{};
};

}  // namespace csv

class QuestCsv : public Table<QuestCsv, csv::Quest> {};

}  // namespace vorak
