// Matches between two game processes, and against the computer.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/units/PlayerUnit.h"
#include "modes/pvp/battle/PvPSceneManager.h"
#include "platform/Files.h"
#include "player/DungeonManager.h"
#include "player/PlayerManager.h"
#include "support/app/Duelist.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using Mode = Duelist::Mode;

class Versus : public testing::Test {
protected:
    // Bob plays in a process of his own.
    ChildRun AsBob(Mode mode, const std::function<void(Duelist&)>& play) {
        return ChildRun([&] {
            const TempDataFolder device;
            Duelist game(world, "Bob");
            game.Seek(mode);
            play(game);
        });
    }

    // Both play to the end and must have seen the same battle. Bob only skips, so Ann wins.
    void PlayOut(Mode mode, const std::string& name) {
        ChildRun rival = AsBob(mode, [this, name](Duelist& game) {
            game.frameSeconds = 1.f / 25;
            game.bot.isPassive = true;
            game.PlayToResult();
            game.Screenshot(name + "_lost");
            EXPECT_FALSE(game.IsShownAsWinner());
            Files::Write(notes / "history", fmt::to_string(fmt::join(game.history, "\n")));
            game.CloseResult();
        });
        Duelist game(world, "Ann");
        game.Seek(mode);
        game.AwaitShown("PopupPvPInfo/FirstAttack");
        game.Run(0.5f);
        EXPECT_EQ(game.TextOf("PopupPvPInfo/Enemy/tx_Name"), "Bob");
        game.Screenshot(name + "_card");
        game.PlayToResult();
        game.Screenshot(name + "_won");
        EXPECT_TRUE(game.IsShownAsWinner());
        EXPECT_GT(game.bot.cardsPlayed, 0);
        game.CloseResult();

        ASSERT_TRUE(rival.Succeeded());
        EXPECT_EQ(Files::Read(notes / "history"), fmt::to_string(fmt::join(game.history, "\n")));
    }

    static bool IsChoosing() { return Duelist::Manager() && Duelist::Manager()->skillSelectUI->AcceptsCards(); }

    static void GiveUp(Duelist& game) {
        game.Tap("Pause");
        game.Tap("PopupPause/GiveUp");
        game.Tap("PopupYesNo/Yes");
        game.PlayToResult();
    }

    server::Account Stored(int srl) { return world.accounts.Read(srl); }

    Installation world;
    TempFolder notes;
    const int ann = Duelist::Register(world, "Ann", 10, 2);
    const int bob = Duelist::Register(world, "Bob");
};

TEST_F(Versus, TwoPlayersFightOutASurvivalMatch) {
    PlayOut(Mode::Survival, "survival");
    EXPECT_GT(Stored(ann).survival.trophies, Duelist::kTrophies);
    EXPECT_LT(Stored(bob).survival.trophies, Duelist::kTrophies);
    EXPECT_EQ(PlayerManager::playerSurvivalData.trophy, Stored(ann).survival.trophies);
    EXPECT_EQ(Stored(bob).goods.at(Goods::Ticket), Duelist::kTickets - 1);
}

TEST_F(Versus, TwoPlayersFightOutABattlefieldMatch) {
    PlayOut(Mode::Battlefield, "battlefield");
    EXPECT_EQ(Stored(ann).day.battlefieldStreak, 1);
    EXPECT_GT(Stored(ann).day.battlefieldPoints, Stored(bob).day.battlefieldPoints);
    EXPECT_EQ(Stored(bob).survival.trophies, Duelist::kTrophies);
    EXPECT_EQ(Stored(bob).goods.at(Goods::Ticket), Duelist::kTickets);
}

TEST_F(Versus, WhoeverGivesUpLoses) {
    ChildRun rival = AsBob(Mode::Survival, [](Duelist& game) {
        game.Await(IsChoosing);
        GiveUp(game);
        EXPECT_FALSE(game.IsShownAsWinner());
    });
    Duelist game(world, "Ann");
    game.Seek(Mode::Survival);
    game.PlayToResult();
    EXPECT_TRUE(game.IsShownAsWinner());
    EXPECT_TRUE(rival.Succeeded());
    EXPECT_EQ(Stored(bob).survival.losses, 1);
}

TEST_F(Versus, AKilledClientLoses) {
    ChildRun rival = AsBob(Mode::Survival, [](Duelist& game) { game.PlayToResult(); });
    Duelist game(world, "Ann");
    game.Seek(Mode::Survival);
    game.PlayUntil([] { return IsChoosing() && Duelist::Manager()->GetTurn() == 2; });
    rival.Kill();
    game.PlayToResult();
    EXPECT_TRUE(game.IsShownAsWinner());
    EXPECT_TRUE(Duelist::Manager()->GetEnemyPlayerUnit()->IsAlive());
    EXPECT_EQ(Stored(bob).survival.losses, 1);
}

TEST_F(Versus, TheTimerEndsAnIdleTurn) {
    ChildRun rival = AsBob(Mode::Survival, [](Duelist& game) { game.PlayToResult(); });
    Duelist game(world, "Ann");
    game.Seek(Mode::Survival);
    game.PlayUntil(IsChoosing);
    const int seconds = GlobalCsv::GetInt("PLAYTIME_ONE_TURN");
    game.Run(static_cast<float>(seconds - 3));
    EXPECT_TRUE(IsChoosing());
    EXPECT_THAT(game.TextOf("sl_Timer"), testing::AnyOf("2", "3", "4"));
    game.Run(3.5f);
    EXPECT_FALSE(IsChoosing());
    EXPECT_EQ(game.TextOf("sl_Timer"), "0");

    // The rival's client has moved on as well.
    game.Await([] { return !Duelist::Manager()->isMyTurn(); });
    game.Await(IsChoosing);
    EXPECT_EQ(Duelist::Manager()->GetTurn(), 2);
}

TEST_F(Versus, ABeginnerMeetsTheComputer) {
    const int cat = Duelist::Register(world, "Cat", 0);
    Duelist game(world, "Cat");
    OpenSurvival(game);
    game.Tap("PopupSurvival/Rules");
    game.Run(0.5f);
    game.Screenshot("pvp_rules");
    game.Tap("PopupPvPRule/Close");

    game.Seek(Mode::Survival);
    game.PlayUntil([] { return IsChoosing() && Duelist::Manager()->GetTurn() == 2; });
    EXPECT_EQ(DungeonManager::mode, GameMode::Survival_AI);
    game.Run(0.5f);
    game.Screenshot("pvp_own_turn");
    game.PlayUntil([] { return Duelist::Manager()->currentState == IngameState::EnemyTurn; });
    game.Run(3);
    game.Screenshot("pvp_enemy_turn");
    game.PlayToResult();
    const PlayerUnit& computer = *Duelist::Manager()->GetEnemyPlayerUnit();
    EXPECT_TRUE(!computer.li_Grave.empty() || computer.shuffleCount > 0);
    EXPECT_EQ(Stored(cat).survival.wins, game.IsShownAsWinner() ? 1 : 0);
    EXPECT_EQ(Stored(cat).survival.wins + Stored(cat).survival.losses, 1);
    game.CloseResult();
}

TEST_F(Versus, WithNobodyFoundOnlySurvivalTurnsToTheComputer) {
    world.server.serverSettings["matchWaitSeconds"] = 0;
    world.server.Restart();
    Duelist game(world, "Ann");
    game.Seek(Mode::Battlefield);
    game.AwaitShown("PopupCheck");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("MATCHING_NO_OPPONENT"));
    game.PressKey(Key::Back);

    game.Seek(Mode::Survival);
    game.PlayUntil([] { return IsChoosing() && Duelist::Manager()->GetTurn() == 2; });
    EXPECT_EQ(DungeonManager::mode, GameMode::Survival_AI);
    GiveUp(game);
    EXPECT_EQ(Stored(ann).survival.losses, 1);
}

TEST_F(Versus, ALostServerEndsTheSearchOrTheBattle) {
    Duelist::Register(world, "Cat", 0);
    Duelist game(world, "Cat");
    game.Seek(Mode::Battlefield);
    game.Run(1);
    const std::string tip = game.TextOf("tx_TipDesc");
    game.Tap("PopupPvPMatching/Tip");
    EXPECT_NE(game.TextOf("tx_TipDesc"), tip);
    game.Screenshot("pvp_matching");
    world.server.Restart();
    game.AwaitShown("PopupCheck");
    EXPECT_FALSE(game.Shown("PopupPvPMatching"));
    game.PressKey(Key::Back);

    game.Seek(Mode::Survival);
    game.PlayUntil(IsChoosing);
    world.server.Restart();
    game.AwaitShown("PopupCheck");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("NETWORK_DISCONNECT"));
    game.PressKey(Key::Back);
    game.WaitForScene(SceneType::Login);
}

}  // namespace
}  // namespace vorak
