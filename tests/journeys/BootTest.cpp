/*
 * Drives the start of the game through its real screens, from the logo over terms, sign-in and
 * nickname to the title. Device and sign-in results are set from outside before the tap that meets
 * them, and the server can be stopped, restarted or given other settings in the middle of a test.
 * Where something has to outlast a restart, an Installation is made first and handed to the Game.
 * Messages are compared with the text tables and then closed, since the next tap is meant for the
 * popup below.
 */
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/mobile/Mobile.h"
#include "platform/mobile/ServiceLog.h"
#include "player/PlayerManager.h"
#include "support/app/Game.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Closes the message with the Back key, so it also checks that the key reaches the topmost box and
// leaves the popup beneath it usable.
void CloseMessage(Game& game, const std::string& expected) {
    game.WaitFor("PopupCheck");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), expected);
    game.PressKey(Key::Back);
}

TEST(Boot, ANewPlayerSignsInOnceAndIsKnownAfterBothProgramsRestart) {
    Installation installation;
    ChildRun firstRun([&] {
        Game game(installation);
        game.Run(1.5f);
        game.Screenshot("logo");
        game.WaitFor("PopupLogin");
        game.Run(0.5f);
        game.Screenshot("sign-in");
        EXPECT_FALSE(game.Shown("go_Guest"));
        game.SignUp("Wren7");
    });
    // The checks inside the child run count here only through its result, so the second start goes
    // ahead only if the first one passed.
    ASSERT_TRUE(firstRun.Succeeded());
    installation.server.Restart();

    Game game(installation);
    // No sign-in is made this time. Reaching the start button shows that the stored login was
    // enough.
    game.WaitFor("go_Start");
    game.Screenshot("title");
    game.Tap("go_Start");
    game.Run(0.5f);
    game.Screenshot("scene-change");
    EXPECT_EQ(PlayerManager::playerData.name, "Wren7");
    const std::string sent = Files::Read(ServiceLog::File()).value();
    EXPECT_THAT(sent, testing::AllOf(HasSubstr("UserRegistered"), HasSubstr("Logined"), HasSubstr("crash_chType=1")));
    // The log must record the sign-in without giving away the player's channel id.
    EXPECT_THAT(sent, testing::Not(HasSubstr(PlayerManager::playerData.channelId)));
}

TEST(Boot, TheSignInStaysOpenUntilAChannelYieldsAnAccount) {
    Game game;
    game.WaitFor("PopupLogin");
    Device::overrides.networkReachable = false;
    game.Tap("PopupLogin/Google");
    CloseMessage(game, LanguageCsv::GetString("NETWORK_NOT_CONNECT"));

    Device::overrides.networkReachable = true;
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Failed}) {
        Desktop::signIn.outcome = outcome;
        game.Tap("PopupLogin/Google");
        game.Tap("PopupLogin/go_IOS");
        game.Run(0.2f);
        // Back is pressed with only the sign-in popup open. It must not close it, or the player
        // would be left without an account.
        game.PressKey(Key::Back);
        EXPECT_THAT(Game::OpenPopups(), ElementsAre("PopupLogin"));
    }

    Desktop::signIn.outcome = Outcome::Success;
    game.Tap("PopupLogin/go_IOS");
    game.WaitFor("PopupChangeName");
    EXPECT_EQ(Preferences::GetInt("channelType"), 2);
}

TEST(Boot, AFirstNicknameIsCheckedBeforeItIsSent) {
    Game game;
    game.Tap("PopupLogin/Google");
    game.WaitFor("PopupChangeName");
    game.Run(0.5f);
    game.Screenshot("nickname");
    const std::string wrongLength = LanguageCsv::GetString("NAME_WRONG_LENGTH", GlobalCsv::GetInt("NAME_LENGTH_MIN"),
                                                           GlobalCsv::GetInt("NAME_LENGTH_MAX"));
    // The first name is both odd and, with 22 characters, far too long. The objection to its
    // characters is the one expected, so that check comes before the one for length.
    const struct {
        std::string name, objection;
    } cases[] = {
        {"far too long, and odd!", LanguageCsv::GetString("NAME_WRONG_WORD")},
        {" a ", wrongLength},
        {"GMaster", LanguageCsv::GetString("NAME_WRONG_GM")},
    };
    for (const auto& c : cases) {
        game.Tap("PopupChangeName/inputField");
        game.Type(c.name);
        game.Tap("PopupChangeName/Confirm");
        game.WaitFor("PopupCheck");
        game.Run(0.5f);
        game.Screenshot("nickname-objection");
        // The message box hides the ribbon of the box below it.
        EXPECT_LE(game.Shown("PopupChangeName/Ribbon")->CanvasRect().max.y,
                  game.Shown("PopupCheck/Ribbon")->CanvasRect().max.y);
        CloseMessage(game, c.objection);
        game.Tap("PopupChangeName/inputField");
        game.PressKey(Key::End);
        // One Backspace for each byte empties the field for the next case. This works because the
        // names are plain ASCII, where a byte is a character.
        for (std::size_t i = 0; i < c.name.size(); ++i) game.PressKey(Key::Backspace);
    }
    EXPECT_FALSE(game.Shown("go_Start"));
}

TEST(Boot, AKoreanPlayerMustAcceptBothTermsFirst) {
    Device::overrides.language = SystemLanguage::Korean;
    Game game;
    Preferences::DeleteKey("TermsAgree");
    game.Tap("PopupTerms/go_PolicyCheck");
    game.Screenshot("terms");
    game.Tap("PopupTerms/Confirm");
    CloseMessage(game, LanguageCsv::GetString("ERROR_TERMS"));

    // Only the second box is ticked here. The first must have kept its tick through the refusal.
    game.Tap("PopupTerms/go_TermsCheck");
    game.Tap("PopupTerms/Confirm");
    game.WaitFor("PopupLogin");
    EXPECT_EQ(Preferences::GetInt("TermsAgree"), 1);
}

TEST(Boot, ANetworkThatHasMadeTooManyAccountsIsToldSoAndMayTryAgainLater) {
    Installation installation;
    // With 0 allowed, the very first account is refused. The restart makes the server take up the
    // setting.
    installation.server.serverSettings["newAccountsAtOnce"] = 0;
    installation.server.Restart();
    Game game(installation);
    game.Tap("PopupLogin/Google");
    game.WaitFor("PopupCheck");
    game.Run(0.5f);
    game.Screenshot("too-many-accounts");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("SERVER_ERROR_1002"));
    game.Tap("PopupCheck/Close");
    game.WaitFor("PopupLogin");
    // A refusal by the server is an expected answer and must not be reported as a fatal error.
    EXPECT_TRUE(game.fatalReports.Empty());

    installation.server.serverSettings.erase("newAccountsAtOnce");
    installation.server.Restart();
    game.Tap("PopupLogin/Google");
    game.WaitFor("PopupChangeName");
}

TEST(Boot, GoesOnWhenAServerThatWasAwayComesBack) {
    Game game;
    game.SaveLoginOf({});
    game.Server().Stop();
    game.WaitFor("PopupCheck");
    // The server is back before the message is closed, so the attempt that follows the Back key
    // finds it.
    game.Server().Start();
    game.PressKey(Key::Back);
    game.WaitFor("go_Start");
}

}  // namespace
}  // namespace vorak
