/*
 * Plays the season pass with its tiers, missions and daily chests, and the level pass that the
 * shop sells beside it. A test seeds the account's pass on the server, usually through WithPass,
 * opens the popup, taps cells addressed by tier and track, and compares the screen with the data
 * that SeasonManager holds on the client. Steps and tier cells count from 0 while the progress
 * icon counts from 1, so step 12 is shown as 13. A track's reward step is the number of tiers
 * taken on it and thus also the next tier to claim.
 */
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "foundation/SubUtil.h"
#include "lobby/LobbySceneManager.h"
#include "player/EventManager.h"
#include "player/GoodsManager.h"
#include "player/MissionManager.h"
#include "player/PlayerManager.h"
#include "player/SeasonManager.h"
#include "support/app/Purchases.h"
#include "tables/GlobalCsv.h"
#include "tables/Tables.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

constexpr int kFirstSeason = 1;
// The step of a finished pass. Cells count from 0, so the last one to claim is Tier29.
constexpr int kLastTier = 30;
// Moving the server's clock on by this much takes it from the first season into the second.
constexpr int kSeasonSeconds = 28 * 24 * 3600;

// A reference and not a copy, so each check reads what the client holds at that moment.
const SeasonData& season = SeasonManager::seasonData;

// Fills in the season's number, so that a test names only what matters to it. The pass is captured
// by value because the returned function runs after this one has ended.
auto WithPass(server::SeasonPass pass) {
    pass.number = kFirstSeason;
    return [pass](server::Account& account) { account.pass = pass; };
}

// Gives an empty string for an image without a sprite; the path must be shown and lead to an
// Image.
std::string SpriteOf(const Game& game, const std::string& path) {
    const Sprite* sprite = game.Shown(path)->As<Image>()->GetSprite();
    return sprite ? sprite->name : "";
}

void OpenPass(Game& game) {
    game.Tap("MainUI/SeasonPass");
    game.WaitFor("PopupSeasonPass");
    // Leaves the popup half a second to settle before the first tap or check.
    game.Run(0.5f);
}

TEST(Pass, TiersAreClaimedInOrderAndOnlyWhenEarned) {
    Game game;
    game.EnterLobbyAs({}, WithPass({.step = 2, .points = 40}));
    OpenPass(game);
    // In the first season there is no earlier one to switch to.
    EXPECT_FALSE(game.Shown("PopupSeasonPass/ChangeSeason"));

    // Step 2 means that tiers 0 to 2 are reached. Tier 3 therefore lacks points, tier 1 has to
    // wait until tier 0 is taken, and the premium track is closed until it is bought.
    const std::pair<std::string, std::string> refusals[] = {
        {"Tier3/Normal", "SEASON_PASS_ERROR_NEED_POINT"},
        {"Tier1/Normal", "ERROR_REMAIN_REWARD"},
        {"Tier0/Premium", "SEASON_PASS_ERROR_NEED_BUY_PRIMIUM"},
    };
    for (const auto& [cell, notice] : refusals) {
        Take(game, "PopupSeasonPass/" + cell);
        game.Step();
        EXPECT_EQ(game.TextOf("UpText_BG"), LanguageCsv::GetString(notice));
        // The notices share one node, so the old one must be gone before the next refusal is read.
        game.WaitUntilGone("UpText_BG");
    }
    EXPECT_EQ(season.normalRewardStep, 0);

    Take(game, "PopupSeasonPass/Tier0/Normal");
    AwaitReward(game, "PopupSeasonPass");
    EXPECT_EQ(season.normalRewardStep, 1);
    EXPECT_TRUE(game.Shown("Tier1/Normal/go_Get"));
    // A tier already taken opens nothing, while the premium cell of tier 9, still out of reach,
    // shows what it holds.
    game.Tap("PopupSeasonPass/Tier0/Normal");
    EXPECT_FALSE(game.Shown("PopupProductInfo"));
    game.Screenshot("pass-tiers");

    game.Tap("PopupSeasonPass/Tier9/Premium");
    LookAt(game, "PopupProductInfo", "product-portrait");
    EXPECT_TRUE(game.Shown("PopupProductInfo/tx_ProfileDesc"));
    game.Tap("PopupProductInfo/characterParent/Touch");
    LookAt(game, "PopupProfileInfo", "profile-info");
    // A plus sign and a number without a leading zero, so a bonus of +0 fails.
    EXPECT_THAT(game.TextOf("PopupProfileInfo/Hp"), testing::MatchesRegex("[+][1-9][0-9]*"));
}

// Of the tiers reached and not yet taken, only the next one of each track glows.
TEST(Pass, EachTrackGlowsAtTheTierToClaimNext) {
    Game game;
    // The two tracks start at different places: nothing is taken on the normal one, while tiers 0
    // and 1 are taken on the premium one.
    game.EnterLobbyAs({}, WithPass({.step = 3, .points = 40, .tracks = {.premium = true, .nextPremium = 2}}));
    OpenPass(game);
    EXPECT_THAT(PlacesOf(game, "PopupSeasonPass", "go_NormalGetEffect"), testing::ElementsAre("Tier0/Normal"));
    EXPECT_THAT(PlacesOf(game, "PopupSeasonPass", "go_PremiumGetEffect"), testing::ElementsAre("Tier2/Premium"));

    Take(game, "PopupSeasonPass/Tier0/Normal");
    AwaitReward(game, "PopupSeasonPass");
    EXPECT_THAT(PlacesOf(game, "PopupSeasonPass", "go_NormalGetEffect"), testing::ElementsAre("Tier1/Normal"));
    EXPECT_THAT(PlacesOf(game, "PopupSeasonPass", "go_PremiumGetEffect"), testing::ElementsAre("Tier2/Premium"));
    game.Screenshot("pass-glows");
}

TEST(Pass, ATierIsSkippedForRubies) {
    Game game;
    // The rubies are enough for one skip but not for two, which holds for any cost from 36 to 70.
    game.EnterLobbyAs({.rubies = 70}, WithPass({.step = 11, .points = 40}));
    OpenPass(game);
    // At the tier reached, though the first tier's reward still waits.
    EXPECT_TRUE(Game::IsReachable(game.Shown("Tier11/Normal")));
    EXPECT_FALSE(Game::IsReachable(game.Shown("Tier0/Normal")));
    game.Tap("PopupSeasonPass/Skip");
    LookAt(game, "PopupProductBuy", "pass-skip");
    game.Tap("PopupProductBuy/Buy");
    game.Run(0.5f);
    // Half a second after the purchase the icon still shows the old step, 11 + 1. It changes only
    // later, hence the second look below.
    EXPECT_EQ(game.TextOf("PopupSeasonPass/go_ProgressStepIcon"), "12");
    game.Run(1);
    EXPECT_EQ(game.TextOf("PopupSeasonPass/go_ProgressStepIcon"), "13");
    // The skip does not carry the 40 points over: the new tier starts at 0.
    EXPECT_EQ(game.TextOf("PopupSeasonPass/sl_Progress"), fmt::format("0 / {}", season.GetCurrentNextPoint(false)));
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), 70 - GlobalCsv::GetInt("SEASONPASS_SKIP_COST"));
    EXPECT_TRUE(Game::IsReachable(game.Shown("Tier12/Normal")));
    EXPECT_TRUE(game.Shown("Tier12/go_LastLine"));

    game.Tap("PopupSeasonPass/Skip");
    game.Tap("PopupProductBuy/Buy");
    game.WaitFor("PopupCheck");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("LACK_RUBY"));
    // The refused purchase leaves the step where the first one put it.
    EXPECT_EQ(season.step, 12);
}

TEST(Pass, BothPassesAreBoughtInTheShopAndThenLeaveIt) {
    Game game;
    game.EnterLobbyAs({.level = 5});
    OpenPass(game);
    game.Tap("PopupSeasonPass/GoShop");
    game.Tap("go_SeasonPass/Buy");
    LookAt(game, "PopupBuyPass", "buy-season-pass");
    game.Tap("PopupBuyPass/Yes");
    game.Tap("PopupStorePayment/Pay");
    LookAt(game, "PopupSeasonPass", "pass-premium");
    // The pass was bought on the shop's page, but the popup comes back over the main page.
    EXPECT_EQ(LobbySceneManager::Instance().CurrentPage(), LobbySceneManager::kMain);
    Take(game, "PopupSeasonPass/Tier0/Premium");
    AwaitReward(game, "PopupSeasonPass");
    EXPECT_EQ(season.premiumRewardStep, 1);
    game.Tap("PopupSeasonPass/Close");

    game.Tap("BottomBar/Shop");
    EXPECT_FALSE(game.Shown("ShopUI/go_SeasonPass"));
    game.Tap("go_LevelPass/Buy");
    LookAt(game, "PopupBuyPass", "buy-level-pass");
    game.Tap("PopupBuyPass/Yes");
    game.Tap("PopupStorePayment/Pay");
    // The payment takes a while to arrive, and everything below needs the bought pass.
    ASSERT_TRUE(game.RunUntil([] { return EventManager::levelUpData.isBuy; }));
    LookAt(game, "PopupEvent/LevelPass", "event-level-premium");
    EXPECT_FALSE(game.Shown("PopupEvent/GoShop"));
    EXPECT_EQ(game.TextOf("LevelPassTab/Badge"), "8");
    EXPECT_THAT(PlacesOf(game, "PopupEvent/LevelPass", "go_PremiumGetEffect"), testing::ElementsAre("Tier2/Premium"));
    Take(game, "PopupEvent/Tier2/Premium");
    // Taking tier 2 makes tier 3 the next, so the step becomes 3.
    EXPECT_TRUE(game.RunUntil([] { return EventManager::levelUpData.premiumRewardStep == 3; }));
    // With both passes bought, the shop has no more use for their section.
    EXPECT_FALSE(game.Shown("ShopUI/Passes"));
}

TEST(Pass, AMissionEarnsPointsAndADailyChestOpensOnce) {
    constexpr int kMission = 2001;
    Game game;
    const int srl = game.EnterLobbyAs({}, [](server::Account& account) {
        // Starts close to the end of the first tier, so that the points of one mission lift the
        // step above 0.
        account.pass = {.number = kFirstSeason, .points = 90};
        // A count far beyond what the mission asks for, which makes it ready to claim at once.
        account.seasonMissions = {{.id = kMission, .count = 1'000'000}};
    });
    game.Tap("MainUI/Mission");
    LookAt(game, "PopupSeasonPass", "pass-missions");

    // The first chest waits for the first of the day's missions.
    EXPECT_EQ(game.TextOf("DailyReward1/tx_Need"), LanguageCsv::GetString("DAILY_REWARD_NEED", 0, 1));
    // A chest that is still waiting ignores the tap: no reward and no other popup appears.
    game.Tap("PopupSeasonPass/DailyReward1");
    game.Run(1);
    EXPECT_THAT(Game::OpenPopups(), testing::ElementsAre("PopupSeasonPass"));
    // Changes the server's account only. The client goes on showing the old count until the claim
    // below brings it the new one.
    game.Accounts().Edit(srl, [](server::Account& account) {
        server::Mission& first = account.day.missions.at(0);
        // Exactly the count at which the mission is done, taken from the table because the day's
        // missions are not fixed here.
        first.count = MissionCsv::At(first.id).clearCount;
    });

    const std::string row = fmt::format("seasonMissionParent/Mission{}", kMission);
    EXPECT_EQ(SpriteOf(game, row + "/Get"), "UI_Atlas/btn_red");
    EXPECT_FALSE(game.Shown(row + "/go_Clear"));
    game.Tap(row + "/Get");
    game.Run(4);
    EXPECT_GT(season.step, 0);
    // Claimed: marked, greyed, and a second tap asks for nothing.
    EXPECT_TRUE(game.Shown(row + "/go_Clear"));
    EXPECT_EQ(SpriteOf(game, row + "/Get"), "UI_Atlas/btn_gray");
    const int step = season.step;
    game.Tap(row + "/Get");
    game.Run(1);
    EXPECT_EQ(season.step, step);
    EXPECT_THAT(Game::OpenPopups(), testing::ElementsAre("PopupSeasonPass"));
    EXPECT_EQ(game.TextOf("PopupSeasonPass/go_ProgressStepIcon"), std::to_string(season.step + 1));

    // The claim brought the day's missions along, one of them done.
    EXPECT_FALSE(game.Shown("DailyReward1/tx_Need"));
    // One mission is done and the second chest asks for three.
    EXPECT_EQ(game.TextOf("DailyReward2/tx_Need"), LanguageCsv::GetString("DAILY_REWARD_NEED", 1, 3));
    game.Tap("PopupSeasonPass/DailyReward1");
    AwaitReward(game, "PopupSeasonPass");
    EXPECT_FALSE(MissionManager::li_DailyReward.at(0).hasReward);
    EXPECT_TRUE(game.Shown("DailyReward1/go_Block"));
    EXPECT_FALSE(game.Shown("DailyReward1/tx_Need"));
    game.Tap("PopupSeasonPass/SeasonTab");
    // The line marks the tier that the player has reached, here the one the mission's points led
    // to.
    EXPECT_TRUE(game.Shown(fmt::format("Tier{}/go_LastLine", int{season.step})));
}

TEST(Pass, DailyChestsWithoutTheirConditionsShowNoMissionCount) {
    Game game;
    game.EnterLobbyAs({});
    // Taken out after the lobby is entered and before the missions are opened, so the chests are
    // drawn without it.
    GlobalCsv::data.erase("DAILY_REWARD_CONDITION");
    game.Tap("MainUI/Mission");
    LookAt(game, "PopupSeasonPass", "pass-missions-unconditioned");
    for (int chest = 1; chest <= 3; ++chest) {
        const std::string cell = fmt::format("DailyReward{}", chest);
        // Chests without a condition get the same cover as one that has been opened, and no count.
        EXPECT_TRUE(game.Shown(cell + "/go_Block")) << cell;
        EXPECT_FALSE(game.Shown(cell + "/tx_Need")) << cell;
    }
    EXPECT_THAT(Game::OpenPopups(), testing::ElementsAre("PopupSeasonPass"));
}

TEST(Pass, TheSeasonsEndClosesThePassAndTheNextVisitShowsTheNewOne) {
    Game game;
    game.EnterLobbyAs({}, WithPass({.step = 2}));
    OpenPass(game);
    const int end = PlayerManager::timeInfo.seasonEndTs;
    // Puts the server one second past the season's end, so it is already in the new season when
    // the client asks.
    game.Server().AdvanceClock(end + 1 - game.Server().Now());
    // Shifts the client's offset until its server time equals the end. If the end is 500 and the
    // client reads 120, the offset grows by 380.
    SubUtil::m_iDiffServerTime += end - SubUtil::GetServerTime();
    game.WaitUntilGone("PopupSeasonPass");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("SEASON_PASS_END_TIME_DESC"));
    // The lobby's clock makes up one day to a tick.
    game.Run(30);
    game.SettleLobby();

    OpenPass(game);
    EXPECT_EQ(season.seasonId, kFirstSeason + 1);
    // The new season begins at step 0, while the old one, reached through ChangeSeason, keeps its
    // step 2.
    EXPECT_TRUE(game.Shown("Tier0/go_LastLine"));
    game.Tap("PopupSeasonPass/ChangeSeason");
    EXPECT_TRUE(game.Shown("Tier2/go_LastLine"));
}

TEST(Pass, LastSeasonsTiersAndBonusChestsCanStillBeClaimed) {
    Game game;
    // Has to come before the login: the account then enters the second season with a pass from the
    // first, which becomes the previous one.
    game.Server().AdvanceClock(kSeasonSeconds);
    // All tiers are reached and only the last is still to be taken on the normal track.
    game.EnterLobbyAs({}, WithPass({.step = kLastTier, .points = 250, .tracks = {.nextNormal = kLastTier - 1}}));
    const auto& previous = SeasonManager::seasonData_Before;
    OpenPass(game);
    game.Tap("PopupSeasonPass/ChangeSeason");
    EXPECT_FALSE(game.Shown("PopupSeasonPass/Skip"));
    // Beyond the last tier the bar fills every 200 points, so 250 points show as the 50 left over.
    EXPECT_EQ(game.TextOf("PopupSeasonPass/sl_Progress"), "50 / 200");

    Take(game, fmt::format("Tier{}/Normal", kLastTier - 1));
    AwaitReward(game, "PopupSeasonPass");
    EXPECT_EQ(previous.value().normalRewardStep, kLastTier);
    // The claim counts for the previous season alone.
    EXPECT_EQ(season.normalRewardStep, 0);
    // The track is taken to its end, so no tier is left to glow.
    EXPECT_THAT(PlacesOf(game, "PopupSeasonPass", "go_NormalGetEffect"), testing::IsEmpty());
    game.Screenshot("pass-last-season");

    for (int tap = 0; tap < 2; ++tap) {
        game.Tap("PopupSeasonPass/go_lastReward");
        AwaitReward(game, "PopupSeasonPass");
        EXPECT_EQ(previous.value().point, 50);
    }
    EXPECT_EQ(game.TextOf("PopupSeasonPass/tx_LastRewardCount"), "0");
}

}  // namespace
}  // namespace vorak
