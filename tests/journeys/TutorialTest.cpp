// A new player's first five minutes, led by the overlay alone.
#include <numeric>
#include <regex>

#include "app/tutorial/TutorialManager.h"
#include "app/tutorial/TutorialUI.h"
#include "battle/flow/IngameManager.h"
#include "battle/units/PlayerUnit.h"
#include "engine/core/Screen.h"
#include "engine/figure/SkeletonView.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "lobby/LobbySceneManager.h"
#include "net/NetworkManager.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/mobile/ServiceLog.h"
#include "player/PlayerManager.h"
#include "support/app/Game.h"
#include "support/battle/BattleBot.h"
#include "tables/text/LanguageCsv.h"
#include "ui/Layers.h"

namespace vorak {
namespace {

using enum TutorialStep;

// A player who knows nothing but what the overlay shows.
class Pupil {
public:
    explicit Pupil(Game& game) : game_(game) {}

    // Stops at the goal's prompt without obeying it, so the caller finds the goal still waiting to
    // be done. Steps are compared by their order in the enum. It also returns when the tutorial is
    // over, so a caller that needs the exact step must check it.
    void FollowUntil(TutorialStep goal) {
        while (AwaitPrompt() && TutorialSteps::step < goal) Obey();
    }
    void Finish() {
        // SendEnd asks nothing of the player, so the last wait inside ends only when the tutorial
        // itself does.
        FollowUntil(SendEnd);
        EXPECT_FALSE(TutorialSteps::isTutorialPlaying);
        EXPECT_TRUE(PlayerManager::playerData.isTutorialClear);
        EXPECT_TRUE(PlayerManager::CheckSelectCharacter(TutorialUI::kNewCharacter));
    }

    // Until something is asked of the player. False when the tutorial is over.
    bool AwaitPrompt() {
        // The battle and the reward box are played without the overlay's main part, so these two
        // steps count as a prompt by themselves. Without them the wait would run out there.
        const auto isAsked = [this] {
            return !TutorialSteps::isTutorialPlaying || game_.Shown("TutorialUI/Main") ||
                   TutorialSteps::IsAt(UserPlay) || TutorialSteps::IsAt(RewardGet);
        };
        // Thrown and not merely reported, because the loops built on this would otherwise go on
        // with a tutorial that is stuck.
        if (!game_.RunUntil(isAsked)) throw std::runtime_error("nothing follows " + StepName());
        game_.Step(2);
        return TutorialSteps::isTutorialPlaying;
    }

    void Obey() {
        // Copied, since the step moves on while the order is carried out and the end of the method
        // compares the two.
        const TutorialStep step = TutorialSteps::step;
        if (step == UserPlay) {
            BattleBot(game_).PlayToEnd();
            game_.WaitFor("PopupStageResult");
            game_.Run(4);
            game_.Tap("PopupStageResult/Close");
        } else if (step == RewardGet) {
            OpenTheBox();
        } else if (game_.Shown("TutorialUI/Next")) {
            // The order of the cases matters from here on: a Next button comes before the arrow of
            // the text box, and the pointer is considered only when neither is shown.
            game_.Tap("TutorialUI/Next");
        } else if (game_.Shown("TextBox/Arrow")) {
            // The origin is the middle of the screen; with the arrow showing, a tap anywhere leads
            // on.
            game_.TapAt({});
        } else if (!IsPointing()) {
            // Without a pointer the lit control is the only hint, so its centre is tapped.
            game_.TapAt(Lit()->CanvasRect().Center());
        } else if (Pinger()->CurrentClip() == "drag") {
            game_.DragAt(Fingertip(), {0, 260});
        } else {
            game_.TapAt(Fingertip());
        }
        // The step must change within two seconds. An open PopupCheck is accepted instead, because
        // the tests that cut the network or spoil the session expect exactly that and close it
        // themselves.
        if (!game_.RunUntil([step] { return TutorialSteps::step != step; }, 2) && !game_.Shown("PopupCheck"))
            throw std::runtime_error("doing as told does not end " + StepName());
    }

    static std::string StepName() { return std::string(TutorialSteps::NameOf(TutorialSteps::step)); }
    static Node* Lit() { return TutorialManager::Instance().ui->tr_HighlightObject; }
    static SkeletonView* Pinger() { return TutorialManager::Instance().GetNode()->Require<SkeletonView>("Pinger"); }
    // The pointer stays in the tree when it is not wanted, so its alpha tells whether the player
    // can see it.
    static bool IsPointing() { return Pinger()->GetColor().a > 0; }
    static Vec2 Fingertip() { return Pinger()->GetNode()->ToCanvas().origin; }

private:
    void OpenTheBox() {
        game_.WaitFor("PopupRewardBox");
        // The number of taps needed is not fixed, so it goes on until the result is shown, for at
        // most 60 taps or 30 seconds. If it never comes, the wait after the loop fails.
        for (int taps = 0; taps < 60 && !game_.Shown("PopupRewardBoxResult"); ++taps) {
            game_.TapAt({});
            game_.Run(0.5f);
        }
        game_.WaitFor("PopupRewardBoxResult/btn_BG");
        game_.TapAt({0, -560});
    }

    Game& game_;
};

// Serves new and returning players alike: after the start button the tutorial must stand at its
// very first step.
void AwaitWelcome(Game& game) {
    game.TapStart();
    game.WaitFor("TutorialUI/TextBox");
    EXPECT_EQ(TutorialSteps::step, Start);
}

void Begin(Game& game) {
    game.SignUp("Wren7");
    AwaitWelcome(game);
}

// The overlay's own buttons, and the control that it asks for.
bool IsOffered(const Game& game, Vec2 point) {
    const Node* hit = Input::HitTest(point);
    // The lit control and everything inside it is offered, even though it belongs to the screen
    // below and not to the overlay.
    if (const Node* lit = Pupil::Lit(); lit && (hit == lit || hit->IsDescendantOf(lit))) return true;
    // Whatever else is hit must be part of the overlay. Anything from the screen below would
    // answer a touch that nobody asked for, and its path is reported.
    EXPECT_TRUE(hit->IsDescendantOf(TutorialManager::Instance().GetNode())) << hit->Path() << " can be touched";
    // TouchArea covers the rest of the screen. It swallows taps, except while the arrow is shown,
    // when a tap on it goes on. The overlay's other nodes, such as its buttons, count as offered.
    return hit->Name() != "TouchArea" || game.Shown("TextBox/Arrow");
}

void TryEverythingElse(Game& game) {
    const TutorialStep step = TutorialSteps::step;
    const auto popups = Game::OpenPopups();
    // Eight rows from -0.47 to 0.468 of the screen's height, with five points in each, make 40
    // places. Offered points are left out, as a tap there would rightly move the tutorial on.
    for (float y = -0.47f; y < 0.5f; y += 0.134f) {
        for (const float x : {-0.42f, -0.2f, 0.f, 0.2f, 0.42f}) {
            if (const Vec2 point = Screen::Size() * Vec2{x, y}; !IsOffered(game, point)) game.TapAt(point);
        }
    }
    game.PressKey(Key::Back);
    // A swipe that begins on the lit control must not move the page or the list that it lies in.
    if (Pupil::IsPointing() && step != ConditionInfomation) {
        const Vec2 before = Pupil::Fingertip();
        for (const Vec2 swipe : {Vec2{-400, 0}, Vec2{0, -400}}) game.DragAt(before, swipe);
        game.Run(0.5f);
        // The pointer follows its control, so a page or list that had scrolled under the 400-unit
        // swipe would have carried it far beyond 30.
        EXPECT_LT((Pupil::Fingertip() - before).Length(), 30);
    }
    EXPECT_EQ(TutorialSteps::step, step);
    EXPECT_EQ(Game::OpenPopups(), popups);
}

void ExpectTargetsInSight(const Game& game) {
    const Node* box = game.Shown("TutorialUI/TextBox");
    if (!box) return;
    // Cutting the box to the screen must change nothing, which means that no edge of it lies
    // outside.
    EXPECT_EQ(box->CanvasRect().Intersection(Screen::Bounds()), box->CanvasRect());
    EXPECT_FALSE(Pupil::IsPointing() && box->CanvasRect().Contains(Pupil::Fingertip()));
    // Either of the two may be missing, and there is then nothing that the box could cover.
    for (const Node* target : {Pupil::Lit(), game.Shown("TutorialUI/Hole")})
        EXPECT_TRUE(!target || target->CanvasRect().Intersection(box->CanvasRect()).IsEmpty());
}

// While the overlay stands aside, the player may reach for the controls of the screen below: those that no popup
// covers stay clear of the skip button.
void ExpectSkipLeavesControlsFree(const Game& game) {
    const Node* skip = game.Shown("TutorialUI/SkipTutorial");
    if (!skip) return;
    for (const char* control : {"TopBar/Info", "TopBar/Menu", "PopupWorldMap/Close", "Pause"}) {
        Node* node = game.Shown(control);
        // A hit at the centre must find the control or a part of it. If a popup lies over the
        // control the popup is hit instead, and the control is passed over.
        const Node* hit = node ? Input::HitTest(node->CanvasRect().Center(), Layers::kTutorial) : nullptr;
        if (hit && (hit == node || hit->IsDescendantOf(node)))
            EXPECT_TRUE(node->CanvasRect().Intersection(skip->CanvasRect()).IsEmpty()) << control;
    }
}

// Reads the step numbers from the log in the order in which they were sent and keeps repetitions,
// so a step reported twice or out of turn shows up in the comparison.
std::vector<int> ReportedSteps() {
    const std::string sent = Files::Read(ServiceLog::File()).value();
    const std::regex event(R"(TutorialStep_(\d+))");
    std::vector<int> steps;
    for (std::sregex_iterator found(sent.begin(), sent.end(), event), end; found != end; ++found)
        steps.push_back(std::stoi((*found)[1]));
    return steps;
}

TEST(Tutorial, OnlyWhatTheOverlayPointsAtAnswersAndThatLeadsToTheEnd) {
    Game game;
    Begin(game);
    for (Pupil pupil(game); pupil.AwaitPrompt(); pupil.Obey()) {
        // `continue` still runs the loop's last part, so steps without the overlay are obeyed but
        // not examined.
        if (!game.Shown("TutorialUI")) continue;
        SCOPED_TRACE(Pupil::StepName());
        game.Run(0.45f);
        game.Screenshot(fmt::format("tutorial-{:02}", static_cast<int>(TutorialSteps::step)));
        ExpectTargetsInSight(game);
        ExpectSkipLeavesControlsFree(game);
        if (TutorialSteps::IsAt(ChangeTarget)) {
            ASSERT_TRUE(game.Shown("TutorialUI/TextBox")) << "the player is told what the pointer wants";
            EXPECT_EQ(game.Shown("TutorialUI/TextBox")->Require<Text>("tx_TextBox")->GetText(),
                      LanguageCsv::GetString("TUTORIAL_DESC_27"));
        }
        // Comes before the pupil obeys, so every wrong touch is made while the prompt still
        // stands. It must leave the step unchanged, or the pupil would answer a different one.
        TryEverythingElse(game);
    }

    EXPECT_TRUE(PlayerManager::playerData.isTutorialClear);
    EXPECT_EQ(PlayerManager::playerData.latestStageId_Normal, 2);
    EXPECT_EQ(PlayerManager::GetSelectCharacter().at(1)->tableData.id, TutorialUI::kNewCharacter);
    // The steps count from 0, so SendEnd itself needs one more place: if it were 5, the expected
    // reports would be 0 to 5, each of them once.
    std::vector<int> everyStep(static_cast<std::size_t>(SendEnd) + 1);
    std::iota(everyStep.begin(), everyStep.end(), 0);
    EXPECT_EQ(ReportedSteps(), everyStep);

    game.Run(1);
    game.Screenshot("tutorial-quest");
    EXPECT_EQ(LobbySceneManager::Instance().CurrentPage(), LobbySceneManager::kMain);
    game.Tap("go_QuestFocus/tr_Quest");
    game.SettleLobby();
    game.Tap("MainUI/Explore");
    game.WaitFor("PopupWorldMap");
}

// The parameter is the step whose prompt the player sees but does not answer before leaving.
class TutorialLeftAt : public testing::TestWithParam<TutorialStep> {};

TEST_P(TutorialLeftAt, ByQuittingBeginsAgainAndCanBeFinished) {
    Installation installation;
    // The first run has a process of its own, so nothing held in memory outlives it. The second
    // game finds only what the shared installation has kept.
    ChildRun firstRun([&] {
        Game game(installation);
        Begin(game);
        Pupil(game).FollowUntil(GetParam());
    });
    ASSERT_TRUE(firstRun.Succeeded());

    Game game(installation);
    // The player has already signed up, so only the start button is pressed, and the tutorial must
    // be back at its beginning.
    AwaitWelcome(game);
    Pupil(game).Finish();
}

TEST_P(TutorialLeftAt, BySkippingLeavesAGameThatCanBePlayed) {
    Game game;
    Begin(game);
    Pupil(game).FollowUntil(GetParam());
    game.Tap("TutorialUI/SkipTutorial");
    game.WaitUntilGone("TutorialUI");
    EXPECT_TRUE(PlayerManager::playerData.isTutorialClear);

    // Skipping in the middle of a battle leaves that battle standing. It has to be played out
    // before the lobby can be reached.
    if (game.Shown("SkillSelectUI")) {
        EXPECT_FALSE(game.Shown("MonsterDesc/Skill"));
        BattleBot(game).PlayToEnd();
        game.WaitFor("PopupStageResult");
        game.Run(4);
        game.Tap("PopupStageResult/Close");
        game.WaitForScene(SceneType::Lobby);
    }
    game.SettleLobby();
    game.Tap("BottomBar/Main");
    game.Tap("MainUI/Explore");
    game.WaitFor("PopupWorldMap");
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialLeftAt,
                         testing::Values(Click_Explore, ConditionInfomation_End, ClosePostBox, TouchChange),
                         [](const auto& info) { return std::string(TutorialSteps::NameOf(info.param)); });

TEST(Tutorial, ALostFirstBattleLeadsOnThroughTheRestOfTheTutorial) {
    Game game;
    Begin(game);
    Pupil pupil(game);
    pupil.FollowUntil(UserPlay);
    // Needed because FollowUntil also returns when it has gone past the goal or the tutorial has
    // ended.
    ASSERT_TRUE(TutorialSteps::IsAt(UserPlay));

    BattleBot bot(game);
    bot.AwaitCardPhase();
    // With one point left and a bot that plays no cards, the first blow decides the battle. The
    // card phase is awaited beforehand so that the unit is there to be changed.
    IngameManager::Instance().playerUnit->SetHP(1);
    bot.isPassive = true;
    bot.PlayUntil([&] { return game.Shown("PopupRetry") || game.Shown("PopupStageResult"); });
    if (game.Shown("PopupRetry")) {
        game.Run(0.5f);
        game.Screenshot("tutorial-retry");
        game.Tap("PopupRetry/Close");
    }
    game.WaitFor("PopupStageResult");
    game.Run(4);
    EXPECT_EQ(game.TextOf("PopupStageResult/tx_WinLose"), LanguageCsv::GetString("LOSE"));
    game.Screenshot("tutorial-lost");
    game.Tap("PopupStageResult/Close");
    game.WaitForScene(SceneType::Lobby);

    pupil.Finish();
    // The lost battle was not made up for: the winning run ends with 2 here, this one with 1.
    EXPECT_EQ(PlayerManager::playerData.latestStageId_Normal, 1);
    game.Tap("go_QuestFocus/tr_Quest");
    game.SettleLobby();
    game.Tap("MainUI/Explore");
    game.Tap("PopupWorldMap/Stage_1");
    game.Tap("PopupStageSelect/Start");
    game.WaitForScene(SceneType::Play);
}

TEST(Tutorial, EveryRequestSurvivesALostNetwork) {
    Game game;
    Begin(game);
    Pupil pupil(game);
    for (const TutorialStep asking :
         {Click_EnterDungeon, UserPlay, TakePost, TouchUpgradeConfirm, TouchChangeConfirm, EndTutorial}) {
        pupil.FollowUntil(asking);
        SCOPED_TRACE(Pupil::StepName());
        // Cut only once the prompt is there, so that the request of this very step is the one that
        // fails.
        Device::overrides.networkReachable = false;
        pupil.Obey();
        // Longer than any step waits.
        game.Run(4);
        EXPECT_FALSE(game.Shown("TutorialUI"));
        Device::overrides.networkReachable = true;
        game.Tap("PopupCheck/Close");
        // The next round, or the finish, may begin only when no request is under way any more.
        ASSERT_TRUE(game.RunUntil([] { return !NetworkManager::Instance().IsBusy(); }));
    }
    pupil.Finish();
}

// The new beginning also shows the debug button of a debug mode switched on meanwhile.
TEST(Tutorial, AnExpiredSessionLeadsThroughTheLoginToANewBeginning) {
    Game game;
    Begin(game);
    EXPECT_FALSE(game.Shown("TutorialUI/CheatButton"));
    Pupil pupil(game);
    pupil.FollowUntil(Click_EnterDungeon);
    BuildSetting::isUseDebugMode = true;
    // Overwritten in the client alone, so the server refuses the next request, which the pupil's
    // next act sends.
    NetworkManager::Instance().sessionId = "expired";
    pupil.Obey();
    game.Tap("PopupCheck/Close");
    game.WaitForScene(SceneType::Login);
    EXPECT_FALSE(TutorialSteps::isTutorialPlaying);

    AwaitWelcome(game);
    EXPECT_TRUE(game.Shown("TutorialUI/CheatButton"));
    pupil.Finish();
}

}  // namespace
}  // namespace vorak
