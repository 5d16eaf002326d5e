#include "server/MatchDesk.h"

#include "ServerTest.h"

namespace vorak::server {
namespace {

class Matches : public ServerTest {
protected:
    Matches() {
        rivalSrl = seed.Add({.channelId = "rival", .stagesCleared = 5, .tickets = 1, .trophies = 100});
        rival.LogIn("rival");
    }

    Json WinAgainstComputer() {
        player.Call("play/pvp/start");
        const Match match{MatchMode::Survival, srl};
        EXPECT_TRUE(desk.Start(match));
        return desk.Settle(match, true).at(srl);
    }
    std::map<int, Json> FightOnBattlefield(bool playerWins) {
        for (ApiClient* side : {&player, &rival}) side->Call("play/bfPvp/start");
        const Match match{MatchMode::Battlefield, srl, rivalSrl};
        EXPECT_TRUE(desk.Start(match));
        return desk.Settle(match, playerWins);
    }

    MatchDesk desk{world};
    ApiClient rival = Connect();
    int rivalSrl = 0;
    const Economy& economy = world.GetCatalogue().economy;
};

TEST_F(Matches, EntryIsRefusedAsTheLobbyWould) {
    Become({.stagesCleared = 4, .gold = 1'000'000, .tickets = 0, .trophies = 79});
    ExpectRefused(ErrorCode::Locked, "play/bfPvp/start");
    ExpectRefused(ErrorCode::Locked, "play/pvp/start");
    PlayStage(5);
    ExpectRefused(ErrorCode::LackOfTicket, "play/pvp/start");
    Edit([](Account& account) { account.goods[Goods::Ticket] = 1; });
    ExpectRefused(ErrorCode::GoldFull, "play/pvp/start");
    ExpectRefused(ErrorCode::NoRunStarted, "play/pvp/end", {{"missions", Json::array()}});
}

TEST_F(Matches, StartForBothOrNeitherAndSettleOnce) {
    Become({.stagesCleared = 5, .tickets = 2, .trophies = 3});
    const Match match{MatchMode::Survival, srl, rivalSrl};
    player.Call("play/pvp/start");
    EXPECT_FALSE(desk.HasEntered(srl, MatchMode::Battlefield));
    EXPECT_FALSE(desk.Start(match));
    EXPECT_TRUE(desk.HasEntered(srl, MatchMode::Survival));

    rival.Call("play/pvp/start");
    EXPECT_TRUE(desk.Settle(match, false).empty());
    ASSERT_TRUE(desk.Start(match));
    EXPECT_FALSE(desk.HasEntered(srl, MatchMode::Survival));
    rival.Call("play/game/start", StageStart(1));  // does not take the rival out of the match
    const auto results = desk.Settle(match, false);
    EXPECT_TRUE(desk.Settle(match, false).empty());

    EXPECT_EQ(results.at(srl)["rewards"]["trophy"], -3) << "trophies stop at zero";
    EXPECT_EQ(results.at(srl)["otherPvpInfo"], results.at(rivalSrl)["pvpInfo"]);
    EXPECT_EQ(rival.LogIn("rival")["pvpInfo"]["trophy"], 100 + economy.survival.winTrophies);
    player.Call("play/pvp/end", {{"missions", Json::array()}, {"isWin", true}});
    EXPECT_EQ(Have("ticket"), 1);
    EXPECT_EQ(player.global["pvpDaily"]["winCount"], 0);
}

TEST_F(Matches, AStartCalledOffGivesBackOnceWhatItTook) {
    Become({.stagesCleared = 5, .tickets = 2});
    const Match match{MatchMode::Survival, srl, rivalSrl};
    for (ApiClient* side : {&player, &rival}) side->Call("play/pvp/start");
    const std::string before[] = {ToDocument(seed.Read(srl)), ToDocument(seed.Read(rivalSrl))};
    EXPECT_FALSE(desk.CallOff(match)) << "nothing was taken yet";

    ASSERT_TRUE(desk.Start(match));
    EXPECT_TRUE(desk.CallOff(match));
    EXPECT_FALSE(desk.CallOff(match));
    EXPECT_TRUE(desk.Settle(match, true).empty()) << "the battle never began";
    EXPECT_EQ(ToDocument(seed.Read(srl)), before[0]);
    EXPECT_EQ(ToDocument(seed.Read(rivalSrl)), before[1]);
    EXPECT_TRUE(desk.Start(match)) << "the entries hold again";
}

TEST_F(Matches, SurvivalWinsBuildAStreakTheDailyBonusAndTheTrophyRoad) {
    SetGlobals({{"PVP_WIN_BONUS_COUNT", "2"}, {"PVP_WIN_BONUS_RUBY", "7"}});
    const int secondRank = economy.survival.winTrophies + 1;
    PvPRankCsv::SetRows({{1, 0, secondRank, 0}, {2, secondRank, -1, kGoldBox}});
    Become({.stagesCleared = 5});
    EXPECT_EQ(WinAgainstComputer()["rewards"]["streakTrophy"], 0);
    for (const char* path : {"play/pvp/dailyReward", "play/pvp/reward"}) ExpectRefused(ErrorCode::NothingToClaim, path);

    EXPECT_EQ(WinAgainstComputer()["rewards"]["streakTrophy"], economy.survival.streakTrophies);
    EXPECT_EQ(player.Call("play/pvp/dailyReward")["reward"]["ruby"], 7);
    EXPECT_EQ(player.Call("play/pvp/reward")["pvpInfo"]["lastReward"], 3);
    for (const char* path : {"play/pvp/dailyReward", "play/pvp/reward"}) ExpectRefused(ErrorCode::NothingToClaim, path);
}

TEST_F(Matches, BattlefieldPointsBuyALimitedNumberOfBoxes) {
    SetGlobals({{"BATTLEFIELD_REWARD_POINT", "1"},
                {"BATTLEFIELD_REWARD_MAX", "1"},
                {"BATTLEFIELD_REWARD_RESET_MAX", "1"},
                {"BATTLEFIELD_SPECAIL_REWARD_NEED_OPEN", "2"}});
    Become({.rubies = 9000, .tickets = 0, .trophies = 80});
    ExpectRefused(ErrorCode::NothingToClaim, "play/bfPvp/reward");
    FightOnBattlefield(false);
    EXPECT_EQ(FightOnBattlefield(true).at(srl)["rewards"]["winStreakBreakPoint"],
              economy.battlefield.streakBreakPoints);

    player.Call("play/bfPvp/reward");
    ExpectRefused(ErrorCode::LimitReached, "play/bfPvp/reward");
    ExpectRefused(ErrorCode::NothingToClaim, "play/bfPvp/specialReward");
    player.Call("play/bfPvp/resetRewardCnt");
    player.Call("play/bfPvp/reward");
    ExpectRefused(ErrorCode::LimitReached, "play/bfPvp/resetRewardCnt");
    EXPECT_EQ(player.Call("play/bfPvp/specialReward")["bfPvpInfo"]["accRewardCnt"], 0);
}

}  // namespace
}  // namespace vorak::server
