/*
 * Plays the event popup against the test server: tiers for rubies spent and bought, daily
 * attendance and the level pass. The tests seed an account, open the popup from the lobby, and
 * compare badges, claim glows and refusals with what the account has earned. Rewards are claimed
 * in order, so a claim that succeeds moves the glow and lowers the badge by one. EventManager, the
 * clock offset and the language override are static and not part of the Game object, so a test
 * that changes the language has to put it back.
 */
#include "foundation/SubUtil.h"
#include "lobby/LobbySceneManager.h"
#include "platform/Device.h"
#include "player/EventManager.h"
#include "support/app/Purchases.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

// The amounts are written into the account as it is seeded, so the lobby already knows them when
// the popup opens. The lambda copies both numbers.
void EnterWithRubyEvents(Game& game, int spent, int bought) {
    game.EnterLobbyAs({}, [=](server::Account& account) {
        account.rubyEvents = {.number = 1, .spent = {.amount = spent}, .bought = {.amount = bought}};
    });
    game.Tap("MainUI/Event");
    game.WaitFor("PopupEvent/RubyConsume");
}

// The claim glow stands behind the box of that tier, the one to claim now.
void ExpectGlowBehind(Game& game, const std::string& tier) {
    // The first child is drawn before its siblings, so index 0 puts the glow behind the rest of
    // the box. The assertion above it leaves this helper only, not the test that called it.
    Node* glow = game.Shown(tier + "/Reward/sp_RewardBG/go_CurrentGetEffect");
    ASSERT_TRUE(glow) << tier;
    EXPECT_EQ(glow->SiblingIndex(), 0);
}

// Waits until the notice has gone, or the next refusal could read the text of this one.
void ExpectRefusal(Game& game, const std::string& reward, const std::string& noticeKey) {
    Take(game, reward);
    game.Step();
    EXPECT_EQ(game.TextOf("UpText_BG"), LanguageCsv::GetString(noticeKey));
    game.WaitUntilGone("UpText_BG");
}

TEST(Events, RubyTiersAreClaimedInOrderAndOnlyWhenReached) {
    Game game;
    // 320 spent rubies reach two tiers, hence the badge of 2. Tier 3 is refused as not reached,
    // and tier 2, though reached, because tier 1 is still unclaimed.
    EnterWithRubyEvents(game, 320, 9000);
    EXPECT_EQ(game.TextOf("RubyConsumeTab/Badge"), "2");
    ExpectGlowBehind(game, "RubyConsume/Tier1");
    ExpectRefusal(game, "RubyConsume/Tier3/Reward", "EVENT_ERROR_RUBY_CONSUME");
    ExpectRefusal(game, "RubyConsume/Tier2/Reward", "ERROR_REMAIN_REWARD");
    Take(game, "RubyConsume/Tier1/Reward");
    AwaitReward(game, "PopupEvent");
    EXPECT_EQ(game.TextOf("RubyConsumeTab/Badge"), "1");
    // A claimed box no longer opens its list of contents.
    game.Tap("RubyConsume/Tier1/Reward");
    EXPECT_FALSE(game.Shown("PopupProductInfo"));
    EXPECT_TRUE(game.Shown("RubyConsume/Tier2/tr_CurrentRuby"));
    ExpectGlowBehind(game, "RubyConsume/Tier2");
    game.Screenshot("event-spending");

    game.Tap("RubyChargeTab");
    LookAt(game, "RubyCharge/Tier5/tr_CurrentRuby", "event-charging");
    ExpectGlowBehind(game, "RubyCharge/Tier1");
    Take(game, "RubyCharge/Tier1/Reward");
    AwaitReward(game, "PopupEvent");
    // The step names the tier to claim next, not the last one claimed: after tier 1 it is 2, and
    // the glow stands there.
    EXPECT_EQ(EventManager::rubyChargeData.step, 2);
    ExpectGlowBehind(game, "RubyCharge/Tier2");

    game.Tap("RubyCharge/GoShop");
    game.Run(1);
    EXPECT_EQ(LobbySceneManager::Instance().CurrentPage(), LobbySceneManager::kShop);
}

TEST(Events, AnEndedEventClosesAndOpensAfresh) {
    Game game;
    EnterWithRubyEvents(game, 320, 0);
    ExpectGlowBehind(game, "RubyConsume/Tier1");
    const int end = EventManager::rubyConsumeData.endTime;
    // Server and game keep separate clocks, so each is moved by its own distance to the end of the
    // event. Moving one alone would leave them in disagreement about whether it is over.
    game.Server().AdvanceClock(end - game.Server().Now());
    SubUtil::m_iDiffServerTime += end - SubUtil::GetServerTime();
    // The end is announced in a message. Once that is closed, the event opens again with nothing
    // spent: the marker is at tier 0, with no badge and no glow.
    game.Tap("PopupCheck/Close");
    game.Tap("MainUI/Event");
    game.WaitFor("RubyConsume/Tier0/tr_CurrentRuby");
    EXPECT_FALSE(game.Shown("RubyConsumeTab/Badge"));
    EXPECT_FALSE(game.Shown("RubyConsume/go_CurrentGetEffect"));
}

TEST(Events, OnlyTodaysAttendanceIsClaimed) {
    Game game;
    const int srl = game.EnterLobbyAs({});
    // The account changes after the login, so the game still holds the old attendance. The refresh
    // flag makes it ask again when the popup opens.
    game.Accounts().Edit(srl, [](server::Account& account) { account.attendance.day = 3; });
    EventManager::isNeedRefresh = true;
    game.Tap("MainUI/Event");
    game.Tap("AttendanceTab");
    LookAt(game, "PopupEvent/Attendance", "event-attendance");
    game.Tap("Day4/Info");
    game.Tap("PopupProductInfo/Close");
    // Day 2 is past and day 4 still to come. Neither tap may claim anything, so the badge stays
    // until day 3 is taken.
    game.Tap("Day2/Get");
    game.Tap("Day4/Get");
    game.Run(0.5f);
    EXPECT_TRUE(game.Shown("AttendanceTab/Badge"));

    game.Tap("Day3/Get");
    AwaitReward(game, "PopupEvent");
    EXPECT_EQ(game.TextOf("Day3/Get"), LanguageCsv::GetString("COMPLETE"));
    EXPECT_FALSE(game.Shown("AttendanceTab/Badge"));
    // Read from the server's account, so the claim is proved beyond what the popup shows.
    EXPECT_TRUE(game.Accounts().Read(srl).attendance.claimed);
}

// The day plates read the same in every language.
TEST(Events, AttendanceDaysReadAlikeInEveryLanguage) {
    // Set before the game is built, so that it starts in Japanese, and reset at the end because
    // the override outlives this test.
    Device::overrides.language = SystemLanguage::Japanese;
    Game game;
    game.EnterLobbyAs({});
    game.Tap("MainUI/Event");
    game.Tap("AttendanceTab");
    LookAt(game, "PopupEvent/Attendance", "event-attendance-japanese");
    for (const int day : {1, 7}) EXPECT_EQ(game.TextOf(fmt::format("Day{}/tx_Day", day)), fmt::format("DAY\n{}", day));
    Device::overrides.language.reset();
}

TEST(Events, TheLevelPassOpensAtThePlayersLevel) {
    Game game;
    // At level 13 with tier 12 next, two normal rewards wait. Tier 14 is above the level, and the
    // premium side needs the package.
    game.EnterLobbyAs({.level = 13}, [](server::Account& account) { account.levelPass.nextNormal = 12; });
    game.Tap("MainUI/LevelPass");
    LookAt(game, "Tier13/go_LastLine", "event-level");
    EXPECT_TRUE(Game::IsReachable(game.Shown("Tier13/Normal")));
    ExpectRefusal(game, "Tier14/Normal", "EVENT_USER_LEVEL_UP_ERROR_LEVEL");
    ExpectRefusal(game, "Tier12/Premium", "EVENT_USER_LEVEL_UP_ERROR_PACKAGE");
    EXPECT_THAT(PlacesOf(game, "PopupEvent/LevelPass", "go_PremiumGetEffect"), testing::IsEmpty());
    for (const int level : {12, 13}) {
        // The badge counts the rewards still waiting: 14 - 12 = 2 before the first claim and 14 -
        // 13 = 1 before the second.
        EXPECT_EQ(game.TextOf("LevelPassTab/Badge"), std::to_string(14 - level));
        // Level 13 waits for level 12 and does not glow yet.
        EXPECT_THAT(PlacesOf(game, "PopupEvent/LevelPass", "go_NormalGetEffect"),
                    testing::ElementsAre(fmt::format("Tier{}/Normal", level)));
        Take(game, fmt::format("Tier{}/Normal", level));
        AwaitReward(game, "PopupEvent");
    }
    EXPECT_FALSE(game.Shown("LevelPassTab/Badge"));
}

TEST(Events, TheLevelPassHasNoMarkerAtTheLastLevel) {
    Game game;
    game.EnterLobbyAs({.level = 30});
    game.Tap("MainUI/LevelPass");
    LookAt(game, "PopupEvent/LevelPass", "event-level-max");
    EXPECT_THAT(game.TextOf("PopupEvent/sl_Level"), testing::HasSubstr("MAX"));
    // At the highest level there is no next tier for the line to stand before.
    EXPECT_FALSE(game.Shown("PopupEvent/go_LastLine"));
}

}  // namespace
}  // namespace vorak
