// Matches between two game processes, and against the computer.
#include <poll.h>

#include <thread>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/units/PlayerUnit.h"
#include "foundation/Strings.h"
#include "foundation/SubUtil.h"
#include "modes/pvp/battle/PvPSceneManager.h"
#include "modes/shared/ResultReveal.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/WallClock.h"
#include "platform/mobile/ServiceLog.h"
#include "player/DungeonManager.h"
#include "player/PlayerManager.h"
#include "support/app/Duelist.h"
#include "support/server/FrameClient.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using enum PacketHeader;
using Mode = Duelist::Mode;

// Ann plays in the test's own process and Bob in a child. They share the installation `world`,
// while results of Bob's that Ann must see go through files in `notes`.
class Versus : public testing::Test {
protected:
    // Bob plays in a process of his own.
    ChildRun AsBob(Mode mode, const std::function<void(Duelist&)>& play) {
        return ChildRun([&] {
            // Gives the child a data folder to itself, so the files of the two players do not mix
            // on what would otherwise be one device.
            const TempDataFolder device;
            Duelist game(world, "Bob");
            game.Seek(mode);
            play(game);
        });
    }

    // Both play to the end and must have seen the same battle. Bob only skips, so Ann wins.
    void PlayOut(Mode mode, const std::string& name) {
        ChildRun rival = AsBob(mode, [this, name](Duelist& game) {
            // Bob's frames last 40 milliseconds. The length of a frame must not influence the
            // course of the battle, or the histories would differ.
            game.frameSeconds = 1.f / 25;
            game.bot.isPassive = true;
            game.PlayToResult();
            game.Screenshot(name + "_lost");
            EXPECT_FALSE(game.IsShownAsWinner());
            // The processes share no memory, so the history is handed over as a file.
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
        // Four pauses between the rows, with two frames allowed for rounding.
        EXPECT_LE(game.secondsUntilClosable, 4 * ResultReveal::kPauseSeconds + 2 * game.frameSeconds)
            << "the back key waits only for the last row to begin";
        game.Screenshot(name + "_won");
        EXPECT_TRUE(game.IsShownAsWinner());
        EXPECT_GT(game.bot.cardsPlayed, 0);
        game.CloseResult();

        // Bob must have ended before his file is read. His own failed expectations also count
        // here, since they happen in the child.
        ASSERT_TRUE(rival.Succeeded());
        EXPECT_EQ(Files::Read(notes / "history"), fmt::to_string(fmt::join(game.history, "\n")));
    }

    // Outside a battle there is no manager, so it is asked for first and the answer is then false.
    // This allows the method to be used as a condition while the scene is still loading.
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
    // Members are built in the order of their declaration, so `world` must stand before the two
    // accounts that are registered in it.
    const int ann = Duelist::Register(world, "Ann", 10, 2);
    const int bob = Duelist::Register(world, "Bob");
};

TEST_F(Versus, TwoPlayersFightOutASurvivalMatch) {
    PlayOut(Mode::Survival, "survival");
    EXPECT_GT(Stored(ann).survival.trophies, Duelist::kTrophies);
    EXPECT_LT(Stored(bob).survival.trophies, Duelist::kTrophies);
    // The winner's client must have taken over the same number that the server has stored.
    EXPECT_EQ(PlayerManager::playerSurvivalData.trophy, Stored(ann).survival.trophies);
    EXPECT_EQ(Stored(bob).goods.at(Goods::Ticket), Duelist::kTickets - 1);
}

TEST_F(Versus, TwoPlayersFightOutABattlefieldMatch) {
    PlayOut(Mode::Battlefield, "battlefield");
    EXPECT_EQ(Stored(ann).day.battlefieldStreak, 1);
    EXPECT_GT(Stored(ann).day.battlefieldPoints, Stored(bob).day.battlefieldPoints);
    // The battlefield counts in points for the day. It touches neither trophies nor tickets,
    // unlike the survival match, which costs one ticket.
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
    // Asked before the stored result is read, so that Bob's process has finished its part.
    EXPECT_TRUE(rival.Succeeded());
    EXPECT_EQ(Stored(bob).survival.losses, 1);
}

TEST_F(Versus, AKilledClientLoses) {
    ChildRun rival = AsBob(Mode::Survival, [](Duelist& game) { game.PlayToResult(); });
    Duelist game(world, "Ann");
    game.Seek(Mode::Survival);
    // By the second turn both sides are surely in the battle, so the kill interrupts a match and
    // not a search.
    game.PlayUntil([] { return IsChoosing() && Duelist::Manager()->GetTurn() == 2; });
    rival.Kill();
    game.PlayToResult();
    EXPECT_TRUE(game.IsShownAsWinner());
    // Ann has won because Bob vanished, not because he was beaten: his unit still lives.
    EXPECT_TRUE(Duelist::Manager()->GetEnemyPlayerUnit()->IsAlive());
    EXPECT_EQ(Stored(bob).survival.losses, 1);
}

TEST_F(Versus, ARelayThatFallsSilentEndsTheBattle) {
    ChildRun rival = AsBob(Mode::Survival, [](Duelist& game) {
        game.PlayUntil([] { return Duelist::Manager() && Duelist::Manager()->GetTurn() == 2; });
        // Connected but silent, as behind a network that has dropped.
        std::this_thread::sleep_for(std::chrono::minutes(2));
    });
    Duelist game(world, "Ann");
    // Bob's process is already running, so the short limit applies to Ann's client alone. His
    // sleep of two minutes is far longer than the two seconds after which she must give up.
    Settings::Set("server.silenceSeconds", 2);
    game.Seek(Mode::Survival);
    game.PlayUntil([&game] { return game.Shown("PopupCheck"); });
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("NETWORK_DISCONNECT"));
    EXPECT_GE(Duelist::Manager()->GetTurn(), 2);
    game.PressKey(Key::Back);
    game.WaitForScene(SceneType::Login);
    // Ends the sleep at once; otherwise the test would have to sit through the rest of it.
    rival.Kill();
}

TEST_F(Versus, TheTimerEndsAnIdleTurn) {
    ChildRun rival = AsBob(Mode::Survival, [](Duelist& game) { game.PlayToResult(); });
    Duelist game(world, "Ann");
    game.Seek(Mode::Survival);
    game.PlayUntil(IsChoosing);
    const int seconds = GlobalCsv::GetInt("PLAYTIME_ONE_TURN");
    // For a turn of 30 seconds this runs 27, leaving about 3 on the timer, with one either way
    // allowed. The further 3.5 seconds then pass the end by half a second.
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
    // Shows that the computer has played cards. The grave alone would not do, as it may have just
    // been shuffled back into the deck.
    EXPECT_TRUE(!computer.li_Grave.empty() || computer.shuffleCount > 0);
    // Either side may win, so the stored record is compared with what the screen says. The next
    // line makes sure that the match was counted once.
    EXPECT_EQ(Stored(cat).survival.wins, game.IsShownAsWinner() ? 1 : 0);
    EXPECT_EQ(Stored(cat).survival.wins + Stored(cat).survival.losses, 1);
    game.CloseResult();
}

TEST_F(Versus, WithNobodyFoundOnlySurvivalTurnsToTheComputer) {
    // The server is restarted after the setting is changed, and before the game connects. With no
    // time to wait, a search finds nobody at once.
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

// A long run's virtual clock passes the end of the monster's rotation long before the server's clock does.
TEST_F(Versus, ASearchBeginsOnADeviceWhoseClockHasOutrunTheServers) {
    Duelist game(world, "Ann");
    // If the client went on trusting its own clock, the difference below would stay at two hours.
    // It must have taken over the server's time by the end of the search.
    WallClock::Advance(std::chrono::hours(2));
    game.Seek(Mode::Survival);
    EXPECT_LT(SubUtil::GetServerTime() - world.server.Now(), 60);
}

// A matching server that the test plays itself, so that it decides how many frames each echo takes.
class SlowMatching {
public:
    explicit SlowMatching(Duelist& game) : game_(game) {
        // Set before any search begins, so the client connects to this listener and not to the
        // real matching server.
        Settings::Set("network.matchPort", listener_.Port());
        game.frameSeconds = 0.1f;
    }

    // Seeks a match, echoes each latency probe `frames` frames late, and gives the computer flag of the request.
    int Seek(Mode mode, int frames) {
        game_.Seek(mode);
        // Its answers come when the test sends them, so the game must not wait for them.
        game_.waitsForAnswers = false;
        // Accept is called only once a connection is waiting. The game must keep stepping until
        // then, because it makes the connection from its own frames.
        StepUntil([this] { return IsReadable(listener_.Descriptor()); });
        FrameClient matching = listener_.Accept();
        // With `frames` at 4, three frames are played here and the fourth reads the echo: 4 times
        // 0.1 seconds give a latency of 400 milliseconds. `frames` must be at least 1.
        for (int probe = 0; probe < GlobalCsv::GetInt("PING_CHECK_COUNT"); ++probe) {
            EXPECT_EQ(Next(matching).type, PING_CHECK);
            // The probe left in the frame just played, and the echo is read at the start of the frame after these.
            game_.Step(frames - 1);
            matching.Send({PING_CHECK});
        }
        const Packet request = Next(matching);
        EXPECT_EQ(request.type, MATCHING_SERVER_CONNECT_SUCCESS);
        // Cancels the search, so that the same game can seek again.
        game_.PressKey(Key::Back);
        game_.waitsForAnswers = true;
        game_.Run(0.5f);
        EXPECT_FALSE(game_.Shown("PopupPvPMatching"));
        // The flag is the third field of the request. Text that is no number gives -1, which
        // matches neither expected value.
        return Strings::ParseInt(Strings::Split(request.data, ';').at(2)).value_or(-1);
    }

private:
    static bool IsReadable(int descriptor) {
        pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
        // A timeout of 0 makes this a mere look: it returns at once, so the game's frames go on.
        return poll(&ready, 1, 0) > 0;
    }

    void StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            // Bounds the wait to 10000 frames, at least one second of real time with the short
            // sleeps, so a silent game fails the test instead of hanging it.
            if (frame > 10000) throw std::runtime_error("the game sends nothing");
            game_.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    Packet Next(FrameClient& matching) {
        std::optional<Packet> packet;
        StepUntil([&] {
            // Heartbeats may come at any moment and are dropped. The loop stops at the first other
            // packet or when nothing more has arrived, and in the latter case another frame is
            // played.
            while ((packet = matching.Poll()) && packet->type == HEART_BEAT) {
            }
            return packet.has_value();
        });
        return *packet;
    }

    Duelist& game_;
    FrameListener listener_;
};

TEST_F(Versus, OnlyALatencyAboveTheLimitSendsASurvivalPlayerToTheComputer) {
    Duelist game(world, "Ann");
    SlowMatching matching(game);
    // The two delays are chosen to lie at the limit and just above it. With another limit in the
    // table the expectations below would mean nothing, so the test stops here.
    ASSERT_EQ(GlobalCsv::GetInt("PING_LIMIT"), 400);
    // Exactly 400 is still allowed and gives 0; one frame more makes 500 and gives 1.
    EXPECT_EQ(matching.Seek(Mode::Survival, 4), 0);
    EXPECT_EQ(matching.Seek(Mode::Survival, 5), 1);
    EXPECT_EQ(matching.Seek(Mode::Battlefield, 5), 0) << "the battlefield has no computer opponent";
    const std::string sent = Files::Read(ServiceLog::File()).value();
    EXPECT_THAT(sent, testing::AllOf(testing::HasSubstr("event Ping value=400\n"),
                                     testing::HasSubstr("event Ping value=500\n")));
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
    // The restart drops the connection during the search, which must close the matching popup and
    // leave the player in the lobby, free to seek again.
    world.server.Restart();
    game.AwaitShown("PopupCheck");
    EXPECT_FALSE(game.Shown("PopupPvPMatching"));
    game.PressKey(Key::Back);

    game.Seek(Mode::Survival);
    game.PlayUntil(IsChoosing);
    // Cat plays against the computer, and yet the battle cannot go on without the server: this
    // time the player is led back to the login.
    world.server.Restart();
    game.AwaitShown("PopupCheck");
    EXPECT_EQ(game.TextOf("PopupCheck/lb_desc"), LanguageCsv::GetString("NETWORK_DISCONNECT"));
    game.PressKey(Key::Back);
    game.WaitForScene(SceneType::Login);
}

}  // namespace
}  // namespace vorak
