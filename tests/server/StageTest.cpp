#include "ServerTest.h"

namespace vorak::server {
namespace {

class Stages : public ServerTest {
protected:
    // Stage 1 may offer the gold box and then the ruby box; its last wave has no event.
    Stages() {
        WaveSetCsv::data[901] = {.id = 901, .subEventValue = {1}, .rewardEventValue = {kGoldBox, 5000}};
        WaveSetCsv::data[902] = {.id = 902, .subEventValue = {1}, .rewardEventValue = {kRubyBox, 5000}};
        WaveSetCsv::data[903] = {.id = 903, .rewardEventValue = {kGoldBox, 5000}};
        RegionCsv::data[1] = {
            .id = 1, .regionType = 1, .needStamina = 5, .hardOpen = 4, .veryHardOpen = 9, .wave = {901, 902, 903}};
    }
};

TEST_F(Stages, OpenOnlyWhereThePlayerHasArrived) {
    Become({.stagesCleared = 2});
    ExpectRefused(ErrorCode::Locked, "play/game/start", StageStart(4));
    ExpectRefused(ErrorCode::Locked, "play/game/start", StageStart(1, Difficulty::Hard));
    ExpectRefused(ErrorCode::BadRequest, "play/game/start", StageStart(1001));

    PlayStage(3);
    PlayStage(1, {{"difficulty", Difficulty::Hard}});
    EXPECT_EQ(player.user["latestStageId_Normal"], 4);
    EXPECT_EQ(player.user["latestStageId_Hard"], 2);
    ExpectRefused(ErrorCode::Locked, "play/game/start", StageStart(1, Difficulty::VeryHard));
}

TEST_F(Stages, AnEndNeedsItsOwnStartAndANewStartReplacesIt) {
    Become({.stagesCleared = 1});
    ExpectRefused(ErrorCode::NoRunStarted, "play/game/end", StageEnd(1));
    player.Call("play/game/start", StageStart(2));
    player.Call("play/game/start", StageStart(1));
    ExpectRefused(ErrorCode::NoRunStarted, "play/game/end", StageEnd(2));
    player.Call("play/game/end", StageEnd(1));
    ExpectRefused(ErrorCode::NoRunStarted, "play/game/end", StageEnd(1));
}

TEST_F(Stages, GiveOnlyTheBoxesThatTheirWavesOffer) {
    Become({});
    player.Call("play/game/start", StageStart(1));
    for (const std::vector<int>& boxes : {std::vector{kGoldBox, kGoldBox}, {kRubyBox, kGoldBox}, {90001}}) {
        ExpectRefused(ErrorCode::ImpossibleResult, "play/game/end", StageEnd(1, {{"reward", boxes}}));
    }
    ExpectRefused(ErrorCode::ImpossibleResult, "play/game/end", StageEnd(1, {{"point", 101}}));

    const Json reward = player.Call("play/game/end", StageEnd(1, {{"reward", {kGoldBox, kRubyBox}}}))["reward"];
    EXPECT_EQ(reward["gold"], 100);
    EXPECT_EQ(reward["gachaIds"], Json({kGoldBox, kRubyBox}));
    EXPECT_EQ(Have("ruby"), 10);
}

TEST_F(Stages, PointsShrinkBehindTheFrontierAndALossOpensNothing) {
    Become({});
    EXPECT_EQ(PlayStage(1, {{"isClear", false}})["reward"]["point"], 10);
    EXPECT_EQ(player.user["latestStageId_Normal"], 1);
    EXPECT_EQ(PlayStage(1)["reward"]["point"], 100);
    EXPECT_EQ(PlayStage(1)["reward"]["point"], 50);
    EXPECT_EQ(player.user["latestStageId_Normal"], 2);
}

TEST_F(Stages, AFirstClearRewardIsGivenOnce) {
    SetGlobals(
        {{"STAGE_CLEAR_REWARD_CONDITION", "7,1"}, {"STAGE_CLEAR_REWARD", fmt::format("{},{}", kGoldBox, kRubyBox)}});
    Become({});
    PlayStage(1);
    EXPECT_EQ(PlayStage(1)["stageClearReward"], Json::array({1}));
    EXPECT_EQ(Have("ruby"), 10);
}

TEST_F(Stages, StaminaIsChargedAndComesBackUpToItsCap) {
    Become({.stamina = 7});
    const int start = now;
    player.Call("play/game/start", StageStart(1));
    ExpectRefused(ErrorCode::LackOfStamina, "play/game/start", StageStart(1));

    WaitUntil(start + 299);
    EXPECT_EQ(Have("stamina"), 4);
    EXPECT_EQ(Have("staminaRecoverTs"), start + 300);
    WaitUntil(start + 100'000);
    EXPECT_EQ(Have("stamina"), PlayerLevelCsv::At(1).stamina);
    EXPECT_EQ(Have("staminaRecoverTs"), 0);
}

TEST_F(Stages, RankByStageThenTimeAndNeverShowAChannelId) {
    seed.RankInStage(seed.Add({.channelId = "a", .name = "Far"}), 2, 0, 99000);
    seed.RankInStage(seed.Add({.channelId = "secret", .name = ""}), 1, 0, 30000);
    Become({});
    EXPECT_EQ(player.Call("play/game/rank", {{"difficulty", 0}})["myRank"]["rank"], 0);

    PlayStage(1, {{"duration", 30000}});
    PlayStage(1, {{"duration", 50000}});
    const Json ranking = player.Call("play/game/rank", {{"difficulty", 0}});
    EXPECT_EQ(ranking["board"][0]["name"], "Far");
    EXPECT_EQ(ranking["board"][1]["name"], "");
    EXPECT_EQ(ranking["board"][2], ranking["myRank"]);
    EXPECT_EQ(ranking["myRank"]["stageTime"], 30000);

    PlayStage(1, {{"duration", 29999}});
    EXPECT_EQ(player.Call("play/game/stageRank", {{"difficulty", 0}, {"stage", 1}})["board"][0]["name"], "Tester");
}

TEST_F(Stages, RegionRewardsFollowTheStarsAndSkipEmptySteps) {
    SetGlobals({{"REGION_REWARD_GAP", "2"}});
    RegionRewardCsv::SetRows({{1, {kGoldBox, 0, kRubyBox}}});
    Become({.stagesCleared = 5});
    const Json region{{"regionType", 1}};
    EXPECT_EQ(player.Call("play/region/reward", region)["regionReward"][0]["rewardStep"], 2);
    ExpectRefused(ErrorCode::NothingToClaim, "play/region/reward", region);
    PlayStage(1, {{"difficulty", Difficulty::Hard}});
    EXPECT_EQ(player.Call("play/region/reward", region)["reward"]["ruby"], 10);
    ExpectRefused(ErrorCode::NothingToClaim, "play/region/reward", region);
}

}  // namespace
}  // namespace vorak::server
