/*
 * Walks through the lobby as a player would: its pages, the meters and their refills, goods that
 * fly to the top bar, and the notices and banners that come up on entering. State lives in two
 * places, the server's account and the game's static managers, and a test that changes one behind
 * the other's back sets both where both are consulted. Time is moved by advancing the wall clock
 * to a known end and then running the game a little over a second. Notices are remembered once
 * shown, so their order across visits is part of what is checked.
 */
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/notices/PopupLevelUp.h"
#include "lobby/notices/PopupNoticeBanner.h"
#include "platform/WallClock.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "support/app/Game.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "tables/world/RegionCsv.h"
#include "ui/SceneLoadManager.h"
#include "ui/popups/PopupContentOpen.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notice = PopupContentOpen::Type;

int CurrentPage() {
    return LobbySceneManager::Instance().CurrentPage();
}

// Loads the lobby scene anew, because that entrance is what brings up the next waiting notice.
void VisitLobbyAgain(Game& game) {
    SceneLoadManager::Instance().LoadScene(SceneType::Lobby);
    game.WaitForScene(SceneType::Lobby);
}

// Also closes the notice, so the caller goes on with whatever closing it leads to, such as a
// change of page. The half second lets the popup finish appearing before the picture is taken.
void ExpectNotice(Game& game, const std::string& titleKey, const std::string& screenshot) {
    game.WaitFor("PopupContentOpen");
    game.Run(0.5f);
    game.Screenshot(screenshot);
    EXPECT_EQ(game.TextOf("PopupContentOpen/Title"), LanguageCsv::GetString(titleKey));
    game.Tap("PopupContentOpen/Close");
}

TEST(Lobby, ANewcomerTurnsThePagesAndFindsSurvivalLocked) {
    Game game;
    game.EnterLobbyAs({.gold = 12480, .rubies = 999999});
    game.Run(1);
    game.Screenshot("home-newcomer");
    EXPECT_EQ(game.TextOf("TopBar/Gold/Label"), "12,480");
    EXPECT_EQ(game.Shown("TopBar/Ruby/Label")->As<Text>()->GetColor(), Color::Rgb(0xff0000))
        << "rubies are at their cap";
    EXPECT_FALSE(game.Shown("Stamina/Buy"));

    game.Tap("MainUI/Survival");
    // The message names the stage to clear, one before the stage that opens survival: if the table
    // said 9, the text would say 8.
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"),
              LanguageCsv::GetString("PVP_OPEN_ERROR_DESC", GlobalCsv::GetInt("PVP_OPEN_STAGE") - 1));
    game.PressKey(Key::Back);

    // A drag to the left turns to the next page on the right, the arena.
    game.DragAt({240, 150}, {-540, 0});
    EXPECT_EQ(CurrentPage(), LobbySceneManager::kArena);
    game.Tap("BottomBar/Clan");
    game.Run(1);
    game.Screenshot("clan");
    // The bottom bar shows a name under the current page alone.
    EXPECT_TRUE(game.Shown("BottomBar/Clan/Text_Name"));
    EXPECT_FALSE(game.Shown("BottomBar/Arena/Text_Name"));
    game.Tap("TopBar/Gold");
    EXPECT_EQ(CurrentPage(), LobbySceneManager::kShop);
}

TEST(Lobby, StaminaAndTicketsAreRefilledFromTheHomePage) {
    Game game;
    game.EnterLobbyAs({.level = 8, .stagesCleared = 24, .rubies = 500, .stamina = 3, .tickets = 1, .trophies = 50},
                      [](server::Account& account) {
                          // Both meters start below full with their recovery 100 seconds away, so
                          // the timers are visible and nothing refills by itself during the test.
                          account.staminaRecoverTs = account.ticketRecoverTs = ServerProcess::kStartTime + 100;
                          account.newUserPackageEndTs = ServerProcess::kStartTime + 90000;
                      });
    game.Run(1);
    game.Screenshot("home");
    for (const std::string meter : {"MainUI/Stamina", "MainUI/Ticket"}) {
        EXPECT_TRUE(game.Shown(meter + "/Timer"));
        game.Tap(meter + "/Buy");
        game.Tap("PopupRefill/Ruby");
        game.WaitUntilGone(meter + "/Buy");
    }
    // Lets the ruby label settle before it is read. Both fees must then have come off the 500.
    game.Run(2.5f);
    const int fees = GlobalCsv::GetInt("STAMINA_RECOVER_FEE") + GlobalCsv::GetInt("TICKET_RECOVER_FEE");
    EXPECT_EQ(game.TextOf("TopBar/Ruby/Label"), std::to_string(500 - fees));
}

TEST(Lobby, AnAdvertisementRefillsStaminaForNothing) {
    Game game;
    game.EnterLobbyAs({.rubies = 500, .stamina = 3},
                      [](server::Account& account) { account.staminaRecoverTs = ServerProcess::kStartTime + 100; });
    game.Tap("MainUI/Stamina/Buy");
    game.Tap("PopupRefill/Ad");
    game.WatchAdvertisement();
    // Any gain above the seeded 3 will do. What counts is that stamina arrives while the rubies
    // stay at 500.
    EXPECT_TRUE(game.RunUntil([] { return GoodsManager::Get(Goods::Stamina) > 3; }, 3));
    game.Run(0.5f);
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), 500);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
}

TEST(Lobby, TheLevelGaugeClimbsOnceHoweverManyStarsArrive) {
    Game game;
    game.EnterLobbyAs({.level = 3});
    PlayerData& player = PlayerManager::playerData;
    // Puts the game in the state after a level-up that has not been shown yet: level 3 with 1
    // star, coming from level 2 with none.
    player.level_before = 2;
    player.exp_before = 0;
    player.exp = 1;
    LobbySceneManager& lobby = LobbySceneManager::Instance();
    lobby.RefreshLevel_Anim();
    game.Step(2);
    EXPECT_EQ(game.TextOf("TopBar/tx_Level"), "2");
    // The refresh is called again at each check, as happens when many stars arrive. If a call
    // started the climb over, the label would never get to 3 within the 5 seconds.
    EXPECT_TRUE(game.RunUntil(
        [&] {
            lobby.RefreshLevel_Anim();
            return game.TextOf("TopBar/tx_Level") == "3";
        },
        5));
}

TEST(Lobby, TheDailyWinBonusFliesInOnceAndComesBackAtMidnight) {
    Game game;
    const int srl = game.EnterLobbyAs({.stagesCleared = 8, .rubies = 100});
    game.Accounts().Edit(srl, [](server::Account& account) {
        account.day.deeds[server::Deed::WinSurvival] = GlobalCsv::GetInt("PVP_WIN_BONUS_COUNT");
    });
    // The wins are set on both sides: the server decides on the claim, and the game on whether the
    // button offers it.
    PlayerManager::playerSurvivalDailyData.winCount = GlobalCsv::GetInt("PVP_WIN_BONUS_COUNT");
    game.Run(1);

    game.Tap("MainUI/DailyWin");
    // Stops while the rubies are still in the air. The label must show the old 100 until they
    // land.
    game.Run(0.45f);
    game.Screenshot("goods-flying");
    EXPECT_EQ(game.TextOf("TopBar/Ruby/Label"), "100");
    game.Run(4);
    EXPECT_EQ(game.TextOf("TopBar/Ruby/Label"), std::to_string(100 + GlobalCsv::GetInt("PVP_WIN_BONUS_RUBY")));
    // The second tap finds the bonus already taken and must do nothing, though the day's wins are
    // still on display.
    game.Tap("MainUI/DailyWin");
    game.Run(0.5f);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
    const std::string noWins = "0 " + LanguageCsv::GetString("WINCOUNT");
    EXPECT_NE(game.TextOf("sl_DailyWinBonus"), noWins);

    // Moves the clock by exactly the time left in the day. The run that follows gives the lobby a
    // moment to notice the new day and set the wins back to 0.
    WallClock::Advance(std::chrono::seconds(PlayerManager::timeInfo.dailyEndTs - SubUtil::GetServerTime()));
    game.Run(1.1f);
    EXPECT_EQ(game.TextOf("sl_DailyWinBonus"), noWins);
}

TEST(Lobby, APopupWhoseSeasonEndsMakesWayForAMessage) {
    Game game;
    game.EnterLobbyAs({});
    game.Tap("MainUI/SeasonPass");
    game.WaitFor("PopupSeasonPass");
    WallClock::Advance(std::chrono::seconds(PlayerManager::timeInfo.seasonEndTs - SubUtil::GetServerTime()));
    game.Run(1.1f);
    // The message must be the only popup, which also proves that the season pass has closed
    // itself.
    ASSERT_THAT(Game::OpenPopups(), ElementsAre("PopupCheck"));
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("SEASON_PASS_END_TIME_DESC"));
}

TEST(Lobby, TwoUnlocksAtOnceAreAnnouncedOnTwoVisitsAndNeverAgain) {
    Game game;
    // 8 cleared stages open survival and 200 trophies the battlefield, so both notices are due at
    // the first entrance. Only one may come per visit.
    game.SaveLoginOf({.stagesCleared = 8, .trophies = 200});
    game.TapStart();
    ExpectNotice(game, "BATTLEFIELD_OPEN", "notice-battlefield");
    EXPECT_EQ(CurrentPage(), LobbySceneManager::kArena);

    VisitLobbyAgain(game);
    ExpectNotice(game, "PVP_OPEN", "notice-survival");

    VisitLobbyAgain(game);
    // By the third visit both notices have been shown, so a full second must pass with nothing
    // opening.
    game.Run(1);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty());
}

TEST(Lobby, EachNoticeWritesItsOwnFlagOnly) {
    Game game;
    game.EnterLobbyAs({});
    // Taken from the region table, so the test follows the table if the stage changes.
    const int stage = RegionCsv::GetData(1).hardOpen;
    PopupContentOpen::Instance().Show_Stage(stage);
    EXPECT_EQ(game.TextOf("go_Hard/tx_Min"), "1");
    // The row for the highest difficulty must appear exactly when the same stage opens a region
    // there, so both sides of the comparison may be false.
    EXPECT_EQ(game.Shown("go_VeryHard") != nullptr, !RegionCsv::GetRegionOpen(stage, Difficulty::VeryHard).empty());
    ExpectNotice(game, "CHALLENGE_OPEN_TITLE", "notice-stage");
    EXPECT_TRUE(PopupContentOpen::WasShown(Notice::Stage));
    EXPECT_FALSE(PopupContentOpen::WasShown(Notice::Enrage));

    PopupContentOpen::Instance().Show_Enrage();
    // The popup is a single instance used for all kinds of notice. The row of the stage notice
    // must be hidden again here.
    EXPECT_FALSE(game.Shown("go_Hard"));
    ExpectNotice(game, "ENRAGE_START", "notice-enrage");
    EXPECT_TRUE(PopupContentOpen::WasShown(Notice::Enrage));
    EXPECT_FALSE(PopupContentOpen::WasShown(Notice::CounterAttack));
}

TEST(Lobby, TheLevelUpThatOpensTheTowerLeadsToTheArena) {
    Game game;
    game.EnterLobbyAs({.level = 4});
    // Guards the premise: with another opening level in the table, rising from 3 to 4 would
    // announce no tower.
    ASSERT_EQ(GlobalCsv::GetInt("TOWER_OPEN_LEVEL"), 4);
    PopupLevelUp::Instance().Show(4, 3);
    game.Run(2.2f);
    // The back key must not close this popup. It is still there 0.4 seconds later and has to be
    // closed by its button.
    game.PressKey(Key::Back);
    game.Run(0.4f);
    ASSERT_THAT(Game::OpenPopups(), ElementsAre("PopupLevelUp"));
    game.Screenshot("level-up");

    game.Tap("PopupLevelUp/Close");
    ExpectNotice(game, "TOWER_OPEN", "notice-tower");
    EXPECT_EQ(CurrentPage(), LobbySceneManager::kArena);
}

TEST(Lobby, BannersComeInTurnUntilOneIsFollowedOrHiddenForTheDay) {
    Game game;
    game.SaveLoginOf({.stagesCleared = 8}, [](server::Account& account) {
        // Registered two days (172800 seconds) before the server's start, with an hour left on the
        // newcomers' package, so its banner is due first.
        account.registeredAt = ServerProcess::kStartTime - 2 * 86400;
        account.newUserPackageEndTs = ServerProcess::kStartTime + 3600;
    });
    game.TapStart();
    game.Run(0.5f);
    game.Screenshot("banner-package");
    EXPECT_EQ(PopupNoticeBanner::Instance().data->deepLink, PopupNoticeBanner::kNewUserPackage);
    // Hides this banner for the day and lets the next one come. Following that one leads to the
    // shop and ends the row.
    game.Tap("PopupNoticeBanner/ShowToday");
    game.Run(0.5f);
    game.Screenshot("banner");
    game.Tap("PopupNoticeBanner/bannerImage");
    game.Run(0.5f);
    EXPECT_EQ(CurrentPage(), LobbySceneManager::kShop);
    EXPECT_THAT(Game::OpenPopups(), IsEmpty()) << "the survival notice waits for the next visit";

    VisitLobbyAgain(game);
    game.WaitFor("PopupNoticeBanner");
    // The package banner stays hidden on the second visit, so the other one is now the first.
    EXPECT_EQ(PopupNoticeBanner::Instance().data->deepLink, "SHOP_CHARACTER");
    game.Tap("PopupNoticeBanner/Close");
    // With the banners done, the survival notice held back on the first visit gets its turn.
    game.Tap("PopupContentOpen/Close");

    // The button on the home page still opens the package banner; hiding it for the day stops only
    // its coming by itself.
    game.Tap("MainUI/NewUserPackage");
    game.Tap("PopupNoticeBanner/bannerImage");
    game.Tap("PopupStorePayment/Pay");
    game.WaitUntilGone("PopupNoticeBanner");
    EXPECT_FALSE(game.Shown("MainUI/NewUserPackage"));
    EXPECT_TRUE(game.Shown("go_PostHave"));
}

TEST(Lobby, TheQuestButtonIsLiftedOnItsSpotAndATapPutsItBack) {
    Game game;
    game.EnterLobbyAs({});
    // Noted before the button is lifted, since the lift must not move it on the screen.
    const Vec2 spot = game.Shown("tr_Quest")->WorldPosition();
    LobbySceneManager::Instance().SetActiveQuestBlock(true);
    game.Step();
    EXPECT_EQ(game.Shown("tr_Quest")->WorldPosition(), spot);
    // While the quest button is lifted, the rest of the lobby is out of reach.
    EXPECT_FALSE(Game::IsReachable(game.Shown("MainUI/Explore")));
    game.Tap("tr_Quest");
    // The longer path proves that the button hangs under the home page again, which the short name
    // alone would not.
    EXPECT_TRUE(game.Shown("MainUI/tr_Quest"));
    EXPECT_FALSE(game.Shown("go_QuestFocus"));
}

}  // namespace
}  // namespace vorak
