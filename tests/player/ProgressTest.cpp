/*
 * Exercises the stores that track progress: stages, rankings, missions, quests, the season pass,
 * events, mail and the shop. Tables are filled with a few rows through SetRows, an answer goes
 * through a Parse method, and the counts and lists behind the screens are read back. The stores
 * differ in what a missing key means: missions and the tower board keep what they had, while
 * quests and mail are emptied. The tests pin this down for each of these, so it should not be
 * unified without care.
 */
#include "player/ArenaManager.h"
#include "player/CurrentScene.h"
#include "player/DungeonManager.h"
#include "player/EventManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/PostManager.h"
#include "player/QuestManager.h"
#include "player/SeasonManager.h"
#include "player/ShopManager.h"
#include "support/player/SignalLog.h"
#include "support/player/StoreFixture.h"
#include "tables/events/EventRubyConsumeCsv.h"
#include "tables/world/RegionRewardCsv.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Progress = StoreFixture;

// The goal is fixed at 5, so `count` alone decides whether a mission is finished. A `target` of 0
// fits any target.
Json Mission(int id, int count, int target = 0, bool isComplete = false) {
    return {{"id", id},        {"targetID", target}, {"count", count},
            {"clearCount", 5}, {"endTime", 0},       {"isComplete", isComplete}};
}

// normalRewardStep 1 and premiumRewardStep 0 are the first steps whose rewards are still to be
// taken, not the last ones taken.
Json Season(int step, int point, int seasonId = 1) {
    return {{"isBuySeasonPath", 0}, {"seasonId", seasonId},   {"tableId", 1},         {"point", point},
            {"step", step},         {"premiumRewardStep", 0}, {"normalRewardStep", 1}};
}

// The third number of a row is the points that its step takes, and a 0 among the first two is a
// reward that does not exist. The last row takes no further step: its points are the price of one
// bonus chest.
void LoadPass(int chestPoints) {
    SeasonPassCsv::SetRows({{1, {{11, 21, 100}, {0, 22, 100}, {13, 0, 100}, {14, 24, 100}, {0, 99, chestPoints}}}});
}

TEST_F(Progress, StagesAreWorthLessTheFurtherThePlayerIsAhead) {
    SetGlobals({{"REWARD_POINT_WIN", "100"}, {"REWARD_RATE", "0.5"}, {"REWARD_POINT_LOSE", "7"}});
    PlayerManager::playerData.latestStageId_Hard = 10;
    // The latest stage is 10. A win there gives 100, one stage back 100 * 0.5 = 50, and three back
    // 100 * 0.125 = 12.5, cut to 12. Stage 6 is four back and gives nothing, although the formula
    // would still yield 6, and stage 11 has not been reached. The points for a loss do not shrink,
    // but end at the same bounds.
    const struct {
        int stage, win, lose;
    } cases[] = {{11, 0, 0}, {10, 100, 7}, {9, 50, 7}, {7, 12, 7}, {6, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DungeonManager::GetStageClearPoint(c.stage, Difficulty::Hard), c.win) << c.stage;
        EXPECT_EQ(DungeonManager::GetStageLosePoint(c.stage, Difficulty::Hard), c.lose) << c.stage;
    }
}

TEST_F(Progress, RegionsCountStarsAndKeepTheirRewardSteps) {
    RegionCsv::SetRows({{.id = 1, .regionType = 0}, {.id = 2, .regionType = 0}, {.id = 3, .regionType = 1}});
    RegionRewardCsv::SetRows({{.regionType = 0}, {.regionType = 1}});
    PlayerManager::playerData.latestStageId_Normal = 3;
    PlayerManager::playerData.latestStageId_Hard = 2;
    // The latest stage is not cleared yet. Of regions 1 and 2, which have type 0, both are cleared
    // on normal (below 3) and one on hard (below 2), which makes 3 stars.
    EXPECT_EQ(DungeonManager::GetRegionStarCount(0), 3);
    EXPECT_FALSE(DungeonManager::isClearStage(3, 1));
    // Nothing has been saved at this point; after the save below, the saved type is returned, even
    // though it is 0.
    EXPECT_EQ(DungeonManager::LoadLastPlayRegionType(), 1);
    DungeonManager::SaveLastPlayRegionType(0);
    EXPECT_EQ(DungeonManager::LoadLastPlayRegionType(), 0);

    DungeonManager::ParseRegionRewardData(Json::parse(R"({"regionReward": [{"regionType": 0, "rewardStep": 2}]})"));
    // Type 5 has no row in the reward table, so it is reported and ignored. The step stored for
    // type 0 stays, and type 1, which no answer mentioned, reads as 0.
    DungeonManager::ParseRegionRewardData(Json::parse(R"({"regionReward": [{"regionType": 5, "rewardStep": 1}]})"));
    EXPECT_EQ(DungeonManager::GetRegionRewardStep(0), 2);
    EXPECT_EQ(DungeonManager::GetRegionRewardStep(1), 0);
    EXPECT_THAT(fatal.Take(), ElementsAre("던전 보상 데이터가 없다"));
}

TEST_F(Progress, TheTowerBoardKeepsOneEntryToARankAndTheHallBoardAll) {
    Json board = Json::array();
    // Rank 2 comes twice. The tower keeps the later entry, "c", and so ends with 3 entries, while
    // the hall keeps all 4.
    for (const auto& [rank, name] : {std::pair{1, "a"}, {2, "b"}, {2, "c"}, {3, "d"}}) {
        board.push_back({{"rank", rank},
                         {"name", name},
                         {"score", 1},
                         {"floor", 1},
                         {"score_total", 1},
                         {"tryCount", 1},
                         {"userLevel", 1},
                         {"characters", Json::array({{{"characterId", kKnight}, {"level", 3}}})}});
    }
    ArenaManager::ParseTowerData({{"towerData", {{"board", board}}}});
    // An answer without a board updates the score and must leave the ranking in place.
    ArenaManager::ParseTowerData({{"towerData", {{"myTopScore", 9}}}});
    ArenaManager::ParseHallData({{"hallData", {{"board", board}}}});

    ASSERT_EQ(ArenaManager::tower.li_Rank.size(), 3u);
    EXPECT_EQ(ArenaManager::tower.li_Rank[1].name, "c");
    ASSERT_EQ(ArenaManager::hall.li_Rank.size(), 4u);
    // The board sends only the id and the level. The hp of 187 is worked out here, for a knight of
    // level 3.
    EXPECT_EQ(ArenaManager::hall.li_Rank[3].li_Character.at(0)->hp, 187);
}

TEST_F(Progress, BattleProgressGoesToCappedCopiesOfTheMissionsItFits) {
    constexpr int kKill = static_cast<int>(MissionType::KillMonster);
    // checkType limits where a mission makes progress: 1 to exploring and 2 to matches, while 0
    // accepts any mode. Mission 1004 has another type and must not react to kills.
    MissionCsv::SetRows({
        {.id = 1001, .type = kKill},
        {.id = 1002, .checkType = 1, .type = kKill},
        {.id = 1003, .checkType = 2, .type = kKill},
        {.id = 1004, .type = kKill + 1},
    });
    const struct {
        const char* why;
        Json mission;
        GameMode mode;
        int progress;
        std::optional<int> sent;
    } cases[] = {
        {"adds to the received count", Mission(1001, 1), GameMode::Tower, 1, 3},
        {"stops at the goal", Mission(1001, 4), GameMode::Tower, std::numeric_limits<int>::max(), 5},
        {"no progress", Mission(1001, 1), GameMode::Tower, 0, {}},
        {"already reached", Mission(1001, 5), GameMode::Tower, 1, {}},
        {"already taken", Mission(1001, 1, 0, true), GameMode::Tower, 1, {}},
        {"its target", Mission(1001, 0, 77), GameMode::Tower, 1, 2},
        {"another target", Mission(1001, 0, 78), GameMode::Tower, 1, {}},
        {"exploring", Mission(1002, 0), GameMode::Explore, 1, 2},
        {"not exploring", Mission(1002, 0), GameMode::Tower, 1, {}},
        {"a match", Mission(1003, 0), GameMode::Survival_AI, 1, 2},
        {"no match", Mission(1003, 0), GameMode::Explore, 1, {}},
        {"another type", Mission(1004, 0), GameMode::Explore, 1, {}},
    };
    for (const auto& c : cases) {
        MissionManager::ResetAllData();
        MissionManager::ParseMissionData({{"missions", Json::array({c.mission})}});
        DungeonManager::mode = c.mode;
        // The second report must add to the copy made by the first and not start a second one,
        // hence the size of 1 below.
        for (int twice = 0; twice < 2; ++twice)
            MissionManager::IncreaseMissionProgress(MissionType::KillMonster, c.progress, 77);

        const auto& copies = MissionManager::li_MissionProgressForSendServer;
        ASSERT_EQ(copies.size(), c.sent ? 1u : 0u) << c.why;
        if (c.sent) EXPECT_EQ(copies[0].count, *c.sent) << c.why;
        // The received mission stays as the server sent it, since progress is added to the copy
        // alone.
        EXPECT_EQ(MissionManager::li_Mission.at(0)->count, c.mission.at("count").get<int>()) << c.why;
    }
}

TEST_F(Progress, TheMissionBadgeCountsOpenRewardsAndDailyChests) {
    MissionCsv::SetRows({{.id = 1001}});
    const auto slot = [](bool hasReward) { return Json{{"gachaId", 1}, {"HasReward", hasReward}}; };
    // Only the first mission counts: the second has its reward taken already, and the third is at
    // 4 of 5. One daily slot with a reward makes the total 2.
    MissionManager::ParseMissionData({{"missions", {Mission(1001, 5), Mission(1001, 5, 0, true), Mission(1001, 4)}}});
    MissionManager::ParseDailyRewardData(
        {{"dailyReward", {{"1", slot(false)}, {"2", slot(true)}, {"3", slot(false)}}}});
    // An answer without missions must not clear the list, or the badge would drop to 1.
    MissionManager::ParseMissionData(Json::object());
    EXPECT_EQ(MissionManager::GetMissionRewardCount(), 2);
}

TEST_F(Progress, QuestsWithAnOpenRewardComeFirstAndAnAnswerWithoutThemEmptiesTheList) {
    QuestCsv::SetRows({{.id = 1, .value = 10}, {.id = 3, .value = 10}, {.id = 9, .value = 10}});
    const auto quest = [](int id, int subType, int value, bool hasReward) {
        return Json{{"id", id}, {"type", 1}, {"subType", subType}, {"value", value}, {"hasReward", hasReward}};
    };
    SignalLog log;
    log.Watch(QuestManager::questsChanged, "quests");
    // The goal is 10 for all three. Quest 9 has reached it with its reward open, quest 1 has
    // reached it with the reward gone, and quest 3 stands at 9, so its state is None in spite of
    // hasReward.
    QuestManager::ParseQuest({{"quests", {quest(9, 0, 10, true), quest(1, 0, 10, false), quest(3, 2, 9, true)}}});

    std::vector<std::pair<int, QuestState>> shown;
    for (const QuestPtr& entry : QuestManager::li_Quest) shown.emplace_back(entry->id, entry->state);
    // hasReward decides the order and not the state: 3 and 9 come before 1, although 3 is
    // unfinished.
    EXPECT_THAT(shown, ElementsAre(std::pair(3, QuestState::None), std::pair(9, QuestState::Reward),
                                   std::pair(1, QuestState::Clear)));
    // Quests 9 and 1 both have subType 0, and the one with the open reward is chosen. Quest 3,
    // with subType 2, is the only sub quest.
    EXPECT_EQ(QuestManager::GetMainQuest()->id, 9);
    EXPECT_EQ(QuestManager::GetSubQuest().size(), 1u);
    EXPECT_THAT(log.Take(), IsEmpty()) << "only the lobby has a badge";

    CurrentScene::type = SceneType::Lobby;
    // Unlike missions, quests that are missing from the answer are gone, and in the lobby this is
    // announced.
    QuestManager::ParseQuest(Json::object());
    EXPECT_EQ(QuestManager::GetMainQuest(), nullptr);
    EXPECT_THAT(log.Take(), ElementsAre("quests"));

    QuestManager::isNeedRefresh_RuneQuest = true;
    // An answer without questsRune has not refreshed anything, so the flag stays set. An empty
    // array is a real answer and clears it.
    QuestManager::ParseRuneQuest(Json::object());
    EXPECT_TRUE(QuestManager::isNeedRefresh_RuneQuest);
    QuestManager::ParseRuneQuest({{"questsRune", Json::array()}});
    EXPECT_FALSE(QuestManager::isNeedRefresh_RuneQuest);
}

TEST_F(Progress, TheSeasonsGainSpansTheStepsBetweenTwoAnswers) {
    LoadPass(100);
    // From step 0 with 40 points to step 2 with 10, the gain is the 60 left in step 0, the 100 of
    // step 1 and the new 10, together 170. Within the last step the points pile up without a
    // further step, so 90 to 250 is a plain difference of 160.
    const struct {
        int fromStep, fromPoint, toStep, toPoint, gain;
    } cases[] = {
        {1, 40, 1, 90, 50},
        {0, 40, 2, 10, 170},
        {3, 90, 4, 20, 30},  // into the last step
        {4, 90, 4, 250, 160},
    };
    for (const auto& c : cases) {
        // Without the reset, the last answer of one case would be the starting point of the next.
        // The first answer after a reset has nothing before it and shows a gain of 0.
        SeasonManager::ResetAllData();
        SeasonManager::ParseSeasonData({{"season", Season(c.fromStep, c.fromPoint)}});
        EXPECT_EQ(SeasonManager::seasonData.CalcGetPoint(), 0);
        SeasonManager::ParseSeasonData({{"season", Season(c.toStep, c.toPoint)}});
        EXPECT_EQ(SeasonManager::seasonData.CalcGetPoint(), c.gain);
    }
}

TEST_F(Progress, TheSeasonCountsItsOpenRewardsAndBonusChests) {
    // At step 2, the normal rewards of steps 1 and 2 are due, and one of them is empty, so 1 is
    // open. Buying the pass adds the two that exist in steps 0 to 2, making 3. At step 4 two
    // normal rewards are open, and 250 points at 100 a chest add 2 chests, with 50 left on the
    // bar.
    const struct {
        int chestPoints, step, point;
        bool isBought;
        int open, bar;
    } cases[] = {
        {100, 2, 40, false, 1, 40}, {100, 2, 40, true, 3, 40}, {100, 4, 250, false, 4, 50},
        {0, 4, 250, false, 2, 250}, {-1, 4, 250, false, 2, 0},
    };
    for (const auto& c : cases) {
        LoadPass(c.chestPoints);
        Json season = Season(c.step, c.point);
        season["isBuySeasonPath"] = c.isBought ? 1 : 0;
        SeasonManager::ParseSeasonData({{"season", season}});
        EXPECT_EQ(SeasonManager::GetSeasonRewardCount(), c.open);
        EXPECT_EQ(SeasonManager::seasonData.GetCurrentPoint(false), c.bar);
    }
}

TEST_F(Progress, OnlyTheSeasonJustBeforeIsKept) {
    LoadPass(100);
    SeasonManager::ParseSeasonData({{"season", Season(0, 0, 11)}, {"prevSeason", Season(3, 0, 10)}});
    // The same season again, without prevSeason: season 10 is still the one just before 11 and
    // stays. With season 12 it no longer is, and it is dropped.
    SeasonManager::ParseSeasonData({{"season", Season(0, 0, 11)}});
    EXPECT_TRUE(SeasonManager::seasonData_Before);
    SeasonManager::ParseSeasonData({{"season", Season(0, 0, 12)}});
    EXPECT_FALSE(SeasonManager::seasonData_Before);
}

TEST_F(Progress, EventsCountWhatCanBeClaimedAndFindTheRunningBonus) {
    EventRubyConsumeCsv::SetRows({{.id = 1, .min = 100}, {.id = 2, .min = 300}, {.id = 3, .min = 600}});
    PlayerManager::playerData.level = 10;
    // The start belongs to the period and the end does not: at kNow the first bonus is over and
    // the second has just begun.
    const auto gold = [](int value, int start, int end) {
        return Json{{"type", 0}, {"value", value}, {"startTime", start}, {"endTime", end}};
    };
    EventManager::ParseEventData(
        {{"events",
          {
              {"rubyConsume", {{"value", 350}, {"step", 2}, {"endTs", 0}}},
              {"levelUp", {{"normalRewardStep", 8}, {"premiumRewardStep", 12}, {"isBuyPremiumPass", true}}},
              {"timeEvent", {gold(10, 0, kNow), gold(20, kNow, kNow + 1)}},
          }}});
    // This answer names only the attendance, and the other events must keep their values for the
    // counts below.
    EventManager::ParseEventData({{"events", {{"attendance", {{"day", 2}, {"HasReward", true}}}}}});

    // The value 350 reaches the rows at 100 and 300. Step 2 is the next to be claimed, so one is
    // open.
    EXPECT_EQ(EventManager::GetEventRemainCount(EventManager::Type::RubyConsume), 1);
    // At level 10, the normal steps 8, 9 and 10 are open. The premium step 12 lies above the level
    // and adds nothing, rather than taking something off.
    EXPECT_EQ(EventManager::GetEventRemainCount(EventManager::Type::LevelUp), 3);
    EXPECT_EQ(EventManager::GetEventRemainCount(EventManager::Type::Attendance), 1);
    // With true only a bonus running now is returned, hence 20. With false the first of its type
    // is returned even though it has ended. A type with no entry gives an empty result.
    EXPECT_EQ(EventManager::GetTimeEvent(TimeEventType::TowerGold, true).value().value, 20);
    EXPECT_EQ(EventManager::GetTimeEvent(TimeEventType::TowerGold, false).value().value, 10);
    EXPECT_FALSE(EventManager::GetTimeEvent(TimeEventType::TowerRuby, false));
}

TEST_F(Progress, TheMailboxReadsEveryFormOfParamAndHidesExpiredPosts) {
    const auto post = [](int endTs, int rewardId, const Json& param) {
        return Json{{"srl", 1},       {"type", 0},      {"title", ""},          {"desc", ""},
                    {"endTs", endTs}, {"param", param}, {"rewardId", rewardId}, {"rewardCount", 50}};
    };
    const Json rank{{"rank", 3}};
    PostManager::ParsePost(
        {{"posts",
          {post(0, 0, nullptr), post(kNow, 0, ""), post(kNow + 1, Goods::Ruby, rank), post(0, 12, rank.dump())}}});
    const auto posts = PostManager::GetActivePost();
    ASSERT_EQ(posts.size(), 3u);
    // A rewardId of 0 means a post without a reward, whatever its rewardCount says.
    EXPECT_FALSE(posts[0]->reward || posts[0]->param);
    EXPECT_EQ(posts[1]->reward, (RewardData{RewardType::Goods, Goods::Ruby, 50}));
    EXPECT_EQ(posts[2]->reward.value().type, RewardType::Package);
    EXPECT_EQ(posts[1]->param.value(), rank);
    EXPECT_EQ(posts[2]->param.value(), rank);

    PostManager::ParsePost(Json::object());
    EXPECT_THAT(PostManager::li_Post, IsEmpty());
}

TEST_F(Progress, DailyOffersAndPurchasesAreUpdatedInPlace) {
    const auto offer = [](int id, int buyCnt) {
        return Json{{"id", id},       {"gachaId", 0}, {"rewardId", 0},   {"rewardCount", 0},
                    {"priceType", 0}, {"price", 0},   {"buyCnt", buyCnt}};
    };
    ShopManager::ParseMarketDaily({{"dailyProducts", {offer(1, 0), offer(2, 0)}}});
    // Index 1 is the offer with id 2. It is held here as a screen would hold it, so the single
    // offer that follows must change this object and add no third entry.
    const DailyProductPtr shown = ShopManager::li_Product_Daily.at(1);
    ShopManager::ParseMarketDaily({{"dailyProduct", offer(2, 1)}});
    EXPECT_EQ(shown->buyCnt, 1);
    EXPECT_EQ(ShopManager::li_Product_Daily.size(), 2u);

    // The second entry for product 5 replaces the count of the first, giving 2 and not 1 + 2 = 3.
    // A product that was never bought reads as 0.
    for (const int count : {1, 2}) {
        const Json entry{{"productId", 5}, {"buyCnt", count}, {"hasMileage", false}};
        ShopManager::ParsePurchaseHistory({{"purchaseHist", Json::array({entry})}});
    }
    EXPECT_EQ(ShopManager::GetPurchaseHistory(5).count, 2);
    EXPECT_EQ(ShopManager::GetPurchaseHistory(6).count, 0);
}

}  // namespace
}  // namespace vorak
