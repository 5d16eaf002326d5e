// Missions, chapter quests and rune quests: which are open, and how far each has come.
#pragma once

#include <vector>

#include "server/rules/Visit.h"

namespace vorak::server {

// Counts something the player did toward every goal that asks for it.
void Record(Account& account, Deed deed);
int CountOf(const DeedCounts& counts, Deed deed);

std::vector<Mission> DrawDailyMissions(const Visit& visit);
std::vector<Mission> DrawSeasonMissions(const Visit& visit);
Mission* FindMission(Account& account, int id);
// A daily chest waits for its number of the day's missions to be done, and opens once.
bool HasDailyChest(const Account& account, int slot);
// Takes the total that the client counted in the open run. Ids that are unknown, that the server counts itself or
// whose period ended during the run are ignored.
void ReportMission(Visit& visit, int id, int total);

struct QuestState {
    int id = 0;
    int type = 0;
    int subType = 0;
    int progress = 0;
    int goal = 0;
    int box = 0;
    bool claimed = false;
};

// Those of the first chapter whose main quest is unclaimed, or of the last chapter.
std::vector<QuestState> ChapterQuests(const Account& account);
std::vector<QuestState> RuneQuests(const Account& account);
// Where the claim of a rune quest is noted, so that it ends with the quest's period.
std::set<int>& RuneQuestClaims(Account& account, const QuestState& quest);

}  // namespace vorak::server
