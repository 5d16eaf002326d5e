/*
 * Holds the missions and daily slots as the server reported them, and counts battle progress on
 * separate copies. IncreaseMissionProgress leaves li_Mission untouched, so GetMissionRewardCount
 * does not see progress that exists only in the copies. Which missions advance depends on
 * DungeonManager::mode, which must therefore be set before progress is reported.
 */
#include "player/MissionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Log.h"
#include "player/DungeonManager.h"
#include "player/JsonRead.h"

namespace vorak {
namespace {

// The mission table's `checkType`; with any other value progress counts everywhere.
constexpr int kOnlyExploring = 1;
constexpr int kOnlyAgainstPlayers = 2;

MissionPtr ReadMission(const Json& entry) {
    const int id = ReadInt(entry, "id");
    return std::make_shared<MissionData>(MissionData{
        .id = id,
        .targetID = ReadInt(entry, "targetID"),
        .count = ReadInt(entry, "count"),
        .clearCount = ReadInt(entry, "clearCount"),
        .endTime = ReadInt(entry, "endTime"),
        .isComplete = ReadBool(entry, "isComplete"),
        .tableData = MissionCsv::GetData(id),
    });
}

bool CountsIn(GameMode mode, int checkType) {
    switch (checkType) {
        case kOnlyExploring: return mode == GameMode::Explore;
        case kOnlyAgainstPlayers:
            // Survival_AI counts like the other two modes here.
            return mode == GameMode::Survival || mode == GameMode::Survival_AI || mode == GameMode::Battlefield;
        default: return true;
    }
}

// Judges the mission as the server last reported it, not its copy. A mission whose copy is already
// full therefore still passes, and the cap in IncreaseMissionProgress stops it from going further.
bool Advances(const MissionData& mission, MissionType type, int targetId) {
    return mission.tableData.type == static_cast<int>(type) && !mission.isComplete && !mission.IsReached() &&
           CountsIn(DungeonManager::mode, mission.tableData.checkType) &&
           (mission.targetID == 0 || mission.targetID == targetId);
}

// The first progress creates the copy, starting from the server's count; later progress finds it
// by id. The reference is valid only until another copy is added, because the vector may then move
// its elements.
MissionData& UnsentCopyOf(const MissionData& mission) {
    auto& copies = MissionManager::li_MissionProgressForSendServer;
    const auto found = std::ranges::find_if(copies, [&](const MissionData& copy) { return copy.id == mission.id; });
    return found != copies.end() ? *found : copies.emplace_back(mission);
}

}  // namespace

void MissionManager::ResetAllData() {
    li_Mission.clear();
    li_MissionProgressForSendServer.clear();
}

void MissionManager::ParseMissionData(const Json& answer) {
    // Replaces the whole list, while the unsent copies stay as they are.
    if (answer.contains("missions")) li_Mission = ReadList(answer, "missions", ReadMission);
}

void MissionManager::ParseDailyRewardData(const Json& answer) {
    const Json* slots = FindMember(answer, "dailyReward");
    if (!slots) return;
    li_DailyReward.clear();
    // All three slots are required once "dailyReward" is present, and the list keeps this order.
    for (const char* slotKey : {"1", "2", "3"}) li_DailyReward.push_back(ParseDailySingleData(*slots, slotKey));
}

DailyRewardData MissionManager::ParseDailySingleData(const Json& dailyReward, const std::string& slotKey) {
    const Json& slot = ReadMember(dailyReward, slotKey);
    return {.slotNum = slotKey, .gachaId = ReadInt(slot, "gachaId"), .hasReward = ReadBool(slot, "HasReward")};
}

void MissionManager::IncreaseMissionProgress(MissionType type, int progress, int targetId) {
    // Without progress no copy may be made, since a copy marks its mission as advanced.
    if (progress <= 0) return;
    for (const MissionPtr& mission : li_Mission) {
        if (!Advances(*mission, type, targetId)) continue;
        MissionData& copy = UnsentCopyOf(*mission);
        // Adds no more than is left: at 8 of 10, a progress of 5 adds 2, and the next call adds 0.
        copy.count += std::min<int>(progress, copy.clearCount - copy.count);
        Log::Info(fmt::format("Mission {} ({}): {} / {}", copy.id, copy.GetTextKey(), copy.count, copy.clearCount));
    }
}

int MissionManager::GetMissionRewardCount() {
    const auto isClaimable = [](const MissionPtr& mission) { return !mission->isComplete && mission->IsReached(); };
    return static_cast<int>(std::ranges::count_if(li_Mission, isClaimable) +
                            std::ranges::count_if(li_DailyReward, &DailyRewardData::hasReward));
}

}  // namespace vorak
