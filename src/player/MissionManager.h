// The daily and season missions and the daily reward slots. The server counts most progress; what happens inside a
// battle is counted here, on copies that the battle's end request takes along.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/EInt32.h"
#include "platform/Json.h"
#include "tables/progress/MissionCsv.h"

namespace vorak {

// The kinds of progress that the client reports.
enum class MissionType {
    RunGold = 1,
    KillMonster = 2,
    DealDamage = 3,
    GainShield = 4,
    ClearStage = 5,  // the target is the stage
    TakeDamage = 8,
    Heal = 9,
    ClearWave = 10,                // the target is the stage
    PlayCharacterAttackCard = 11,  // the target is the character
    PlayCharacterSkillCard = 12,   // likewise
    PlayAttackCard = 13,
    PlaySkillCard = 14,
    ChooseStageSkill = 15,
    ClearStageDebuffed = 16,   // the target is the stage
    KillDebuffedMonster = 17,  // likewise
    ChooseRewardBox = 19,
    PlayCard = 20,  // the target is the card
    BeginTurn = 21,
    DropCard = 22,
    GainMana = 23,
    SpendMana = 24,
    SpendActionPoints = 26,
    PlaySurvival = 27,
    WinSurvival = 28,
    SurvivalGold = 29,
};

struct MissionData {
    static constexpr int kDaily = 1;
    static constexpr int kSeason = 2;

    // kDaily or kSeason.
    int GetDateType() const { return id / 1000; }
    std::string GetTextKey() const { return "MISSION_DESC_" + std::to_string(tableData.type); }
    bool IsReached() const { return count >= clearCount; }

    EInt32 id;
    // The stage, character or card that progress must name; 0 for any.
    EInt32 targetID;
    EInt32 count;
    EInt32 clearCount;
    EInt32 endTime;
    // The reward has been taken.
    bool isComplete = false;
    MissionCsv::Data tableData;
};
using MissionPtr = std::shared_ptr<MissionData>;

struct DailyRewardData {
    std::string slotNum;
    EInt32 gachaId;
    bool hasReward = false;
};

class MissionManager {
public:
    static void ResetAllData();

    static void ParseMissionData(const Json& answer);
    static void ParseDailyRewardData(const Json& answer);
    static DailyRewardData ParseDailySingleData(const Json& dailyReward, const std::string& slotKey);

    static void IncreaseMissionProgress(MissionType type, int progress, int targetId = 0);

    // How many mission and daily rewards can be taken now.
    static int GetMissionRewardCount();

    static inline std::vector<MissionPtr> li_Mission;
    // Copies of the missions that have advanced since the last end request.
    static inline std::vector<MissionData> li_MissionProgressForSendServer;
    static inline std::vector<DailyRewardData> li_DailyReward;
};

}  // namespace vorak
