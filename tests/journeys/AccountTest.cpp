/*
 * Plays through the account screens as a user would, tapping nodes by path and then reading the
 * texts, sprites and static data that result. Tests seed the server's account on entering the
 * lobby or edit it later through Accounts. A tap may start a scene change or a request to the
 * server, so the tests wait for the outcome before they rely on it. Player data, options, language
 * and build settings are static, which lets a test inspect them directly or set them without going
 * through a screen.
 */
#include "foundation/BuildSetting.h"
#include "lobby/squad/SquadUI.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "player/OptionManager.h"
#include "player/PlayerManager.h"
#include "roster/CharacterContent.h"
#include "support/app/Game.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using testing::HasSubstr;

void OpenOptions(Game& game) {
    game.Tap("TopBar/Menu");
    game.Tap("PopupLobbyMenu/Option");
}

void Shoot(Game& game, const std::string& name) {
    // Gives the screen half a second to settle, so that the picture does not catch it right after
    // the tap.
    game.Run(0.5f);
    game.Screenshot(name);
}

TEST(Account, TheProfileShowsTheRecordsAndSellsANewName) {
    Game game;
    game.EnterLobbyAs({.level = 7, .rubies = 500}, [](server::Account& account) {
        account.exp = 12;
        // One win in three games is 33.333 percent, shown with two decimals.
        account.survival.wins = 1;
        account.survival.losses = 2;
    });
    game.Tap("TopBar/Info");
    Shoot(game, "user-info");
    EXPECT_EQ(game.TextOf("SurvivalWinRate/Value"), "33.33%");

    game.Tap("PopupUserInfo/ChangeName");
    game.Tap("PopupChangeName/inputField");
    game.Type("Lamp");
    // A composition is text the input method has not yet committed. Typing the same letters
    // afterwards commits them, so the name must end as Lampwick, without wick in it twice.
    Input::QueueComposition("wick");
    Shoot(game, "change-name-composing");
    game.Type("wick");
    game.PressKey(Key::Back);
    ASSERT_TRUE(game.Shown("PopupChangeName")) << "the first back key only puts the keyboard away";
    game.Tap("PopupChangeName/Confirm");
    game.Tap("PopupYesNo/Yes");
    // The name in the top bar changes only some time after Yes is tapped, so the ruby balance is
    // read once the new name is there.
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("TopBar/tx_Name").starts_with("Lampwick #"); }));
    EXPECT_EQ(game.TextOf("TopBar/Ruby/Label"), std::to_string(500 - GlobalCsv::GetInt("CHANGE_NAME_COST")));
}

TEST(Account, ANameIsNeverReadAsMarkup) {
    Game game;
    // The name holds a complete size tag. If a label took it for markup, the tag would be missing
    // from the text that is read back.
    game.EnterLobbyAs({.name = "<size=90>Pip"});
    game.Tap("TopBar/Info");
    EXPECT_THAT(game.TextOf("TopBar/tx_Name"), testing::StartsWith("<size=90>Pip #"));
    EXPECT_THAT(game.TextOf("PopupUserInfo/tx_Name"), testing::StartsWith("<size=90>Pip #"));
}

TEST(Account, OptionsAndLanguageHoldAfterARestart) {
    Installation installation;
    // Both launches use the same Installation, so the German language and the silenced music found
    // by the second must have been saved by the first. The sound effects, which nobody touched,
    // must still be on.
    ChildRun firstRun([&] {
        Game game(installation);
        game.EnterLobbyAs({});
        game.Tap("TopBar/Menu");
        Shoot(game, "menu");
        game.Tap("PopupLobbyMenu/Option");
        game.Tap("PopupOption/BGM");
        Shoot(game, "options");
        EXPECT_EQ(game.TextOf("PopupOption/BGM"), LanguageCsv::GetString("OFF"));
        game.Tap("PopupOption/Language");
        Shoot(game, "languages");
        game.Tap("PopupOption/German");
        game.WaitForScene(SceneType::Lobby);
        Shoot(game, "home-german");
        // Compared with the German column itself and not with GetString, which would follow
        // whatever language is current and so could not show that the switch took place.
        EXPECT_EQ(game.TextOf("BottomBar/Main/Text_Name"), LanguageCsv::data.at("LOBBY_HOME").german);
    });
    // If the first launch failed, checks on the second would mean nothing, so the test stops here.
    ASSERT_TRUE(firstRun.Succeeded());

    Game game(installation);
    game.WaitFor("go_Start");
    EXPECT_EQ(LanguageCsv::currentLanguage, SystemLanguage::German);
    EXPECT_FALSE(OptionManager::optionData.isBGM);
    EXPECT_TRUE(OptionManager::optionData.isEFX);
}

TEST(Account, TheLinksOpenInTheBrowser) {
    // The lambda below captures nothing, so the list has to be static for it to be reachable. The
    // links are then compared in the order they were opened.
    static std::vector<std::string> opened;
    Game game;
    Device::overrides.openUrl = [](const std::string& url) { opened.push_back(url); };
    game.EnterLobbyAs({});
    game.Tap("TopBar/Menu");
    game.Tap("PopupLobbyMenu/News");
    OpenOptions(game);
    EXPECT_FALSE(game.Shown("go_CheatButton"));
    game.Tap("PopupOption/Service");
    game.Tap("PopupOption/Inquiry");
    EXPECT_THAT(opened, testing::ElementsAre(HasSubstr("/news"), HasSubstr("/termskr"),
                                             HasSubstr("/faq/email.do?languageSeq=")));
    game.Tap("PopupOption/Credits");
    Shoot(game, "credits");
    // Exactly one popup is left, so opening the credits must also have closed the options.
    EXPECT_THAT(Game::OpenPopups(), testing::ElementsAre("PopupCredit"));
}

TEST(Account, TheDebugSwitchHoldsThroughTheBootThatItStarts) {
    Game game;
    game.EnterLobbyAs({});
    // Set before the options open, since the cheat button appears there only with this flag; the
    // links test checks that it is absent otherwise.
    BuildSetting::isUseDebugButton = true;
    OpenOptions(game);
    Shoot(game, "options-debug");
    game.Tap("PopupOption/go_CheatButton");
    game.WaitForScene(SceneType::Login);
    game.TapStart();
    // Read after the title has been started again, so a boot that reset the switch would fail
    // here.
    EXPECT_TRUE(BuildSetting::isUseDebugMode);

    // The screens show their developer aids from then on.
    game.SettleLobby();
    game.Tap("MainUI/Ranking");
    EXPECT_TRUE(game.WaitFor("LogHeroUse"));
    game.Run(0.5f);
    game.PressKey(Key::Back);
    // The ranking has to be gone before the bottom bar underneath is tapped.
    game.WaitUntilGone("PopupStageRanking");
    game.Tap("BottomBar/Squad");
    const int leader = PlayerManager::GetSelectCharacter().front()->characterId;
    game.Tap(game.WaitFor("SquadUI")->As<SquadUI>()->GetChracterContent(leader)->GetNode());
    EXPECT_TRUE(game.WaitFor("PopupCharacterInfo/tx_StatType"));
}

TEST(Account, LoggingOutKeepsTheAccountAndDeletingItDoesNot) {
    Game game;
    game.SignUp("Wren7");
    // The tutorial is marked as cleared both in the server's account and in the client's copy, so
    // the two agree when the start is tapped.
    game.Accounts().Edit(PlayerManager::playerData.srl,
                         [](server::Account& account) { account.tutorialCleared = true; });
    PlayerManager::playerData.isTutorialClear = true;
    game.TapStart();
    game.SettleLobby();
    OpenOptions(game);
    game.Tap("PopupOption/Logout");
    // Kept from the harmless logout question, to show later that red is special to deleting the
    // account.
    const std::string usualYes = game.SpriteOf("PopupYesNo/Yes");
    game.Tap("PopupYesNo/Yes");
    // The logo belongs to the launch: the title follows the scene change at once, and the sign-in its two seconds.
    game.WaitForScene(SceneType::Login);
    EXPECT_FALSE(game.Shown("cg_CI"));
    game.WaitFor("PopupLogin", 2.5f);
    EXPECT_EQ(Preferences::GetString("channelId"), "");

    game.Tap("PopupLogin/Google");
    game.TapStart();
    game.SettleLobby();
    // Signing in again must lead back to the same account, which the name proves.
    EXPECT_THAT(game.TextOf("TopBar/tx_Name"), HasSubstr("Wren7"));
    OpenOptions(game);
    game.Tap("PopupOption/Withdrawal");
    Shoot(game, "delete-account");
    // What cannot be undone is not dressed as the safe way on.
    EXPECT_EQ(game.SpriteOf("PopupYesNo/Yes"), "UI_Atlas/btn_red");
    EXPECT_NE(usualYes, "UI_Atlas/btn_red");
    game.Tap("PopupYesNo/Yes");

    game.SignUp("Anew");
    // The flag was set to true by hand earlier in this run, so false shows that nothing of the
    // deleted account clings to the new one.
    EXPECT_FALSE(PlayerManager::playerData.isTutorialClear);
}

}  // namespace
}  // namespace vorak
