/*
 * Plays the three arena modes through the server's requests, from entry to reward, and moves the
 * test's clock across the ends of their seasons. Each run is a start request followed by an end
 * request, and what a run earns depends on when it started as well as on when it ended. Rewards
 * that a season leaves behind arrive as mail, which the tests read from the player's synced data.
 */
#include "ServerTest.h"

namespace vorak::server {
namespace {

class Arena : public ServerTest {
protected:
    Json Climb(int floor, int score) {
        player.Call("play/tower/start");
        return player.Call("play/tower/end", {{"floor", floor}, {"score", score}});
    }
    Json Strike(int damage) {
        player.Call("play/hall/start");
        return player.Call("play/hall/end", {{"score", damage}, {"deckIdx", 0}})["hallData"];
    }
    Json EnterCave(bool byAd = false) { return player.Call("play/cave/start", {{"isAds", byAd}})["caveData"]; }
};

TEST_F(Arena, ModesNeedTheirLevelTheirFeeAndAStart) {
    Become({.level = 3});
    for (const char* mode : {"tower", "hall", "cave"}) {
        ExpectRefused(ErrorCode::Locked, fmt::format("play/{}/start", mode), {{"isAds", false}});
        // The end is refused for lack of a start and not for the level, even while the mode is
        // locked.
        ExpectRefused(ErrorCode::NoRunStarted, fmt::format("play/{}/end", mode));
    }
    Edit([](Account& account) {
        account.level = 4;
        // One key pays for exactly one tower start, so the second start below is refused, and with
        // no token the hall is refused at once.
        account.goods[Goods::GoldKey] = 1;
        account.goods[Goods::Token] = 0;
    });
    player.Call("play/tower/start");
    ExpectRefused(ErrorCode::ImpossibleResult, "play/tower/end", {{"floor", 5000}, {"score", 1}});
    // Again an impossible result and not a missing start, so a refused end leaves the run open.
    ExpectRefused(ErrorCode::ImpossibleResult, "play/tower/end", {{"floor", 1}, {"score", 2'000'000'000}});
    ExpectRefused(ErrorCode::LackOfGoldKey, "play/tower/start");
    ExpectRefused(ErrorCode::LackOfToken, "play/hall/start");
}

TEST_F(Arena, TheTowerPaysByFloorAndByTheEventsOfItsStart) {
    SetGlobals({{"TOWER_STAIRS_BONUS", "10"}, {"TOWER_STAIRS_WEIGHT", "40"}});
    Become({.level = 4});
    // Five floors pay 5 x 10 = 50. Six pay 6 x 10 plus the weight of 40, which makes the 100
    // below.
    EXPECT_EQ(Climb(5, 0)["reward"]["gold"], 50);

    const Json event = Find(player.global["events"]["timeEvent"], "type", static_cast<int>(TowerEventType::Gold));
    WaitUntil(event["endTime"].get<int>() - 1);
    player.Call("play/tower/start");
    // The event is over by the time the run ends, but it was on at the start and still adds its
    // value.
    now += 60;
    EXPECT_EQ(player.Call("play/tower/end", {{"floor", 6}, {"score", 0}})["reward"]["gold"],
              100 + event["value"].get<int>());
}

TEST_F(Arena, ASeasonTakesALateEndThenMailsItsRankOnce) {
    // A last rank of -1 leaves the row open-ended, so ranks from 2 on get the gold box and the
    // mail's section reads "2--1".
    TowerRewardCsv::SetRows({{1, 1, 1, kRubyBox}, {2, 2, -1, kGoldBox}});
    seed.RankInTower(seed.Add({.channelId = "a"}), 900);
    seed.RankInTower(seed.Add({.channelId = "b"}), 500);
    Become({.level = 4});
    Climb(2, 300);
    // The weaker second run changes nothing: the rank keeps the score and the floor of the best
    // run.
    const Json tower = Climb(1, 100)["towerData"];
    EXPECT_EQ(tower["myRank"], Json({{"rank", 3}, {"name", "Tester"}, {"score", 300}, {"floor", 2}}));

    WaitUntil(tower["towerInfo"]["endTime"].get<int>() - 1);
    player.Call("play/tower/start");
    // One second past the end of the season. The run began before it, so its 600 still counts and
    // lifts the player over the 500 to rank 2.
    now += 2;
    player.Call("play/tower/end", {{"floor", 3}, {"score", 600}});
    ExpectRefused(ErrorCode::SeasonClosed, "play/tower/start");
    EXPECT_TRUE(player.global["posts"].empty());

    // Mail goes out when the next season begins and not when this one ends, which leaves the break
    // for late runs.
    WaitUntil(tower["towerInfo"]["nextTime"]);
    const Json next = player.Call("play/tower/info")["towerData"];
    EXPECT_TRUE(next["board"].empty());
    EXPECT_EQ(next["myTopScore"], 600);
    ASSERT_EQ(player.global["posts"].size(), 1u);
    const Json mail = player.global["posts"][0];
    EXPECT_EQ(mail["param"], Json({{"season", 1}, {"rank", 2}, {"score", 600}, {"section", "2--1"}}));
    EXPECT_EQ(mail["rewardId"], kGoldBox);

    WaitUntil(mail["endTs"]);
    EXPECT_TRUE(player.global["posts"].empty());
}

TEST_F(Arena, TheHallRanksTheBestRunAndRewardsTheTotal) {
    // The reward goes by the total of the runs: 300 is short of 500, and 300 + 200 reaches it.
    // Claiming moves the step past the last row, so a second claim finds nothing.
    HallMissionRewardCsv::SetRows({{1, 0, 500, 0}, {2, 500, -1, kGoldBox}});
    Become({.level = 4});
    Strike(300);
    ExpectRefused(ErrorCode::NothingToClaim, "play/hall/reward");
    const Json hall = Strike(200);
    EXPECT_EQ(hall["myRank"]["score"], 300);
    EXPECT_EQ(hall["myRank"]["score_total"], 500);
    EXPECT_EQ(player.Call("play/hall/reward")["hallData"]["missionStep"], 3);
    ExpectRefused(ErrorCode::NothingToClaim, "play/hall/reward");

    player.Call("play/hall/start");
    WaitUntil(hall["hallInfo"]["nextTime"]);
    EXPECT_EQ(player.global["posts"][0]["type"], PostType::HallReward);
    const Json next = player.Call("play/hall/end", {{"score", 999}, {"deckIdx", 0}})["hallData"];
    EXPECT_EQ(next["myRank"]["rank"], 0) << "the run belonged to the season before";
    EXPECT_EQ(next["missionStep"], 2);
}

TEST_F(Arena, TheCaveHasFreeTriesAndNeverLosesAWonReward) {
    SetGlobals({{"CAVE_TRYCOUNT_MAX", "1"}});
    Become({.level = 4});
    const auto finish = [this](const Json& cave) {
        return player.Call("play/cave/end", {{"isClear", true}, {"tableId", cave["tableId"]}});
    };
    EnterCave();
    ExpectRefused(ErrorCode::LimitReached, "play/cave/start", {{"isAds", false}});
    ExpectRefused(ErrorCode::NothingToClaim, "play/cave/reward");
    // The free try was never finished. The one by ad is counted apart from it, so it is still
    // open.
    Json cave = finish(EnterCave(true))["caveData"];
    EXPECT_TRUE(player.Call("play/cave/reward").contains("reward"));
    ExpectRefused(ErrorCode::NothingToClaim, "play/cave/reward");
    ExpectRefused(ErrorCode::LimitReached, "play/cave/start", {{"isAds", true}});

    WaitUntil(cave["endTs"]);
    cave = finish(EnterCave())["caveData"];
    WaitUntil(cave["endTs"]);
    // The first cave was claimed and sends nothing, so the single mail is for the second.
    EXPECT_EQ(player.global["posts"].size(), 1u) << "cleared but not claimed";

    cave = EnterCave();
    // Only the clock moves, so the end request itself is what finds the cave over. The reward then
    // goes to the mail, and the state is already that of a new cave.
    now = cave["endTs"];
    const Json late = finish(cave);
    EXPECT_EQ(late["isPostReward"], true);
    EXPECT_EQ(late["caveData"]["state"], 0);
    EXPECT_EQ(player.global["posts"][1]["rewardId"], CaveCsv::At(cave["tableId"]).gachaId);
}

}  // namespace
}  // namespace vorak::server
