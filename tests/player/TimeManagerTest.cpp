/*
 * Drives the one-second tick of TimeManager against a clock set by hand and checks what it does to
 * goods, daily data, arena seasons and timed events. The fixture first puts the end of each period
 * far ahead, so that a test sees only the periods it pulls back itself. What the tick announces
 * through its signals, and what screens do in answer, lands in one log, whose order the tests
 * compare. Taking the log empties it, so each check covers the ticks since the last one.
 */
#include "platform/WallClock.h"
#include "player/ArenaManager.h"
#include "player/CurrentScene.h"
#include "player/EventManager.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/QuestManager.h"
#include "player/SeasonManager.h"
#include "player/TimeManager.h"
#include "support/engine/TestEngine.h"
#include "support/player/SignalLog.h"
#include "support/player/StoreFixture.h"

namespace vorak {
namespace {

using testing::ElementsAre;

constexpr int kDay = 86400;

class LobbyClock : public StoreFixture {
protected:
    LobbyClock() {
        SetGlobals({{"STAMINA_INTERVAL", "60"},
                    {"PVP_TICKET_INTERVAL", "600"},
                    {"PVP_TICKET_MAX", "5"},
                    {"MAX_TOKEN", "3"},
                    {"MAX_GOLDKEY", "2"},
                    {"TOWER_INTERVAL", "1000"},
                    {"TOWER_FIX_TIME", "10"},
                    {"HALL_INTERVAL", "2000"},
                    {"HALL_FIX_TIME", "20"},
                    {"CAVE_INTERVAL", "500"}});
        LogIn();
        // Being constexpr, a sum too large for an int would fail to compile instead of wrapping.
        constexpr int kFar = kNow + 100 * kDay;
        PlayerManager::timeInfo = {kFar, kFar, kFar};
        ArenaManager::tower.seasonData.endTime = ArenaManager::tower.seasonData.nextTime = kFar;
        ArenaManager::hall.seasonData.endTime = ArenaManager::hall.seasonData.nextTime = kFar;
        ArenaManager::cave.endTs = EventManager::rubyChargeData.endTime = EventManager::rubyConsumeData.endTime = kFar;
        // Points regenerate only in this scene, so a test of another scene must change it.
        CurrentScene::type = SceneType::Lobby;
        log.Watch(TimeManager::arenaRenewed, "renewed");
    }

    // One tick, that many seconds after the test began.
    void TickAt(int seconds) {
        // The clock has to move first, because the tick compares the end times with it.
        WallClock::SetUnixTime(kNow + seconds);
        TimeManager::Instance().RefreshTimer_OneSecond();
    }

    TestEngine engine;
    SignalLog log;
    // Declared after the log, so it is connected once the log exists and destroyed before it.
    Connection ended = TimeManager::contentEnded.Connect(
        [this](const ContentEnd& end) { log.Note(end.popupName + " " + end.textKey); });
};

TEST_F(LobbyClock, OverduePointsAllRegenerateUpToTheCapButOnlyInTheLobby) {
    GoodsManager::dic_Goods = {{Goods::Stamina, 28}, {Goods::Ticket, 1}};
    // At one point per 60 seconds, 1000 seconds would bring far more than the 2 that are missing,
    // so the cap of 30 cuts them off and the timestamp goes to 0.
    GoodsManager::staminaRecoverTs = kNow - 1000;
    // The first ticket fell due 600 seconds ago and the second is due right now, so 1 becomes 3
    // and the next is due at kNow + 600.
    GoodsManager::ticketRecoverTs = kNow - 600;
    CurrentScene::type = SceneType::Loading;
    TimeManager::Instance();
    engine.Run(2);
    EXPECT_EQ(GoodsManager::Get(Goods::Stamina), 28);

    CurrentScene::type = SceneType::Lobby;
    // Slightly over a second, enough for the one-second timer to fire once.
    engine.Run(1.1f);
    EXPECT_EQ(GoodsManager::Get(Goods::Stamina), 30);
    EXPECT_EQ(GoodsManager::staminaRecoverTs, 0);
    EXPECT_EQ(GoodsManager::Get(Goods::Ticket), 3);
    EXPECT_EQ(GoodsManager::ticketRecoverTs, kNow + 600);
}

TEST_F(LobbyClock, EachMissedDayResetsOnItsOwnTickAndRefreshesTheActiveScreens) {
    const auto screen = [](const char* name) { return Node::Create(name)->Add<Component>(); };
    Component* home = screen("Home");
    Component* hidden = screen("Hidden");
    TimeManager::Instance().AddDailyChange(home, [&] { log.Note("home"); });
    TimeManager::Instance().AddDailyChange(home, [&] { log.Note("home again"); });
    TimeManager::Instance().AddDailyChange(hidden, [&] { log.Note("hidden"); });
    // Adding a callback also runs it at once. The second one for the same component is ignored, so
    // "home again" does not appear.
    EXPECT_THAT(log.Take(), ElementsAre("home", "hidden"));

    hidden->SetActive(false);
    GoodsManager::dic_Goods = {{Goods::Token, 9}, {Goods::GoldKey, 0}};
    PlayerManager::playerBattlefieldData = {.winningStreak = 4, .point = 30, .buyCount = 1, .totalBuyCount = 6};
    // The first tick moves the end to kNow and the second to kNow + kDay, so the third finds
    // nothing due. The rune quest notice comes once because its store is already stale on the
    // second day.
    PlayerManager::timeInfo.dailyEndTs = kNow - kDay;
    for (int second = 0; second < 3; ++second) TickAt(second);

    const auto battlefield = "PopupBattlefield BATTLEFIELD_REWARD_ERROR_RESET";
    EXPECT_THAT(log.Take(),
                ElementsAre("PopupRuneQuest RUNE_QUEST_END_TIME_DESC", battlefield, "home", battlefield, "home"));
    // Daily goods are set to their maximum, not topped up: 9 tokens fall to 3 and 0 gold keys rise
    // to 2.
    EXPECT_EQ(GoodsManager::Get(Goods::Token), 3);
    EXPECT_EQ(GoodsManager::Get(Goods::GoldKey), 2);
    EXPECT_TRUE(PlayerManager::playerSurvivalDailyData.hasReward);
    EXPECT_EQ(PlayerManager::playerBattlefieldData.point, 0);
    EXPECT_EQ(PlayerManager::playerBattlefieldData.totalBuyCount, 6);
}

TEST_F(LobbyClock, AnArenaSeasonEndsOnceAndRenewsAfterItsBreak) {
    TowerSeasonData& tower = ArenaManager::tower.seasonData;
    tower.endTime = kNow;
    tower.nextTime = kNow + 10;
    ArenaManager::tower.myRank.score = 900;
    TickAt(0);
    TickAt(9);
    EXPECT_THAT(log.Take(), ElementsAre("PopupTower TOWER_END"));
    EXPECT_EQ(ArenaManager::tower.myRank.score, 900);

    TickAt(10);
    EXPECT_EQ(ArenaManager::tower.myRank.score, 0);
    // The next start is counted from the old one, 10 + 1000, and the season ends 10 seconds before
    // it, which is why the tick at 1000 announces an end.
    EXPECT_EQ(tower.nextTime, kNow + 1010);
    TickAt(1000);
    EXPECT_THAT(log.Take(), ElementsAre("renewed", "PopupTower TOWER_END"));

    // Both hall times have long passed, so a single tick ends the season and renews it. The new
    // start is 20 + 2000 and not 1001 + 2000, so a late tick does not shift the schedule.
    ArenaManager::hall.seasonData = {.endTime = kNow, .nextTime = kNow + 20};
    ArenaManager::cave = {.tryCount = 3, .endTs = kNow + 1001, .state = CaveState::Rewarded};
    TickAt(1001);
    EXPECT_THAT(log.Take(), ElementsAre("renewed", "PopupHall HALL_END", "renewed"));
    EXPECT_EQ(ArenaManager::hall.seasonData.nextTime, kNow + 2020);
    EXPECT_EQ(ArenaManager::cave.tryCount, 0);
    EXPECT_EQ(ArenaManager::cave.endTs, kNow + 1501);
}

TEST_F(LobbyClock, EndedPeriodsMarkTheirStoresStaleOnce) {
    PlayerManager::timeInfo.weekEndTs = PlayerManager::timeInfo.seasonEndTs = EventManager::rubyChargeData.endTime =
        kNow;
    TickAt(0);
    // The ends are still in the past on this tick, yet nothing is announced again.
    TickAt(1);
    EXPECT_THAT(log.Take(), ElementsAre("PopupRuneQuest RUNE_QUEST_END_TIME_DESC",
                                        "PopupSeasonPass SEASON_PASS_END_TIME_DESC", "PopupEvent EVENT_END_TIME_DESC"));
    EXPECT_TRUE(QuestManager::isNeedRefresh_RuneQuest && SeasonManager::isNeedRefresh && EventManager::isNeedRefresh);
}

}  // namespace
}  // namespace vorak
