// The arena page: its locks, its guides, its refills and the end of a season.
#include <gtest/gtest.h>

#include "lobby/arena/PopupGuide.h"
#include "player/ArenaManager.h"
#include "player/GoodsManager.h"
#include "player/PostManager.h"
#include "support/app/ArenaGame.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using Popups = std::vector<std::string>;

// Enters at level 1, below each mode's opening level. A tap on a locked panel shows the rules with
// a line about the level needed, while the rules button shows the same popup without that line.
TEST(ArenaTest, LockedModesShowTheirRules) {
    ArenaGame game;
    game.EnterArena(1);
    game.Look("arena_locked");
    const struct {
        std::string mode, prefix;
    } cases[] = {{"Tower", "TOWER"}, {"Cave", "CAVE"}, {"Hall", "HALL"}};
    for (const auto& [mode, prefix] : cases) {
        const std::string rules = "Popup" + mode + "Rule";
        game.TapPanel(mode);
        ASSERT_EQ(Game::OpenPopups(), Popups{rules});
        // The table keys are put together from the prefix: "TOWER" gives TOWER_OPEN_ERROR_DESC for
        // the sentence and TOWER_OPEN_LEVEL for the level in it.
        EXPECT_EQ(game.TextOf(rules + "/tx_Error"),
                  LanguageCsv::GetString(prefix + "_OPEN_ERROR_DESC", GlobalCsv::GetInt(prefix + "_OPEN_LEVEL")));
        game.Look("rules_" + mode);
        game.PressKey(Key::Back);

        game.Tap("ArenaUI/" + mode + "/Rules");
        game.WaitFor(rules);
        EXPECT_FALSE(game.Shown(rules + "/tx_Error"));
        game.PressKey(Key::Back);
    }
}

// The first tap on an open mode brings its guide instead of the mode. Back must not dismiss it, so
// after that press ReadGuide still has to count all the pages. With the guide read, nothing is
// open and the next tap leads into the mode.
TEST(ArenaTest, AGuideComesOnceAndMustBeReadToItsEnd) {
    ArenaGame game;
    game.EnterArena();
    game.Look("arena_open");
    const struct {
        std::string mode;
        int pages;
    } cases[] = {{"Tower", 4}, {"Cave", 3}, {"Hall", 3}};
    for (const auto& [mode, pages] : cases) {
        game.TapPanel(mode);
        game.PressKey(Key::Back);
        EXPECT_EQ(game.ReadGuide("guide_" + mode), pages);
        EXPECT_EQ(Game::OpenPopups(), Popups{});

        game.TapPanel(mode);
        ASSERT_EQ(Game::OpenPopups(), Popups{"Popup" + mode});
        game.Look("empty_" + mode);
        game.PressKey(Key::Back);
    }

    // The home page's two guides lead on to their feature.
    for (const auto& [type, pages] : {std::pair{PopupGuide::Type::PvP, 3}, {PopupGuide::Type::Rune, 2}}) {
        // Show takes what is to follow the guide as a callback. The flag proves that it ran, and
        // WasRead is checked before and after to show that reading changed it.
        bool opened = false;
        EXPECT_FALSE(PopupGuide::WasRead(type));
        PopupGuide::Instance().Show(type, [&opened] { opened = true; });
        EXPECT_EQ(game.ReadGuide(Format("guide_{0}", type)), pages);
        EXPECT_TRUE(opened && PopupGuide::WasRead(type));
    }
}

// Keys are refilled by an advertisement and tokens with rubies. The buy button is there only while
// something is missing.
TEST(ArenaTest, SpentKeysAndTokensCanBeRefilled) {
    ArenaGame game;
    game.EnterArena();
    EXPECT_FALSE(game.Shown("ArenaUI/Tower/Buy"));
    game.Accounts().Edit(
        game.srl, [](server::Account& account) { account.goods[Goods::GoldKey] = account.goods[Goods::Token] = 0; });
    // The client keeps a copy of the goods that the edit of the account does not reach, so both
    // sides are emptied. With just one of them at zero, the page and the server would disagree.
    GoodsManager::dic_Goods[Goods::GoldKey] = GoodsManager::dic_Goods[Goods::Token] = 0;
    game.WaitFor("ArenaUI/Tower/Buy");
    game.Look("arena_spent");

    game.Tap("ArenaUI/Tower/Buy");
    game.Tap("PopupRefill/Ad");
    game.Run(6);
    game.Tap("PopupAdCard/Close");
    game.WaitUntilGone("ArenaUI/Tower/Buy");
    EXPECT_GT(game.Stored().goods.at(Goods::GoldKey), 0);

    game.OpenMode("Hall");
    // The expected rest is worked out before the purchase, at the price that applies now.
    const int rubies = GoodsManager::Get(Goods::Ruby) - GoodsManager::GetTokenRecoverCost();
    // Entering without a token leads to the refill popup instead of a battle. For tokens it offers
    // no advertisement.
    game.Tap("PopupHall/Enter");
    game.WaitFor("PopupRefill");
    EXPECT_FALSE(game.Shown("PopupRefill/Ad"));
    game.Tap("PopupRefill/Ruby");
    game.WaitUntilGone("PopupHall/Buy");
    EXPECT_EQ(game.Stored().goods.at(Goods::Ruby), rubies);
    EXPECT_EQ(game.Stored().goods.at(Goods::Token), GlobalCsv::GetInt("MAX_TOKEN"));
}

// Carries the clock over the end of a season and on to the start of the next, then looks at the
// results of the tower and the hall and at the mails that bring the rewards.
TEST(ArenaTest, ASeasonEndsAndItsResultShowsOnce) {
    ArenaGame game;
    // Rivals stand 100 points apart, from 100 to 5500. In the tower 5450 is beaten by 5500 alone,
    // which makes rank 2. In the hall 50 lies below all 55 rivals, which makes rank 56.
    game.AddRivals(55, 100);
    game.EnterArena();
    game.Accounts().RankInTower(game.srl, 5450, 9);
    game.Accounts().RankInHall(game.srl, 50);
    game.OpenMode("Tower");
    // A copy, because the manager's own season data is replaced as the clock moves on, and
    // nextTime is still needed.
    const TowerSeasonData season = ArenaManager::tower.seasonData;

    game.JumpTo(season.endTime);
    ASSERT_EQ(Game::OpenPopups(), Popups{"PopupCheck"});
    game.Tap("PopupCheck/Close");
    EXPECT_TRUE(game.Shown("ArenaUI/Tower/SeasonOver"));
    game.Look("arena_season_over");
    // Between endTime and nextTime the panel is closed, and a tap opens nothing at all.
    game.TapPanel("Tower");
    EXPECT_EQ(Game::OpenPopups(), Popups{});

    game.JumpTo(season.nextTime);
    game.TapPanel("Tower");
    EXPECT_EQ(game.TextOf("PopupArenaSeasonResult/tx_FinalRank"), "2");
    EXPECT_EQ(game.TextOf("PopupArenaSeasonResult/FinalScore/tx_Score"), "5450");
    // The tier's range, from rank 2 to rank 3, is written over two lines.
    EXPECT_EQ(game.TextOf("PopupArenaSeasonResult/tx_Rank"), "2\n~3");
    game.Look("season_result");
    game.Tap("PopupArenaSeasonResult/Confirm");
    // The tower opens behind the result, already in the new season, where the player has no rank
    // yet.
    EXPECT_TRUE(game.Shown("PopupTower/go_RankingNone"));
    game.Tap("PopupTower/Close");
    // The second tap leads straight to the tower, as the result has been seen.
    game.TapPanel("Tower");
    ASSERT_EQ(Game::OpenPopups(), Popups{"PopupTower"});
    game.Tap("PopupTower/Close");
    EXPECT_TRUE(game.Shown("ArenaUI/Tower/go_RemainReward"));
    game.Look("arena_mail_waits");

    // Rank 56 lies in the open-ended tier.
    game.OpenMode("Hall");
    EXPECT_EQ(game.TextOf("PopupArenaSeasonResult/tx_Rank"), LanguageCsv::GetString("OUT_OF_RANK"));
    game.Look("season_result_open_tier");
    game.Tap("PopupArenaSeasonResult/OpenPostBox");

    const auto mails = PostManager::GetActivePost();
    const auto mail = std::ranges::find(mails, PostType::TowerReward, &PostData::type);
    ASSERT_NE(mail, mails.end());
    game.Tap(Format("PopupPostBox/Post{0}/Get", (*mail)->srl));
    game.WaitFor("PopupRewardBox");
    // Taking the tower's mail clears the tower's mark alone. The hall's mail has not been taken,
    // so its mark remains.
    EXPECT_FALSE(game.Shown("ArenaUI/Tower/go_RemainReward"));
    EXPECT_TRUE(game.Shown("ArenaUI/Hall/go_RemainReward"));
}

// Each unseen result takes a tap of its own, and is not shown again.
TEST(ArenaTest, TwoUnseenSeasonResultsComeOneTapAtATime) {
    ArenaGame game;
    // Builds the mail that brings a season's result. The section is the range of ranks shown for
    // the tier, such as "4-10" for rank 7.
    const auto result = [](int srl, int rank, const std::string& section) {
        return server::Mail{.srl = srl,
                            .type = static_cast<int>(PostType::TowerReward),
                            .rewardId = 5,
                            .rewardCount = 1,
                            .season = 1,
                            .rank = rank,
                            .score = 100 * rank,
                            .section = section};
    };
    // The mailbox is filled while the account is being made, so both results are there when the
    // player first reaches the arena.
    game.srl = game.EnterLobbyAs({.level = 6, .rubies = 500}, [&](server::Account& account) {
        account.mailbox = {result(1, 1, "1-1"), result(2, 7, "4-10")};
        // Keeps the account's counter level with the highest srl planted here.
        account.lastMailSrl = 2;
    });
    game.Tap("BottomBar/Arena");
    game.Run(1);

    game.OpenMode("Tower");
    // Results come in the order of the mailbox. Confirming one leads into the tower, and the next
    // appears when the panel is tapped again. After the second round that tap shows the tower
    // itself, which the last check expects.
    for (const std::string rank : {"1", "7"}) {
        ASSERT_EQ(Game::OpenPopups(), Popups{"PopupArenaSeasonResult"});
        EXPECT_EQ(game.TextOf("PopupArenaSeasonResult/tx_FinalRank"), rank);
        game.Tap("PopupArenaSeasonResult/Confirm");
        ASSERT_EQ(Game::OpenPopups(), Popups{"PopupTower"});
        game.Tap("PopupTower/Close");
        game.TapPanel("Tower");
    }
    EXPECT_EQ(Game::OpenPopups(), Popups{"PopupTower"});
}

}  // namespace
}  // namespace vorak
