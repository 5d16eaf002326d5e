/*
 * Plays whole stretches of the game through the client's own endpoints against a real server
 * process. A test logs in, usually as a seeded player, sends one request at a time and waits for
 * its answer with Ok, Claimed or Refused before it looks at the client's managers. These managers
 * are static and are filled from the answers, so a check on them covers the server's rules and the
 * client's parsing together. Where a test needs progress that would take long to play, it edits
 * the stored account and logs in again.
 */
#include <chrono>
#include <map>
#include <source_location>
#include <thread>

#include "engine/scene/Component.h"
#include "foundation/SubUtil.h"
#include "net/banners/NoticeBannerManager.h"
#include "net/endpoints/AccountEndpoints.h"
#include "net/endpoints/ArenaEndpoints.h"
#include "net/endpoints/CharacterEndpoints.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "net/endpoints/PvPEndpoints.h"
#include "net/endpoints/ShopEndpoints.h"
#include "net/endpoints/StageEndpoints.h"
#include "platform/MainThread.h"
#include "platform/Preferences.h"
#include "player/ArenaManager.h"
#include "player/DungeonManager.h"
#include "player/EventManager.h"
#include "player/GoodsManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/PostManager.h"
#include "player/PvPManager.h"
#include "player/QuestManager.h"
#include "player/SeasonManager.h"
#include "player/ShopManager.h"
#include "support/net/WebClientTest.h"
#include "support/server/AccountSeed.h"
#include "support/server/ApiClient.h"
#include "support/tables/ServerProcess.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using server::Account;
using testing::Contains;
using testing::Field;
using testing::Not;

constexpr int kGiftCharacter = 200012;
constexpr int kDay = 86400;

class ServerJourney : public WebClientTest {
protected:
    ServerJourney() {
        server.UseInThisProcess();
        log.Watch(AnswerEvents::currenciesArrived, "arrived");
    }

    // Waits for the answer to the request just sent, and expects no error box.
    void Ok(std::source_location where = std::source_location::current()) {
        AwaitAnswer();
        // Throws instead of recording a failure, because the steps that follow build on this
        // answer. The default argument is evaluated at the call, so the message names the line of
        // the test and not this one.
        if (!Message().empty()) throw std::runtime_error(fmt::format("line {}: {}", where.line(), Message()));
    }
    // The same for a claim, which must present something.
    std::vector<RewardData> Claimed(std::source_location where = std::source_location::current()) {
        // The location is handed on, or Ok would name this line as the place of the failure.
        Ok(where);
        EXPECT_THAT(stage.shown, Not(IsEmpty())) << "line " << where.line();
        return stage.Finish();
    }
    void Refused(int errorCode) {
        AwaitAnswer();
        EXPECT_EQ(Message(), LanguageCsv::GetString(fmt::format("SERVER_ERROR_{}", errorCode)));
        // A box left open would make the next Ok throw, since it takes any message for an error.
        ui.Tap("PopupCheck/Close");
    }

    void Boot(const std::string& channelId = "guest") {
        // The managers outlive a login. Emptying them first means that what a test reads
        // afterwards has come from the server's answers and is not left over from before. The
        // version check and the shop list come before the login.
        PlayerManager::ResetAllData();
        ShopManager::ResetAllData();
        NetVersionCheck::Request();
        Ok();
        NetMarketList::Request();
        Ok();
        NetLogin::Request(0, channelId);
        Ok();
    }
    void BootAs(const SeededPlayer& player) {
        seed.Add(player);
        Boot(player.channelId);
    }
    // Changes the logged-in account behind the server's back, and lets the client see it.
    void Edit(const std::function<void(Account&)>& edit) {
        // Needs a login beforehand, because the account is found by the current player's srl. The
        // Boot below uses the default channel, so this suits only players who were booted as
        // "guest". Without it the client would go on showing its old values.
        seed.Edit(PlayerManager::playerData.srl, edit);
        Boot();
    }

    static int Held(int goodsId) { return GoodsManager::Get(goodsId); }
    static int Constant(const std::string& key) { return GlobalCsv::GetInt(key); }
    template <class Test>
    static ProductPtr Product(const std::vector<ProductPtr>& tab, Test fits) {
        const auto found = std::ranges::find_if(tab, fits);
        if (found == tab.end()) throw std::runtime_error("the shop has no such product");
        return *found;
    }

    // Declared before the seed, which needs the server's data folder when it is constructed.
    ServerProcess server;
    AccountSeed seed{server.DataFolder()};
    const PlayerData& player = PlayerManager::playerData;
};

TEST_F(ServerJourney, ANewGuestBootsNamesThemselvesAndLeaves) {
    Boot("guest-1");
    EXPECT_TRUE(NetLogin::isEndRequest);
    EXPECT_EQ(player.name, "guest-1");
    EXPECT_EQ(Preferences::GetString("guestId"), "guest-1");
    EXPECT_NEAR(SubUtil::GetServerTime(), server.Now(), 30);
    EXPECT_GT(PlayerManager::timeInfo.dailyEndTs, server.Now());
    EXPECT_EQ(PlayerManager::GetSelectCharacter().size(), 5u);
    EXPECT_NE(ArenaManager::hallMonsterData.monsterId, 0);
    EXPECT_THAT(ShopManager::li_Product_Ruby, Not(IsEmpty()));

    const auto check = Node::Create("Boot")->Add<Component>()->StartRoutine(NoticeBannerManager::CheckNoticeBanner());
    ASSERT_TRUE(ui.RunUntil([&] { return !check.IsRunning(); }));
    const NoticeBannerPtr banner = NoticeBannerManager::GetNoticeBannerData("NEWUSER_PACKAGE");
    EXPECT_TRUE(banner && banner->texture);

    const int rubies = Held(Goods::Ruby);
    NetChangeName::Request("Wren");
    Ok();
    NetTutorialEnd::Request();
    Ok();
    NetGoodsConsume::Request(0, 20);
    Ok();
    EXPECT_EQ(player.name, "Wren");
    EXPECT_EQ(player.channelId, "guest-1");  // only the login's answer carries it
    EXPECT_TRUE(player.isTutorialClear);
    EXPECT_EQ(Held(Goods::Ruby), rubies - 20);

    NetWithdrawal::Request(Noting("gone"));
    Ok();
    EXPECT_THAT(log.Take(), ElementsAre("gone"));
    EXPECT_EQ(Preferences::GetString("guestId"), "");
    NetSync::Request();
    // Not Ok, which would throw: the account is gone, and the sync is expected to end in an error
    // box.
    AwaitAnswer();
    EXPECT_EQ(Message(), LanguageCsv::GetString("SERVER_ERROR_1001"));
}

TEST_F(ServerJourney, TheFirstMailsCharacterIsLevelledPlacedAndAwakened) {
    Boot();
    NetPostGet::Request(PostManager::GetActivePost().at(0)->srl, nullptr, {});
    EXPECT_THAT(Claimed(), Contains(Field(&RewardData::id, kGiftCharacter)));
    EXPECT_THAT(PlayerManager::li_NewCharacter, Contains(kGiftCharacter));
    EXPECT_THAT(PostManager::li_Post, IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre("arrived"));

    const int level = PlayerManager::FindCharacter(kGiftCharacter)->level;
    NetCharacterLevelUp::Request(kGiftCharacter);
    Ok();
    EXPECT_EQ(PlayerManager::FindCharacter(kGiftCharacter)->level, level + 1);
    EXPECT_LT(Held(Goods::Gold), GoodsManager::gold_before) << "the counter runs from the amount before the answer";
    NetCharacterSlotChange::Request(kGiftCharacter, 0);
    Ok();
    EXPECT_TRUE(PlayerManager::CheckLeaderCharacter(kGiftCharacter));

    Edit([](Account& account) {
        account.tutorialCleared = true;
        // Replaces the whole entry, so the level and slot gained above do not carry over in it.
        // The profile starts at 1 here because the request below is to move it to 2.
        account.characters[kGiftCharacter] = {.level = 15, .profileState = 1};
        for (int id :
             {Goods::Gold, Goods::RuneFire, Goods::RuneWater, Goods::RuneForest, Goods::RuneLight, Goods::RuneDark}) {
            account.goods[id] = 90000;
        }
    });
    NetAwakening::Request(kGiftCharacter);
    Ok();
    NetCharacterProfile::Request(kGiftCharacter, 1);
    Ok();
    EXPECT_EQ(PlayerManager::FindCharacter(kGiftCharacter)->awakenLevel, 1);
    EXPECT_EQ(PlayerManager::FindCharacter(kGiftCharacter)->profileState, 2);
}

TEST_F(ServerJourney, AClearedStageGivesPointsARankAndARegionReward) {
    constexpr int kStage = 10;
    // Stage 10 is the first one not yet cleared, so it may be entered, and its points are the
    // first that the season receives.
    BootAs({.stagesCleared = kStage - 1});
    const int stamina = Held(Goods::Stamina);
    NetDungeonEnter::Request(kStage, Difficulty::Normal);
    Ok();
    EXPECT_EQ(Held(Goods::Stamina), stamina - RegionCsv::GetData(kStage).needStamina);

    const int point = DungeonManager::GetStageClearPoint(kStage, Difficulty::Normal);
    NetDungeonClear::Request({kStage, true, point, {}, 61000});
    Ok();
    EXPECT_TRUE(DungeonManager::isClearNormal(kStage));
    EXPECT_EQ(SeasonManager::seasonData.CalcGetPoint(), point);
    EXPECT_THAT(PlayerManager::li_StageClearReward, ElementsAre(kStage));
    EXPECT_THAT(DungeonManager::li_DungeonClearReward, Not(IsEmpty()));

    NetStageRanking::Request(Difficulty::Normal);
    Ok();
    NetStageRanking_Top5::Request(Difficulty::Normal, kStage);
    Ok();
    EXPECT_EQ(DungeonManager::dic_MyRank.at("0").rank, 1);
    // The key joins stage and difficulty: "10_0" is stage 10 at Normal, while the player's own
    // rank is kept under the difficulty alone.
    EXPECT_EQ(DungeonManager::dic_StageRank_Top5.at("10_0").at(0).stageTime, 61000);

    const int region = RegionCsv::GetData(1).regionType;
    NetRegionRewardGet::Request(region, nullptr, {});
    Claimed();
    EXPECT_EQ(DungeonManager::GetRegionRewardStep(region), 1);
    // Stage 11 has not been cleared, so stage 12 is still locked.
    NetDungeonEnter::Request(kStage + 2, Difficulty::Normal);
    Refused(4001);
}

TEST_F(ServerJourney, TheThreeArenaModesAreEnteredEndedAndRewarded) {
    BootAs({.level = 10});
    NetTowerStart::Request();
    Ok();
    NetTowerEnd::Request(3, 4200);
    Ok();
    EXPECT_THAT(DungeonManager::li_DungeonClearReward, Contains(Field(&RewardData::id, Goods::Gold)));
    NetTowerInfo::Request();
    Ok();
    // Starting the tower took one key from a full set.
    EXPECT_EQ(Held(Goods::GoldKey), Constant("MAX_GOLDKEY") - 1);
    EXPECT_EQ(ArenaManager::tower.li_Rank.at(0).score, 4200);

    NetHallStart::Request();
    Ok();
    NetHallEnd::Request(50000);
    Ok();
    NetHallMissionRewardGet::Request(nullptr, {});
    Claimed();
    NetHallInfo::Request();
    Ok();
    EXPECT_EQ(ArenaManager::hall.myRank.score_total, 50000);
    EXPECT_EQ(ArenaManager::hall.missionStep, 2);

    NetCaveEnter::Request(false);
    Ok();
    // Clearing leaves the cave in Play and only marks that a reward is there to open. The claim
    // then moves it to Rewarded, so the three requests have to come in this order.
    NetCaveClear::Request(true);
    Ok();
    EXPECT_EQ(ArenaManager::cave.state, CaveState::Play);
    EXPECT_EQ(DungeonManager::isCaveClearState, DungeonManager::CaveRewardCheck::OpenCave);
    NetCaveGetReward::Request();
    Claimed();
    EXPECT_EQ(stage.openedBox, ArenaManager::cave.tableData.gachaId);
    EXPECT_EQ(ArenaManager::cave.state, CaveState::Rewarded);
}

TEST_F(ServerJourney, ACaveThatClosesDuringTheBattleMailsItsReward) {
    BootAs({.level = 10});
    NetCaveEnter::Request(false);
    Ok();
    // The cave is open when it is entered and closed when the clear arrives. The win still counts,
    // but its reward goes to the mail, and the player is told so first: "done" is logged only once
    // the box has been closed.
    server.AdvanceClock(kDay);
    NetCaveClear::Request(true, Noting("done"));
    AwaitAnswer();
    EXPECT_EQ(Message(), LanguageCsv::GetString("CAVE_TIMEOVER_DESC"));
    EXPECT_THAT(log.Take(), IsEmpty());
    ui.Tap("PopupCheck/Close");
    EXPECT_THAT(log.Take(), ElementsAre("done"));
    EXPECT_EQ(DungeonManager::isCaveClearState, DungeonManager::CaveRewardCheck::OpenPost);
    EXPECT_THAT(PostManager::li_Post, Contains(testing::Pointee(Field(&PostData::type, PostType::CaveReward))));
}

TEST_F(ServerJourney, MatchesAreBookedAndTheirRewardsClaimed) {
    BootAs({.stagesCleared = 20, .rubies = 1000, .trophies = 200});
    NetPvPRegionInfo::Request();
    Ok();
    EXPECT_NE(PvPManager::pvpMonsterData.monsterId, 0);
    NetSurvivalEnter::Request();
    Ok();
    NetSurvivalClear::Request(true);
    Ok();
    NetBattlefieldEnter::Request();
    Ok();
    NetBattlefieldClear::Request(false, {200001}, {200002});
    Ok();

    Edit([](Account& account) {
        account.day.deeds[server::Deed::WinSurvival] = Constant("PVP_WIN_BONUS_COUNT");
        account.day.battlefieldPoints = Constant("BATTLEFIELD_REWARD_POINT");
        // One short of the day's maximum, so that the single box claimed below reaches it before
        // the reset is requested.
        account.day.battlefieldBoxes = Constant("BATTLEFIELD_REWARD_MAX") - 1;
        account.battlefieldBoxesTowardSpecial = Constant("BATTLEFIELD_SPECAIL_REWARD_NEED_OPEN");
    });
    // The log shows the order: the request's own callback runs before the event for the arrived
    // currencies.
    NetSurvivalGetDailyReward::Request(nullptr, {}, Noting("at once"));
    Claimed();
    EXPECT_THAT(log.Take(), ElementsAre("at once", "arrived"));
    EXPECT_FALSE(PlayerManager::playerSurvivalDailyData.hasReward);
    const int lastReward = PlayerManager::playerSurvivalData.lastReward;
    NetSurvivalGetReward::Request(nullptr, {});
    Claimed();
    EXPECT_GT(PlayerManager::playerSurvivalData.lastReward, lastReward);

    NetBattlefieldRewardGet::Request();
    Claimed();
    NetBattlefieldSpecialRewardGet::Request();
    Claimed();
    NetBattlefieldRewardReset::Request();
    Ok();
    const PlayerBattlefieldData& battlefield = PlayerManager::playerBattlefieldData;
    // The order is points, boxes of this round, boxes in total and resets. The reset empties the
    // first two, while the total keeps the one box that was claimed.
    EXPECT_THAT((std::array<int, 4>{battlefield.point, battlefield.buyCount, battlefield.totalBuyCount,
                                    battlefield.resetCount}),
                ElementsAre(0, 0, 1, 1));
}

TEST_F(ServerJourney, TheShopSellsForGoodsAdvertisementsAndMoney) {
    BootAs({.rubies = 9000, .stamina = 0});
    const ProductPtr box =
        Product(ShopManager::li_Product_Character, [](const auto& p) { return p->mileagePoint > 0; });
    // Each purchase adds one point, so a box with a mileagePoint of 10 has to be bought ten times
    // before its extra reward is due.
    for (int bought = 0; bought < box->mileagePoint; ++bought) {
        NetMarketBuy::Request(box->id, nullptr, {});
        Claimed();
    }
    EXPECT_TRUE(ShopManager::GetPurchaseHistory(box->id).hasMileage);
    NetMileageGet::Request(box->id, nullptr, {});
    EXPECT_THAT(Claimed(), Contains(Field(&RewardData::id, box->mileageRewardId)));

    NetMarketBuy::Request(ShopManager::li_Product_Daily.at(0)->id, nullptr, {});
    Claimed();
    EXPECT_EQ(ShopManager::li_Product_Daily.at(0)->buyCnt, 1);
    NetDailyProductRefresh::Request();
    Ok();
    EXPECT_EQ(ShopManager::li_Product_Daily.at(0)->buyCnt, 0);
    EXPECT_EQ(ShopManager::dailyProductRefreshCount, 1);

    // Worked out before the purchase, while the cost on show is still the one that will be
    // charged. The refill by advertisement must cost nothing, so the same amount is expected after
    // both.
    const int afterRefill = Held(Goods::Ruby) - GoodsManager::GetTokenRecoverCost();
    NetGoodsBuy::Request(Goods::Token);
    Ok();
    NetGoodsBuy_AD::Request(Goods::Stamina);
    Ok();
    EXPECT_EQ(Held(Goods::Ruby), afterRefill);
    EXPECT_GE(Held(Goods::Stamina), player.levelTable.stamina);

    // Drops the entries of the purchases so far, since the check below compares the whole log.
    log.Take();
    log.Watch(NetMarketBuy::receiptSettled, "settled");
    const ProductPtr rubies = ShopManager::li_Product_Ruby.back();
    const std::string receipt = ApiClient::ReceiptFor(rubies->inAppName, "order-1");
    NetMarketBuy::Request_Inapp(rubies->id, receipt);
    Ok();
    // Counted after the first delivery. Sending the same receipt again has to settle it once more,
    // so that the client can let go of it, but must not deliver the goods a second time.
    const size_t posts = PostManager::li_Post.size();
    NetMarketBuy::Request_Pending(rubies->id, receipt);
    Ok();
    EXPECT_THAT(log.Take(), ElementsAre("settled", "settled"));
    EXPECT_EQ(PostManager::li_Post.size(), posts);

    const ProductPtr pass = ShopManager::FindProductByInAppName(ShopManager::INAPPNAME_SEASON_PASS);
    NetMarketBuy::Request_Inapp(pass->id, ApiClient::ReceiptFor(pass->inAppName, "order-2"));
    Ok();
    EXPECT_TRUE(SeasonManager::seasonData.isBuySeasonPath);
}

TEST_F(ServerJourney, WhatTheBadgesCountIsExactlyWhatTheServerHandsOut) {
    using Event = EventManager::Type;
    BootAs({.level = 4, .stagesCleared = 12, .rubies = 9000});
    Edit([](Account& account) {
        account.rubyEvents.bought.amount = account.rubyEvents.spent.amount = 900;
        account.day.missions.at(0).count = 1'000'000;
        account.levelPass.premium = true;
    });
    for (int step = 0; step < 2; ++step) {
        NetSeasonSkip::Request();
        Ok();
    }
    EXPECT_EQ(SeasonManager::seasonData.step, 2);

    // Gives back a function and not a number, because the count has to be read anew after each
    // claim.
    const auto remaining = [](Event event) { return [event] { return EventManager::GetEventRemainCount(event); }; };
    // The first level has a reward as well, hence the 1: a player of level 4 at step 0 has five
    // claims left.
    const auto levelsLeft = [this] { return player.level + 1 - EventManager::levelUpData.normalRewardStep; };
    const struct {
        const char* what;
        std::function<int()> badge;
        Del_Void claim;
    } tracks[] = {
        {"pass", SeasonManager::GetSeasonRewardCount,
         [] { NetSeasonGetReward::Request(PassTrack::Normal, false, nullptr, {}); }},
        {"attendance", remaining(Event::Attendance), [] { NetEventAttendance::Request(nullptr, {}, {}); }},
        {"spent", remaining(Event::RubyConsume), [] { NetEventRubyConsume::Request(nullptr, {}); }},
        {"bought", remaining(Event::RubyCharge), [] { NetEventRubyCharge::Request(nullptr, {}); }},
        {"levels", levelsLeft, [] { NetEventLevelPass::Request(PassTrack::Normal, nullptr, {}); }},
        {"premium levels", remaining(Event::LevelUp),
         [] { NetEventLevelPass::Request(PassTrack::Premium, nullptr, {}); }},
    };
    // The badge is read once to fix the number of claims. With a badge of 3, three claims must
    // each present something, the badge must then be 0, and a fourth claim must be refused. A
    // badge that counts too many or too few fails in one of these places.
    for (const auto& track : tracks) {
        SCOPED_TRACE(track.what);
        ASSERT_GT(track.badge(), 0);
        for (int left = track.badge(); left > 0; --left) {
            track.claim();
            Claimed();
        }
        EXPECT_EQ(track.badge(), 0);
        track.claim();
        Refused(5001);
    }

    // The one mission done earns the first chest, and the others wait for more.
    ASSERT_EQ(MissionManager::li_DailyReward.size(), 3u);
    EXPECT_TRUE(MissionManager::li_DailyReward.at(0).hasReward);
    // Loops over a copy, because the answer to a claim may rewrite the manager's list while the
    // loop is still using it.
    for (const DailyRewardData& chest : std::vector(MissionManager::li_DailyReward)) {
        NetDailyRewardGet::Request(chest.slotNum, nullptr, {});
        if (chest.hasReward) {
            Claimed();
        } else {
            Refused(5001);
        }
    }
    const int open = MissionManager::GetMissionRewardCount();
    NetMissionGetReward::Request(MissionManager::li_Mission.at(0)->id, nullptr, {});
    Claimed();
    EXPECT_EQ(MissionManager::GetMissionRewardCount(), open - 1);

    const auto quest = std::ranges::find(QuestManager::li_Quest, QuestState::Reward, &QuestData::state);
    ASSERT_NE(quest, QuestManager::li_Quest.end());
    NetQuestGet::Request((*quest)->id, nullptr, {});
    Claimed();
    const auto rune = std::ranges::find(QuestManager::li_RuneQuest, QuestState::Reward, &RuneQuestData::state);
    ASSERT_NE(rune, QuestManager::li_RuneQuest.end());
    NetRuneQuestGet::Request((*rune)->id, nullptr, {});
    Claimed();
    // Looked up afresh, as the claim's answer may have replaced the list that the iterator above
    // points into.
    EXPECT_EQ(QuestManager::li_RuneQuest.back()->state, QuestState::Clear);
}

TEST_F(ServerJourney, TheCardsOfAQuestsBoxReachTheCollectionAtOnce) {
    const auto collection = [] {
        std::map<int, int> expById;
        for (const CharacterPtr& owned : PlayerManager::li_HaveCharacter) expById[owned->characterId] = owned->exp;
        return expById;
    };
    BootAs({.stagesCleared = 12});
    log.Watch(AnswerEvents::charactersChanged, "squad page");
    NetQuestGet::Request(101, nullptr, {});
    ASSERT_THAT(Claimed(), Contains(Field(&RewardData::type, RewardType::Character)));
    EXPECT_THAT(log.Take(), Contains("squad page"));

    // Taken before Boot, which empties the managers. The collection pieced together from the
    // claim's answer has to match the one that a fresh login delivers, in characters as well as in
    // experience.
    const auto shown = collection();
    Boot();
    EXPECT_EQ(shown, collection());
}

TEST_F(ServerJourney, APaymentRetriedAcrossServerCrashesIsMadeExactlyOnce) {
    constexpr int kPayments = 12;
    BootAs({.rubies = 1000});
    for (int payment = 0; payment < kPayments; ++payment) {
        NetGoodsConsume::Request(0, 10, Noting("paid"));
        // Ever later: before the request has left, while the server works on it, and after it has answered.
        for (int pump = 0; pump < payment; ++pump) {
            MainThread::Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // If the answer got through before the crash, no box opens and the payment is done.
        // Otherwise closing the box sends the request again with the same transaction, and the
        // restarted server has to know whether it has already taken the money.
        server.Kill();
        ui.Step(3);
        server.Start();
        if (ui.Shown("PopupCheck")) ui.Tap("PopupCheck/Close");
        Ok();
    }
    EXPECT_EQ(log.Take().size(), size_t{kPayments});
    // Twelve payments of 10 leave 880. A lost payment would leave more, and one made twice would
    // leave less.
    EXPECT_EQ(Held(Goods::Ruby), 1000 - 10 * kPayments);
}

}  // namespace
}  // namespace vorak
