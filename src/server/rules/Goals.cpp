/*
 * Keeps the player's goals by two routes. Record adds a deed to the lifetime, daily and weekly
 * counts and moves the missions that ask for it, while ReportMission takes totals from the client
 * for the remaining mission types. Quest progress is not stored: it is worked out on request from
 * those counts and from other account fields. The daily and weekly counts live inside the
 * account's day and week, so replacing those starts them again from zero.
 */
#include "server/rules/Goals.h"

#include "foundation/GameTypes.h"
#include "platform/Crypto.h"
#include "server/rules/Wallet.h"
#include "tables/Tables.h"

namespace vorak::server {
namespace {

// An id divided by this gives the mission's period: 1007 is a daily mission, 2007 a season
// mission.
constexpr int kMissionIdsPerPeriod = 1000;
constexpr int kDailyMissions = 1;
constexpr int kSeasonMissions = 2;
constexpr int kDailyRuneQuest = 1;

// The mission types that need something of the server. The client counts all others in battle.
enum MissionType {
    kLevelUpCharacters = 6,
    kBuyInShop = 7,
    kPlayCharacterAttack = 11,
    kPlayCharacterSkill = 12,
    kEnterArena = 18,
    kPlayCard = 20,
    kVisitDays = 25,
};

// Also decides which types ReportMission refuses, through IsCountedByServer. A type added here is
// no longer taken from the client. Entering the tower, the cave or the hall moves the same mission
// type.
const std::map<Deed, int> kMissionTypeOfDeed = {
    {Deed::LevelUpCharacter, kLevelUpCharacters},
    {Deed::BuyInShop, kBuyInShop},
    {Deed::EnterTower, kEnterArena},
    {Deed::EnterCave, kEnterArena},
    {Deed::EnterHall, kEnterArena},
    {Deed::VisitDay, kVisitDays},
};

// Only the tasks that QuestProgress answers with a deed count. A task must have either an entry
// here or its own case there, because the lookup throws for one that has neither.
const std::map<QuestTask, Deed> kDeedOfQuestTask = {
    {QuestTask::LevelUpCharacter, Deed::LevelUpCharacter},
    {QuestTask::BuyDailyOffer, Deed::BuyDailyOffer},
    {QuestTask::ClaimMission, Deed::ClaimMission},
    {QuestTask::ClaimPassReward, Deed::ClaimPassReward},
    {QuestTask::PlaySurvival, Deed::PlaySurvival},
    {QuestTask::WinSurvival, Deed::WinSurvival},
    {QuestTask::ClaimWinBonus, Deed::ClaimWinBonus},
    {QuestTask::EnterTower, Deed::EnterTower},
    {QuestTask::ClearCave, Deed::ClearCave},
    {QuestTask::ClaimTrophyReward, Deed::ClaimTrophyReward},
    {QuestTask::EnterHall, Deed::EnterHall},
    {QuestTask::OpenDailyChest, Deed::OpenDailyChest},
    {QuestTask::RefreshDailyOffers, Deed::RefreshDailyOffers},
    {QuestTask::ClaimRegionReward, Deed::ClaimRegionReward},
    {QuestTask::AwakenCharacter, Deed::AwakenCharacter},
    {QuestTask::PlayBattlefield, Deed::PlayBattlefield},
};

const std::map<RuneQuestTask, Deed> kDeedOfRuneTask = {
    {RuneQuestTask::VisitDay, Deed::VisitDay},         {RuneQuestTask::EnterTower, Deed::EnterTower},
    {RuneQuestTask::EnterCave, Deed::EnterCave},       {RuneQuestTask::EnterHall, Deed::EnterHall},
    {RuneQuestTask::PlaySurvival, Deed::PlaySurvival}, {RuneQuestTask::PlayBattlefield, Deed::PlayBattlefield},
};

bool IsCountedByServer(int missionType) {
    return std::ranges::any_of(kMissionTypeOfDeed, [=](const auto& entry) { return entry.second == missionType; });
}

// A character or card that the player owns, for the types whose text names one; 0 for the other types.
// Nothing when the player has none that fits.
std::optional<int> DrawTarget(const Account& account, int type) {
    // An engaged 0 means that no target is needed, which differs from nullopt, where the mission
    // can't be offered.
    if (type != kPlayCharacterAttack && type != kPlayCharacterSkill && type != kPlayCard) return 0;
    const int cardType = type == kPlayCharacterAttack ? 1 : 2;
    std::vector<int> targets;
    for (const auto& [characterId, character] : account.characters) {
        for (int card : CharacterCsv::At(characterId).skillId) {
            if (type == kPlayCard) {
                // A card is added once for each owned character that has it, so a shared card is
                // drawn more often. Likewise a character with two fitting cards goes in twice.
                targets.push_back(card);
            } else if (PlayerSkillCsv::At(card).type == cardType) {
                targets.push_back(characterId);
            }
        }
    }
    if (targets.empty()) return std::nullopt;
    return targets.at(Crypto::RandomBelow(static_cast<int>(targets.size())));
}

std::vector<Mission> MissionsOf(const Account& account, int period) {
    std::vector<Mission> missions;
    for (const auto& [id, row] : MissionCsv::data) {
        if (!row.useStatus || id / kMissionIdsPerPeriod != period) continue;
        // The condition tests whether there is a target, not its value, so missions with target 0
        // are kept. One that the player has no character or card for is left out.
        if (const auto target = DrawTarget(account, row.type)) missions.push_back({.id = id, .target = *target});
    }
    return missions;
}

int QuestProgress(const Account& account, const csv::Quest& quest) {
    const auto task = static_cast<QuestTask>(quest.subType);
    switch (task) {
        case QuestTask::FinishChapter:
            // A chapter's main quest measures how many of the chapter's other quests are claimed.
            // Claims whose quest is no longer in the table are skipped.
            return static_cast<int>(std::ranges::count_if(account.claimedQuests, [&quest](int id) {
                const csv::Quest* other = QuestCsv::Find(id);
                return other && other->type == quest.type && !other->IsMain();
            }));
        // The stored stage is one ahead of the progress: a latest stage of 6 counts as 5, and 1 as
        // none.
        case QuestTask::ClearNormalStage: return account.latestStage[Difficulty::Normal] - 1;
        case QuestTask::ClearHardStage: return account.latestStage[Difficulty::Hard] - 1;
        case QuestTask::ClearVeryHardStage: return account.latestStage[Difficulty::VeryHard] - 1;
        case QuestTask::ReachTrophies: return account.survival.topTrophies;
        case QuestTask::ReachLevel: return account.level;
        case QuestTask::ReachWinStreak: return account.survival.topStreak;
        case QuestTask::ReachTowerFloor: return account.towerTopFloor;
        // Counts over the account's lifetime; unlike rune quests, these don't start again with the
        // day or week.
        default: return CountOf(account.deeds, kDeedOfQuestTask.at(task));
    }
}

QuestState StateOf(const csv::Quest& row, int progress, const std::set<int>& claims) {
    return {row.id, row.type, row.subType, progress, row.value, row.gachaId, claims.contains(row.id)};
}

}  // namespace

void Record(Account& account, Deed deed) {
    // The counts go up even when no mission asks for the deed, since quests read them later.
    for (DeedCounts* counts : {&account.deeds, &account.day.deeds, &account.week.deeds}) ++(*counts)[deed];

    const auto type = kMissionTypeOfDeed.find(deed);
    if (type == kMissionTypeOfDeed.end()) return;
    for (auto* missions : {&account.day.missions, &account.seasonMissions}) {
        for (Mission& mission : *missions) {
            // The row must exist for each mission held. CatchUp removes missions that have left
            // the table before it records anything.
            const auto& row = MissionCsv::At(mission.id);
            if (row.type == type->second) mission.count = AddCapped(mission.count, 1, row.clearCount);
        }
    }
}

// A deed that was never recorded has no entry and counts as 0. Looking it up this way also leaves
// the map unchanged.
int CountOf(const DeedCounts& counts, Deed deed) {
    const auto found = counts.find(deed);
    return found == counts.end() ? 0 : found->second;
}

std::vector<Mission> DrawDailyMissions(const Visit& visit) {
    std::vector<Mission> missions = MissionsOf(visit.account, kDailyMissions);
    // Missions are struck out at random until the allowed number is left. The survivors keep the
    // table's order, and a pool that is already small enough is kept whole.
    while (std::ssize(missions) > visit.catalogue.economy.dailyMissions) {
        missions.erase(missions.begin() + Crypto::RandomBelow(static_cast<int>(missions.size())));
    }
    return missions;
}

std::vector<Mission> DrawSeasonMissions(const Visit& visit) {
    return MissionsOf(visit.account, kSeasonMissions);
}

Mission* FindMission(Account& account, int id) {
    // An id of any other period is sought among the season missions, where it isn't found, and
    // gives null. The pointer leads into the account's own list and holds only until that list is
    // replaced or resized.
    auto& missions = id / kMissionIdsPerPeriod == kDailyMissions ? account.day.missions : account.seasonMissions;
    const auto found = std::ranges::find(missions, id, &Mission::id);
    return found == missions.end() ? nullptr : &*found;
}

bool HasDailyChest(const Account& account, int slot) {
    const std::vector<int> needs = GlobalCsv::GetIntList("DAILY_REWARD_CONDITION");
    const auto done = std::ranges::count_if(account.day.missions, [](const Mission& mission) {
        return mission.count >= MissionCsv::At(mission.id).clearCount;
    });
    // Slots count from 1, and the range check must come before the list is read. With needs of 2,
    // 4 and 6, slot 2 opens once four missions are done.
    return slot >= 1 && slot <= std::ssize(needs) && done >= needs.at(slot - 1) &&
           !account.day.openedChests.contains(slot);
}

void ReportMission(Visit& visit, int id, int total) {
    Mission* mission = FindMission(visit.account, id);
    if (!mission) return;
    // Compares the period in which the run began with the one the account is in now. A run begun
    // on day 10 and reported on day 11 adds nothing to the new day's missions.
    const bool expired = id / kMissionIdsPerPeriod == kDailyMissions
                             ? visit.RunCalendar().Day().number != visit.account.day.number
                             : visit.RunCalendar().Pass().number != visit.account.pass.number;
    const auto& row = MissionCsv::At(id);
    // The total replaces the count instead of adding to it, so a repeated report changes nothing,
    // and a lower one never takes progress away. With a clear count of 5 and a count of 3, a total
    // of 9 gives 5 and a total of 2 leaves 3.
    if (!expired && !IsCountedByServer(row.type))
        mission->count = std::max(mission->count, std::min(total, row.clearCount));
}

std::vector<QuestState> ChapterQuests(const Account& account) {
    // Table order decides which chapter is open, because the first unclaimed main quest is taken.
    // A quest's type serves as its chapter number.
    const csv::Quest* open = QuestCsv::FindFirst(
        [&account](const csv::Quest& quest) { return quest.IsMain() && !account.claimedQuests.contains(quest.id); });
    const int chapter = open ? open->type : QuestCsv::Last().type;
    std::vector<QuestState> quests;
    for (const auto& [id, row] : QuestCsv::data) {
        if (row.type == chapter) quests.push_back(StateOf(row, QuestProgress(account, row), account.claimedQuests));
    }
    return quests;
}

std::vector<QuestState> RuneQuests(const Account& account) {
    std::vector<QuestState> quests;
    for (const auto& [id, row] : RuneQuestCsv::data) {
        const bool daily = row.type == kDailyRuneQuest;
        // Any type other than daily is read from the week. RuneQuestClaims makes the same choice,
        // and the two must agree, or a claim would be noted where this list doesn't look for it.
        const int progress = CountOf(daily ? account.day.deeds : account.week.deeds,
                                     kDeedOfRuneTask.at(static_cast<RuneQuestTask>(row.subType)));
        quests.push_back(
            StateOf(row, progress, daily ? account.day.claimedRuneQuests : account.week.claimedRuneQuests));
    }
    return quests;
}

std::set<int>& RuneQuestClaims(Account& account, const QuestState& quest) {
    return quest.type == kDailyRuneQuest ? account.day.claimedRuneQuests : account.week.claimedRuneQuests;
}

}  // namespace vorak::server
