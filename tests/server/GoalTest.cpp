#include "ServerTest.h"

namespace vorak::server {
namespace {

class Goals : public ServerTest {
protected:
    static constexpr int kKills = 1001;
    static constexpr int kVisits = 2001;

    Goals() {
        MissionCsv::SetRows({{kKills, true, 0, 2, 10, Goods::Point, 250}, {kVisits, true, 0, 25, 2, Goods::Ruby, 5}});
        SeasonPassCsv::SetRows(
            {{1, {{kRubyBox, kGoldBox, 100}, {kRubyBox, 0, 100}, {0, kGoldBox, 100}, {0, kRubyBox, 200}}}});
        SetGlobals({{"REWARD_POINT_WIN", "0"}, {"SEASONPASS_SKIP_COST", "50"}});
    }

    static Json Reporting(int id, int count) { return {{"missions", {{{"id", id}, {"count", count}}}}}; }
    int CountOf(int id) const { return Find(player.global["missions"], "id", id)["count"]; }
    int EndOf(const char* period) const { return player.global["timeInfo"][period]; }
    static Json Lane(int rewardType, bool previous = false) {
        return {{"rewardType", rewardType}, {"previous", previous}};
    }
};

TEST_F(Goals, ReportedCountsAreTotalsOfOpenBattleMissions) {
    Become({});
    const struct {
        int id, reported, kills;
    } steps[] = {
        {kKills, 4, 4}, {kKills, 3, 4}, {1999, 9, 4}, {kVisits, 9, 4}, {kKills, 999, 10},
    };
    for (const auto& step : steps) {
        ExpectRefused(ErrorCode::NothingToClaim, "play/missions/complete", {{"id", kKills}});
        PlayStage(1, Reporting(step.id, step.reported));
        EXPECT_EQ(CountOf(kKills), step.kills);
        EXPECT_EQ(CountOf(kVisits), 1);
    }
    player.Call("play/missions/complete", {{"id", kKills}});
    EXPECT_EQ(player.global["season"]["step"], 2);
    EXPECT_EQ(player.global["season"]["point"], 50);
    ExpectRefused(ErrorCode::NothingToClaim, "play/missions/complete", {{"id", kKills}});
}

TEST_F(Goals, ADailyChestOpensOnceWhenItsShareOfTheDaysMissionsIsDone) {
    constexpr int kDamage = 1002;
    MissionCsv::SetRows({{kKills, true, 0, 2, 10, Goods::Point, 250}, {kDamage, true, 0, 3, 100, Goods::Point, 250}});
    SetGlobals({{"DAILY_REWARD_CONDITION", "1,1,2"}});
    Become({});
    const auto chests = [this] {
        std::vector<bool> open;
        for (const char* slot : {"1", "2", "3"}) open.push_back(player.global["dailyReward"][slot]["HasReward"]);
        return open;
    };
    const auto claim = [](const char* slot) { return Json{{"slotNum", slot}}; };

    EXPECT_THAT(chests(), testing::ElementsAre(false, false, false));
    ExpectRefused(ErrorCode::NothingToClaim, "play/missions/reward/dailyReward", claim("1"));
    PlayStage(1, Reporting(kKills, 9));
    ExpectRefused(ErrorCode::NothingToClaim, "play/missions/reward/dailyReward", claim("1"));

    PlayStage(1, Reporting(kKills, 10));
    EXPECT_THAT(chests(), testing::ElementsAre(true, true, false));
    player.Call("play/missions/reward/dailyReward", claim("2"));
    EXPECT_THAT(chests(), testing::ElementsAre(true, false, false));
    ExpectRefused(ErrorCode::NothingToClaim, "play/missions/reward/dailyReward", claim("2"));
    ExpectRefused(ErrorCode::NothingToClaim, "play/missions/reward/dailyReward", claim("3"));

    // A mission counts once it is done, whether its own reward was claimed or not.
    player.Call("play/missions/complete", {{"id", kKills}});
    PlayStage(1, Reporting(kDamage, 100));
    EXPECT_THAT(chests(), testing::ElementsAre(true, false, true));
    player.Call("play/missions/reward/dailyReward", claim("3"));
}

TEST_F(Goals, MidnightRenewsTheDayOnce) {
    EventAttendanceCsv::SetRows({{1, kGoldBox}, {2, kRubyBox}});
    // Chests that wait for no mission.
    SetGlobals({{"DAILY_REWARD_CONDITION", "0,0,0"}});
    Become({.level = 4});
    player.Call("play/missions/reward/dailyReward", {{"slotNum", "2"}});
    player.Call("play/events/reward/attendance");
    player.Call("play/tower/start");
    ExpectRefused(ErrorCode::NothingToClaim, "play/missions/reward/dailyReward", {{"slotNum", "2"}});
    ExpectRefused(ErrorCode::NothingToClaim, "play/events/reward/attendance");

    WaitUntil(EndOf("dailyEndTs") - 1);
    player.Call("play/game/start", StageStart(1));
    EXPECT_EQ(Have("goldKey"), GlobalCsv::GetInt("MAX_GOLDKEY") - 1);
    now += 1;
    player.Call("play/game/end", StageEnd(1, Reporting(kKills, 9)));
    EXPECT_EQ(CountOf(kKills), 0) << "the total was yesterday's";
    EXPECT_EQ(CountOf(kVisits), 2);
    EXPECT_EQ(Have("goldKey"), GlobalCsv::GetInt("MAX_GOLDKEY"));
    EXPECT_EQ(player.global["dailyReward"]["2"]["HasReward"], true);
    EXPECT_EQ(player.Call("play/events/reward/attendance")["reward"]["ruby"], 10);

    WaitUntil(now - kSecondsPerDay);
    ExpectRefused(ErrorCode::NothingToClaim, "play/events/reward/attendance");
    WaitUntil(now + 5 * kSecondsPerDay);
    EXPECT_EQ(player.global["events"]["attendance"], Json({{"day", 1}, {"HasReward", true}}));
}

TEST_F(Goals, ThePassIsClaimedInOrderAndStaysOpenForOneMoreSeason) {
    Become({.rubies = 200});
    ExpectRefused(ErrorCode::Locked, "play/seasonPass/reward", Lane(1));
    ExpectRefused(ErrorCode::SeasonClosed, "play/seasonPass/reward", Lane(2, true));
    player.Call("play/seasonPass/reward", Lane(2));
    EXPECT_EQ(player.global["season"]["normalRewardStep"], 2) << "step 1 has no normal box";
    ExpectRefused(ErrorCode::NothingToClaim, "play/seasonPass/reward", Lane(2));

    for (int i = 0; i < 3; ++i) player.Call("play/seasonPass/skipStep");
    ExpectRefused(ErrorCode::NothingToClaim, "play/seasonPass/reward", Lane(3));
    player.Call("play/seasonPass/skipStep");
    ExpectRefused(ErrorCode::LackOfRuby, "play/seasonPass/skipStep");

    WaitUntil(EndOf("seasonEndTs"));
    EXPECT_EQ(player.global["season"]["step"], 0);
    EXPECT_EQ(player.Call("play/seasonPass/reward", Lane(2, true))["reward"]["gold"], 100);
    EXPECT_EQ(player.Call("play/seasonPass/reward", Lane(3, true))["reward"]["ruby"], 10);
    ExpectRefused(ErrorCode::NothingToClaim, "play/seasonPass/reward", Lane(3, true));

    WaitUntil(now + 2 * (EndOf("seasonEndTs") - now));
    EXPECT_FALSE(player.global.contains("prevSeason"));
}

TEST_F(Goals, SeasonsAreCountedFromTheFirstThatTheServerRan) {
    const int passLength = world.GetCatalogue().schedule.passDays * kSecondsPerDay;
    // A folder that an older server kept, which did not note when it was made, counts from its first player.
    const struct {
        int seasonsBefore;
        bool hasVeteran;
        int firstSeason;
    } cases[] = {{0, false, 1}, {39, false, 1}, {39, true, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} seasons later, {}", c.seasonsBefore, c.hasVeteran ? "a veteran" : "nobody"));
        TempFolder laterFolder;
        const SeededPlayer seeded{.channelId = "player"};
        if (c.hasVeteran) {
            AccountSeed veterans{laterFolder.Path()};
            veterans.Edit(veterans.Add(seeded), [this](Account& account) { account.registeredAt = now; });
        }
        int later = now + c.seasonsBefore * passLength;
        World laterWorld{laterFolder.Path(), LoadData(), [&later] { return later; }};
        Api laterApi{laterWorld};
        if (!c.hasVeteran) AccountSeed{laterFolder.Path()}.Add(seeded);
        ApiClient client([&laterApi](const ApiRequest& request) { return laterApi.Answer(request); });
        client.LogIn(seeded.channelId);
        EXPECT_EQ(client.global["season"]["seasonId"], c.firstSeason);

        later = client.global["timeInfo"]["seasonEndTs"];
        client.Call("play/user/sync");
        EXPECT_EQ(client.global["season"]["seasonId"], c.firstSeason + 1);
        EXPECT_EQ(client.global["prevSeason"]["seasonId"], c.firstSeason);
    }
}

TEST_F(Goals, AChapterEndsWithItsMainQuest) {
    QuestCsv::SetRows(
        {{100, 1, 0, 1, kRubyBox}, {101, 1, 1, 2, kGoldBox}, {200, 2, 0, 1, 0}, {201, 2, 1, 1, kGoldBox}});
    Become({.stagesCleared = 1});
    for (int id : {100, 101, 201}) ExpectRefused(ErrorCode::NothingToClaim, "play/quest/reward", {{"id", id}});
    PlayStage(2);
    for (int id : {101, 100, 201, 200}) player.Call("play/quest/reward", {{"id", id}});
    EXPECT_EQ(Have("gold"), 200);
    EXPECT_EQ(Find(player.global["quests"], "id", 200)["hasReward"], false);
    ExpectRefused(ErrorCode::NothingToClaim, "play/quest/reward", {{"id", 201}});
}

TEST_F(Goals, RuneQuestsEndWithTheirOwnPeriod) {
    RuneQuestCsv::SetRows({{1, 1, 1, 1, kGoldBox}, {2, 2, 1, 2, kRubyBox}});
    Become({});
    player.Call("play/quest/rewardRune", {{"id", 1}});
    for (int id : {1, 2}) ExpectRefused(ErrorCode::NothingToClaim, "play/quest/rewardRune", {{"id", id}});
    WaitUntil(EndOf("dailyEndTs"));
    for (int id : {1, 2}) player.Call("play/quest/rewardRune", {{"id", id}});
    WaitUntil(EndOf("dailyEndTs"));
    EXPECT_EQ(Find(player.global["questsRune"], "id", 2)["hasReward"], false);
    WaitUntil(EndOf("weekEndTs"));
    const Json weekly = Find(player.global["questsRune"], "id", 2);
    EXPECT_EQ(weekly["hasReward"], true);
    EXPECT_EQ(weekly["value"], 1);
}

TEST_F(Goals, SpentRubiesAndLevelsReachTheirTiers) {
    EventRubyConsumeCsv::SetRows({{1, 0, 50, 0}, {2, 50, -1, kGoldBox}});
    EventLevelUpCsv::SetRows({{1, kGoldBox, kRubyBox}, {2, kGoldBox, kRubyBox}});
    Become({.rubies = 50});
    ExpectRefused(ErrorCode::NothingToClaim, "play/events/reward/rubyConsume");
    player.Call("play/seasonPass/skipStep");
    player.Call("play/events/reward/rubyConsume");
    ExpectRefused(ErrorCode::NothingToClaim, "play/events/reward/rubyConsume");

    player.Call("play/events/reward/levelUp", Lane(2));
    ExpectRefused(ErrorCode::NothingToClaim, "play/events/reward/levelUp", Lane(2));
    ExpectRefused(ErrorCode::Locked, "play/events/reward/levelUp", Lane(1));

    WaitUntil(player.global["events"]["rubyConsume"]["endTs"]);
    const Json event = player.global["events"]["rubyConsume"];
    EXPECT_EQ(event["value"], 0);
    EXPECT_EQ(event["step"], 2);
    EXPECT_GT(event["endTs"], now);
}

}  // namespace
}  // namespace vorak::server
