/*
 * Carries the server's timers forward while the lobby is shown. Each second the checks compare
 * stored end times with the server time; a due one is moved on and its local data reset, or its
 * store is marked stale until an answer renews it. The marks keep an end time that stays in the
 * past from being announced every second. Nothing runs outside the lobby, so overdue timers are
 * made up after the return. Results go out through contentEnded and arenaRenewed, and to the
 * screens registered for the daily reset.
 */
#include "player/TimeManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/SubUtil.h"
#include "platform/Log.h"
#include "player/ArenaManager.h"
#include "player/CurrentScene.h"
#include "player/EventManager.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/QuestManager.h"
#include "player/SeasonManager.h"
#include "tables/GlobalCsv.h"

namespace vorak {
namespace {

constexpr int kDay = 86400;
constexpr int kWeek = 7 * kDay;

// The exact moment already counts as due. So does 0, which is why Regenerate, where 0 means a
// stopped clock, tests for it first.
bool IsDue(int time) {
    return time <= SubUtil::GetServerTime();
}

void Announce(std::string textKey, std::string popupName) {
    // ContentEnd takes the popup first, the reverse of the parameters here; both are strings, so a
    // swap would still compile.
    TimeManager::contentEnded.Emit({std::move(popupName), std::move(textKey)});
}

// Announces the end of a store's period once; the mark stays until an answer renews the store.
void MarkStale(bool& isNeedRefresh, std::string textKey, std::string popupName) {
    if (isNeedRefresh) return;
    isNeedRefresh = true;
    Announce(std::move(textKey), std::move(popupName));
}

// Gives one unit for each interval passed, which also makes up for time away from the lobby. With
// an interval of 300 and a recoverTs 700 seconds back, three units are added and the next is due
// in 200 seconds.
void Regenerate(int goodsId, EInt32& recoverTs, const std::string& intervalKey, int cap) {
    while (recoverTs != 0 && IsDue(recoverTs)) {
        recoverTs += GlobalCsv::GetInt(intervalKey);
        // Reaching the cap stops the clock and ends the loop, so time beyond it earns nothing.
        if (++GoodsManager::dic_Goods[goodsId] >= cap) recoverTs = 0;
    }
}

// The daily and the weekly reset both end the rune quests. When they fall in the same second, the
// mark keeps the second call silent.
void CheckRuneQuest() {
    MarkStale(QuestManager::isNeedRefresh_RuneQuest, "RUNE_QUEST_END_TIME_DESC", "PopupRuneQuest");
}

void CheckWeekly() {
    if (!IsDue(PlayerManager::timeInfo.weekEndTs)) return;
    PlayerManager::timeInfo.weekEndTs += kWeek;
    CheckRuneQuest();
}

void CheckSeason() {
    // seasonEndTs is not moved on here, since the next season comes with an answer; until then
    // only the mark prevents a repeat.
    if (IsDue(PlayerManager::timeInfo.seasonEndTs)) {
        MarkStale(SeasonManager::isNeedRefresh, "SEASON_PASS_END_TIME_DESC", "PopupSeasonPass");
    }
}

void CheckCave() {
    CaveData& cave = ArenaManager::cave;
    if (!IsDue(cave.endTs)) return;
    cave.endTs += GlobalCsv::GetInt("CAVE_INTERVAL");
    cave.tryCount = 0;
    cave.state = CaveState::None;
    TimeManager::arenaRenewed.Emit(GameMode::Cave);
}

void CheckEvent() {
    // Both events share one mark, so if one ends while the mark is set by the other, nothing more
    // is announced.
    if (IsDue(EventManager::rubyChargeData.endTime) || IsDue(EventManager::rubyConsumeData.endTime)) {
        MarkStale(EventManager::isNeedRefresh, "EVENT_END_TIME_DESC", "PopupEvent");
    }
}

// Announces a season's end and, once the break after it is over, moves on to the next. True when it did.
// `mode` begins the names of the mode's text and constants.
bool AdvanceSeason(ArenaSeasonData& season, bool& isEndCall, const std::string& mode, std::string popupName) {
    if (IsDue(season.endTime)) MarkStale(isEndCall, mode + "_END", std::move(popupName));
    if (!IsDue(season.nextTime)) return false;

    // The interval runs from end to end, break included, and nextTime builds on the endTime just
    // moved. With an end at 100, an interval of 50 and a break of 10, the end is announced at 100,
    // and at 110 the times become 150 and 160.
    season.endTime += GlobalCsv::GetInt(mode + "_INTERVAL");
    season.nextTime = season.endTime + GlobalCsv::GetInt(mode + "_FIX_TIME");
    isEndCall = false;
    return true;
}

}  // namespace

void TimeManager::Awake() {
    InvokeRepeating(0, 1, [this] { RefreshTimer_OneSecond(); });
}

void TimeManager::AddDailyChange(Component* screen, Del_Void refresh) {
    // A repeated registration is dropped whole: the new callback is neither stored nor called.
    if (std::ranges::any_of(dic_Daily, [screen](const DailyListener& entry) { return entry.screen.Get() == screen; })) {
        Log::Warning(fmt::format("이미 등록된 Timer : {0}", screen->GetNode()->Name()));
        return;
    }
    // Stored before the first call, so a refresh that registers the same screen again is turned
    // away and does not recurse.
    dic_Daily.push_back({screen, refresh});
    refresh();
}

void TimeManager::RefreshTimer_OneSecond() {
    if (!CurrentScene::IsLobby()) return;
    Regenerate(Goods::Stamina, GoodsManager::staminaRecoverTs, "STAMINA_INTERVAL",
               PlayerManager::playerData.levelTable.stamina);
    Regenerate(Goods::Ticket, GoodsManager::ticketRecoverTs, "PVP_TICKET_INTERVAL",
               GlobalCsv::GetInt("PVP_TICKET_MAX"));
    CheckDaily();
    CheckWeekly();
    CheckSeason();
    CheckTower();
    CheckCave();
    CheckHall();
    CheckEvent();
}

void TimeManager::CheckDaily() {
    if (!IsDue(PlayerManager::timeInfo.dailyEndTs)) return;
    // Adding to the old end keeps the reset at its time of day, however late it is noticed. Each
    // tick moves one day, so an end two and a half days back takes three ticks.
    PlayerManager::timeInfo.dailyEndTs += kDay;
    CheckRuneQuest();

    // Set, not added: what was left over does not carry into the new day.
    GoodsManager::dic_Goods[Goods::Token] = GlobalCsv::GetInt("MAX_TOKEN");
    GoodsManager::dic_Goods[Goods::GoldKey] = GlobalCsv::GetInt("MAX_GOLDKEY");
    PlayerManager::playerSurvivalDailyData = {.winCount = 0, .hasReward = true};
    PlayerBattlefieldData& battlefield = PlayerManager::playerBattlefieldData;
    battlefield.buyCount = battlefield.point = battlefield.winningStreak = 0;
    // Needs no mark, because the end time has already moved on.
    Announce("BATTLEFIELD_REWARD_ERROR_RESET", "PopupBattlefield");

    // A copy, since a refresh may bring up a screen that registers.
    for (const DailyListener& listener : std::vector(dic_Daily)) {
        // Entries stay registered while their screen is inactive or gone, so both are tested at
        // every reset.
        if (listener.screen && listener.screen->IsActive()) listener.refresh();
    }
}

void TimeManager::CheckTower() {
    // The player's own result is cleared only when the next season starts, so it remains through
    // the break.
    if (!AdvanceSeason(ArenaManager::tower.seasonData, isTowerEndCall, "TOWER", "PopupTower")) return;
    TowerRankData& mine = ArenaManager::tower.myRank;
    mine.rank = mine.score = mine.floor = 0;
    arenaRenewed.Emit(GameMode::Tower);
}

void TimeManager::CheckHall() {
    if (!AdvanceSeason(ArenaManager::hall.seasonData, isHallEndCall, "HALL", "PopupHall")) return;
    HallRankData& mine = ArenaManager::hall.myRank;
    mine.rank = mine.score = mine.score_total = mine.tryCount = 0;
    arenaRenewed.Emit(GameMode::Hall);
}

}  // namespace vorak
