// From the launch through the world map and a stage back to the lobby, on good days and bad ones.
#include "battle/flow/IngameManager.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/StageSkillManager.h"
#include "engine/widgets/Text.h"
#include "player/GoodsManager.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "support/app/Game.h"
#include "support/battle/BattleBot.h"
#include "tables/GlobalCsv.h"
#include "tables/Tables.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

// The stage that is open to play next, not the last one won: 1 for a new player and 2 once the
// first stage is cleared.
int NewestStage() {
    return PlayerManager::playerData.latestStageId_Normal;
}

// The tutorial is not on this road, so both sides are told that it is over.
void ArriveAsNewPlayer(Game& game) {
    game.SignUp("Wren7");
    PlayerData& player = PlayerManager::playerData;
    // Has to follow the sign-up, which provides the srl that names the account. The server's
    // account and the client's copy are separate, so a change to one does not reach the other by
    // itself.
    game.Accounts().Edit(player.srl, [](server::Account& account) { account.tutorialCleared = true; });
    player.isTutorialClear = true;
    game.TapStart();
    game.SettleLobby();
}

// Needs the main page of the lobby with nothing in front of it, and a stage that the player has
// already reached. Returns when the battle scene is there, before any card is played.
void StartStage(Game& game, int stageId) {
    game.Tap("MainUI/Explore");
    game.Tap(fmt::format("PopupWorldMap/Stage_{}", stageId));
    game.Tap("PopupStageSelect/Start");
    game.WaitForScene(SceneType::Play);
}

// The bot fights on for as long as the popup is missing. If the popup is already up, the condition
// holds from the start.
void PlayUntilShown(Game& game, BattleBot& bot, const std::string& popup) {
    bot.PlayUntil([&] { return game.Shown(popup) != nullptr; });
}

// Until the offers after a wave are shown at rest.
void AwaitOffers(Game& game, BattleBot& bot) {
    PlayUntilShown(game, bot, "PopupStageEvent");
    game.Run(0.5f);
    // The popup survives the key: callers go on to tap one of its offers.
    game.PressKey(Key::Back);
}

// From the wave map, once it has come, to the next wave.
void LeaveTheWaveMap(Game& game) {
    game.Tap("PopupTransition/Cover");
    game.WaitUntilGone("PopupTransition", 1);
}

// The key serves twice, as the text to expect and in the name of the screenshot, so "WIN" gives
// stage-result-WIN. Back does not close the popup, whose text is read four seconds later; only the
// tap on Close does.
void ConfirmResult(Game& game, const std::string& outcomeKey) {
    game.WaitFor("PopupStageResult");
    game.PressKey(Key::Back);
    game.Run(4);
    EXPECT_EQ(game.TextOf("PopupStageResult/tx_WinLose"), LanguageCsv::GetString(outcomeKey));
    game.Screenshot("stage-result-" + outcomeKey);
    game.Tap("PopupStageResult/Close");
}

TEST(MainRoad, ANewPlayerClearsTheFirstStageAndFindsItClearedAfterBothProgramsRestart) {
    // Declared outside the first run so that it outlives it. The second game shares nothing with
    // the first but this installation and its server, so the name and the stage it finds must have
    // been stored there.
    Installation installation;
    ChildRun firstRun([&] {
        Game game(installation);
        ArriveAsNewPlayer(game);
        StartStage(game, 1);

        BattleBot bot(game);
        // Measured before the offers appear, to be compared with the panel's place while they are
        // shown.
        const Rect hpInBattle = game.WaitFor("PlayerUI/hpBar")->CanvasRect();
        AwaitOffers(game, bot);
        game.Screenshot("stage-event");
        // The player panel stays where the battle has it, clear of the choice, and keeps its counters.
        EXPECT_EQ(game.Shown("PlayerUI/hpBar")->CanvasRect(), hpInBattle);
        EXPECT_TRUE(game.Shown("PopupStageEvent/Window")->CanvasRect().Intersection(hpInBattle).IsEmpty());
        EXPECT_TRUE(game.Shown("PlayerUI/tx_DeckRemain"));
        EXPECT_FALSE(game.Shown("PlayerUI/Skip"));
        game.Tap("PopupStageEvent/Offer0");
        EXPECT_EQ(StageSkillManager::Instance().li_StageSkill.size(), 1u);
        game.WaitFor("PopupTransition/Next");
        EXPECT_TRUE(game.Shown("PopupTransition/sp_SelectEventIcon"));
        game.Screenshot("wave-map");
        LeaveTheWaveMap(game);

        bot.PlayToEnd();
        ConfirmResult(game, "WIN");
        game.WaitForScene(SceneType::Lobby);
        game.WaitFor("FlyingText");
        game.Run(0.3f);
        game.Screenshot("points-flying-in");
        game.SettleLobby();
        EXPECT_EQ(NewestStage(), 2);
    });
    // What follows builds on the first run's victory and would only fail in confusing ways without
    // it.
    ASSERT_TRUE(firstRun.Succeeded());
    installation.server.Restart();

    Game game(installation);
    game.TapStart();
    game.SettleLobby();
    EXPECT_EQ(PlayerManager::playerData.name, "Wren7");
    game.Tap("MainUI/Explore");
    // StartStage does not fit this visit: a warning lies over the map and has to be closed, and
    // the map needs a few seconds before the second stage can be tapped.
    game.Tap("PopupVorakWarning/Close");
    game.Run(3.5f);
    game.Tap("PopupWorldMap/Stage_2");
    game.Tap("PopupStageSelect/Start");
    game.WaitForScene(SceneType::Play);
}

// Every wave of the third stage with an event offers a box, and the lobby pays out both: gold and a starter's cards.
TEST(MainRoad, TheBoxesTakenOnTheWayArePaidOutInTheLobby) {
    Game game;
    // Two cleared stages open the third.
    const int srl = game.EnterLobbyAs({.stagesCleared = 2});
    const int gold = GoodsManager::Get(Goods::Gold);
    // What the box of each of the stage's first two waves holds.
    const auto pieceOf = [](int index) {
        const int box = WaveSetCsv::At(RegionCsv::At(3).wave.at(index)).rewardEventValue.at(0);
        return RewardPieceCsv::At(RewardGachaCsv::At(box).gachaValue.At(0, 0));
    };
    StartStage(game, 3);
    BattleBot bot(game);
    for (int offer = 0; offer < 2; ++offer) {
        AwaitOffers(game, bot);
        game.Screenshot(fmt::format("stage-event-box-{}", offer));
        const auto& offers = game.WaitFor("PopupStageEvent/Offers/Content")->Children();
        // An offer that holds a box is told from the others by its active Reward node.
        const auto box = std::ranges::find_if(offers, [](Node* one) { return one->Require("Reward")->IsActive(); });
        // Stops the test before an end iterator is dereferenced.
        ASSERT_NE(box, offers.end());
        if (offer == 1) {
            EXPECT_THAT((*box)->Require<Text>("Reward/tx_Desc")->PlainText(),
                        testing::HasSubstr(RewardManager::GetRewardName(pieceOf(offer).type)));
        }
        game.Tap(*box);
        game.WaitFor("PopupTransition/Next");
        LeaveTheWaveMap(game);
    }
    bot.PlayToEnd();
    ConfirmResult(game, "WIN");
    game.WaitForScene(SceneType::Lobby);
    game.WaitFor("PopupRewardBox");
    game.Run(1);
    game.Screenshot("stage-pay-cards");
    game.SettleLobby();
    game.Screenshot("stage-pay-gold");
    // The balance must grow by exactly the first box's amount, so any other gold paid for the
    // stage would fail here.
    EXPECT_EQ(GoodsManager::Get(Goods::Gold), gold + pieceOf(0).min);
    // A hero's cards are counted as exp. The sum is read from the server's account, not from the
    // client's copy.
    EXPECT_EQ(game.Accounts().Read(srl).characters.at(pieceOf(1).type).exp, pieceOf(1).min);
}

TEST(MainRoad, ALostWaveIsPlayedAgainForAnAdvertisementAndForRubiesUntilTheOffersRunOut) {
    Game game;
    game.EnterLobbyAs({.stagesCleared = 2, .rubies = 100});
    StartStage(game, 3);
    BattleBot bot(game);
    PlayUntilShown(game, bot, "PopupStageEvent");

    // Read before the rerolls, so the check after the paid retry also shows that neither reroll
    // cost rubies.
    const int rubies = GoodsManager::Get(Goods::Ruby);
    game.Tap("PopupStageEvent/Reroll");
    game.WatchAdvertisement();
    // The second reroll must not bring up another advertisement.
    game.Tap("PopupStageEvent/Reroll");
    game.Run(0.5f);
    EXPECT_FALSE(game.Shown("PopupAdCard"));

    // From here on the bot lets the battle be lost. The setting stays on, so each retry ends in
    // the next defeat.
    bot.isPassive = true;
    PlayUntilShown(game, bot, "PopupRetry");
    game.Run(0.5f);
    game.Screenshot("retry");
    game.Tap("PopupRetry/Ad");
    game.WatchAdvertisement();
    bot.AwaitCardPhase();
    // The retry goes on with the wave that was lost instead of starting the stage over, and the
    // player's unit is alive again.
    EXPECT_EQ(IngameManager::Instance().wave, 1);
    EXPECT_GT(IngameManager::Instance().playerUnit->hp, 0);

    PlayUntilShown(game, bot, "PopupRetry");
    // The advertisement is offered once a battle, which leaves the rubies as the only way to go
    // on.
    EXPECT_FALSE(game.Shown("PopupRetry/Ad"));
    game.Tap("PopupRetry/Ruby");
    bot.AwaitCardPhase();
    EXPECT_EQ(GoodsManager::Get(Goods::Ruby), rubies - GlobalCsv::GetInt("DUNGEON_RETRY_RUBY_COST"));

    // Both ways are used up, so the third defeat leads straight to the result.
    PlayUntilShown(game, bot, "PopupStageResult");
    ConfirmResult(game, "LOSE");
    game.WaitForScene(SceneType::Lobby);
    // The same stage as at the start: a defeat opens nothing new.
    EXPECT_EQ(NewestStage(), 3);
}

TEST(MainRoad, ARetryThatCannotBePaidStaysOnOfferUntilItIsDeclined) {
    Game game;
    game.EnterLobbyAs({.stagesCleared = 2});
    StartStage(game, 3);
    BattleBot bot(game);
    PlayUntilShown(game, bot, "PopupStageEvent");
    bot.isPassive = true;
    PlayUntilShown(game, bot, "PopupRetry");

    game.Tap("PopupRetry/Ruby");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("LACK_RUBY"));
    // Closes only the notice. The retry popup is still beneath it, and its own Close button
    // declines the offer.
    game.PressKey(Key::Back);
    game.Tap("PopupRetry/Close");
    ConfirmResult(game, "LOSE");
    game.WaitForScene(SceneType::Lobby);
}

TEST(MainRoad, APausedBattleStandsStillAndGivingUpCostsOnlyTheStamina) {
    Game game;
    game.EnterLobbyAs({.stamina = 10});
    StartStage(game, 1);
    BattleBot(game).AwaitCardPhase();

    game.PressKey(Key::Back);
    game.WaitFor("PopupPause");
    // The battle's own clock, which must read the same after a second in the pause.
    const int clearTime = IngameManager::Instance().clearTime;
    game.Run(1);
    EXPECT_EQ(IngameManager::Instance().clearTime, clearTime);
    game.Tap("PopupPause/GiveUp");
    game.Tap("PopupYesNo/Yes");
    game.WaitForScene(SceneType::Lobby);
    game.SettleLobby();
    // The stage takes 3 of the 10 stamina at its start, and giving up brings none of it back.
    EXPECT_EQ(GoodsManager::Get(Goods::Stamina), 7);
    EXPECT_EQ(NewestStage(), 1);
    // The abandoned run must not keep the player from starting the stage again.
    StartStage(game, 1);
}

TEST(MainRoad, AVictoryIsKeptWhenTheServerWasAwayAtItsEnd) {
    Game game;
    game.EnterLobbyAs({});
    StartStage(game, 1);
    // Stopped only after the stage has begun, because the start needs the server too.
    game.Server().Stop();
    BattleBot(game).PlayToEnd();
    ConfirmResult(game, "WIN");

    game.WaitFor("PopupCheck");
    // The server has to be back before the notice is closed, since the victory can reach it only
    // from then on.
    game.Server().Start();
    game.PressKey(Key::Back);
    game.WaitForScene(SceneType::Lobby);
    EXPECT_EQ(NewestStage(), 2);
}

TEST(MainRoad, ARefusedEndRequestLeadsBackToTheLobby) {
    Game game;
    const int srl = game.EnterLobbyAs({});
    StartStage(game, 1);
    // Takes the run away on the server while the client fights on, so the end request is about a
    // run that the account no longer has. Unlike in the test before, the server does answer, and
    // its answer is no.
    game.Accounts().Edit(srl, [](server::Account& account) { account.run = {}; });
    BattleBot(game).PlayToEnd();
    ConfirmResult(game, "WIN");

    game.WaitFor("PopupCheck");
    game.PressKey(Key::Back);
    game.WaitForScene(SceneType::Lobby);
    game.SettleLobby();
    // A victory that the server has refused does not open the second stage.
    EXPECT_EQ(NewestStage(), 1);
}

}  // namespace
}  // namespace vorak
