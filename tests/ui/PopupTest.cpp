/*
 * Plays popups, the back key, scene changes, fatal errors and tutorial steps against a test UI.
 * The popups are reached through their singletons and kept in one ordered list by the manager, and
 * the tests compare that list with what is really visible. Much of the state here is static, such
 * as the time scale, the current scene and the tutorial flag, so a test sets what it needs before
 * it acts. A scene change runs over many frames, and SceneLoadManager::isLoadScene turning true
 * marks its end.
 */
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/ui/TestUi.h"
#include "ui/SceneLoadManager.h"
#include "ui/TutorialSteps.h"
#include "ui/popups/PopupCheck.h"
#include "ui/popups/PopupError.h"
#include "ui/popups/PopupLoading.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The dimming is a child of the popup it belongs to, so its parent's name tells which one has it.
// The result is empty when nothing is dimmed.
std::string DimmedBelow(const TestUi& ui) {
    const Node* dimming = ui.Shown("BlackBG");
    return dimming ? dimming->Parent()->Name() : "";
}

// Leaves the question on top of the box, an order that the tests' expected lists rely on.
void OpenBoxAndQuestion() {
    PopupCheck::Instance().Show("box", false);
    PopupYesNo::Instance().Show({.desc = "question"});
}

void ChangeScene(SceneType type) {
    Templates::Define("Scene/Lobby", "<Node/>");
    Templates::Define("Scene/Play", "<Node/>");
    SceneLoadManager::Instance().LoadScene(type);
}

TEST(Popups, TheDimmingFollowsTheTopPopupThatAsksForIt) {
    TestUi ui;
    OpenBoxAndQuestion();
    // Must be set before Show. The block then lies on top without dimming, which stays with the
    // question below it.
    PopupBlock::Instance().isBlackBG = false;
    PopupBlock::Instance().Show();
    EXPECT_EQ(DimmedBelow(ui), "PopupYesNo");

    PopupCheck::Instance().Show("again", false);
    // Showing an open popup again lifts it to the top and doesn't list it twice: the box was at
    // the bottom before.
    EXPECT_THAT(ui.OpenPopups(), ElementsAre("PopupYesNo", "PopupBlock", "PopupCheck"));
    ui.Tap("PopupCheck/Close");
    EXPECT_THAT(ui.TakeSounds(), ElementsAre("snd_touch"));
    EXPECT_EQ(DimmedBelow(ui), "PopupYesNo");

    PopupYesNo::Instance().Hide();
    // The second Hide finds the question already closed and must change nothing; the block has to
    // stay open.
    PopupYesNo::Instance().Hide();
    EXPECT_EQ(DimmedBelow(ui), "");
    EXPECT_THAT(ui.OpenPopups(), ElementsAre("PopupBlock"));
}

TEST(Popups, AShowOnlyPopupGivesBackOnlyThoseThatAreStillOpen) {
    TestUi ui;
    Popup& cover = PopupBlock::Instance();
    cover.isShowOnly = true;
    OpenBoxAndQuestion();
    PopupLoading::Instance().Show();
    cover.Show();
    // Covering twice must not make the cover forget which popups it hid the first time.
    cover.Show();
    // A covered popup is invisible but still counts as open.
    EXPECT_FALSE(ui.Shown("PopupCheck"));
    EXPECT_TRUE(PopupManager::Instance().CheckShowPopup("PopupCheck"));

    // Closed while it is covered, so it must not reappear when the cover goes.
    PopupLoading::Instance().Hide();
    cover.Hide();
    EXPECT_THAT(ui.OpenPopups(), ElementsAre("PopupCheck", "PopupYesNo"));
    EXPECT_TRUE(ui.Shown("PopupCheck"));

    cover.Show();
    // The box and the question are hidden by the cover at this moment, and AllHide has to close
    // them as well.
    PopupManager::Instance().AllHide();
    EXPECT_THAT(ui.OpenPopups(), IsEmpty());
}

TEST(Popups, OneThatOpensOverAPausedGameStillScalesIn) {
    TestUi ui;
    // Game time stands still, so the opening can't depend on it: the box must still reach a size
    // at which Close can be tapped.
    Time::scale = 0;
    PopupCheck::Instance().Show("box", false);
    ui.Tap("PopupCheck/Close");
    EXPECT_THAT(ui.OpenPopups(), IsEmpty());
}

TEST(BackKey, ReachesTheTopPopupThenTheExitQuestionOrThePause) {
    TestUi ui;
    int pauses = 0;
    const auto connection = PopupManager::pauseRequested.Connect([&] { ++pauses; });
    PopupCheck::Instance().Show("box", false);
    PopupLoading::Instance().Show();
    // The loading popup on top swallows the key: it doesn't close, and the key doesn't reach the
    // box below.
    ui.PressKey(Key::Back);
    EXPECT_THAT(ui.OpenPopups(), ElementsAre("PopupCheck", "PopupLoading"));
    PopupLoading::Instance().Hide();

    // Neither a playing tutorial nor the loading scene lets the key through, so the box is still
    // open after both presses. The flag is cleared in between so that the second press tests the
    // scene alone.
    TutorialSteps::isTutorialPlaying = true;
    ui.PressKey(Key::Back);
    TutorialSteps::isTutorialPlaying = false;
    SceneLoadManager::SetCurrentScene(SceneType::Loading);
    ui.PressKey(Key::Back);
    EXPECT_THAT(ui.OpenPopups(), ElementsAre("PopupCheck"));

    SceneLoadManager::SetCurrentScene(SceneType::Play_Tower);
    // One press does one thing: this one closes the box, and the next, with no popup left, asks
    // for the pause.
    ui.PressKey(Key::Back);
    EXPECT_EQ(pauses, 0);
    ui.PressKey(Key::Back);
    EXPECT_EQ(pauses, 1);

    SceneLoadManager::SetCurrentScene(SceneType::Lobby);
    // In the lobby the key merely opens the exit question. The game quits on Yes.
    ui.PressKey(Key::Back);
    EXPECT_FALSE(Engine::IsQuitting());
    ui.Tap("PopupYesNo/Yes");
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST(SceneChange, DropsPopupsAndHoldsTheGateUntilTheCoverHasFaded) {
    TestUi ui;
    bool wasClosed = false;
    bool isLoaded = false;
    const auto connection = SceneLoadManager::sceneLoaded.Connect([&] { isLoaded = true; });
    PopupCheck::Instance().Show("box", false, [&] { wasClosed = true; });
    // These references turn false once their popup is destroyed, so they show which of the two
    // outlives the change.
    const Ref<Popup> box = &PopupCheck::Instance();
    const Ref<Popup> spinner = &PopupLoading::Instance();
    // The change has to go through with the game time stopped, as when the player leaves from a
    // pause.
    Time::scale = 0;

    ChangeScene(SceneType::Play);
    // While the change is under way the current scene is Loading, not yet the one asked for.
    EXPECT_EQ(SceneLoadManager::currentScene, SceneType::Loading);
    EXPECT_EQ(ui.TextOf("sl_Progress"), "0%");
    ASSERT_TRUE(ui.RunUntil([&] { return isLoaded; }, 1.5f));
    EXPECT_EQ(Scene::Name(), "Play");
    // The box is gone, but its close callback wasn't called: being dropped with the scene isn't
    // the same as being closed.
    EXPECT_FALSE(box || wasClosed);
    EXPECT_TRUE(spinner);

    // The scene is loaded, but the gate stays shut while the cover fades. It opens between 0.9 and
    // 1.1 s after the load.
    ui.Run(0.9f);
    EXPECT_FALSE(SceneLoadManager::isLoadScene);
    ui.Run(0.2f);
    EXPECT_TRUE(SceneLoadManager::isLoadScene);
    EXPECT_THAT(ui.OpenPopups(), IsEmpty());
}

TEST(SceneChange, ALaterChangeTakesOverAndAPopupOpenedMeanwhileLives) {
    TestUi ui;
    PopupCheck::Instance().Show("old", false);
    ChangeScene(SceneType::Play);
    ui.Run(1.2f);
    // The same popup is opened on both sides of the LoadScene call. What was open before it goes
    // with the old scene, what opens after it must live on.
    PopupCheck::Instance().Show("doomed", false);
    SceneLoadManager::Instance().LoadScene(SceneType::Lobby);
    PopupCheck::Instance().Show("new", false);

    ASSERT_TRUE(ui.RunUntil([] { return SceneLoadManager::isLoadScene; }));
    EXPECT_EQ(Scene::Name(), "Lobby");
    EXPECT_EQ(ui.TextOf("PopupCheck/lb_desc"), "new");
}

TEST(SceneChange, TheCoversPicturesGoOnceItHasLifted) {
    TestUi ui;
    // A texture is loaded when something draws it, so the frames have to be drawn for IsLoaded to
    // tell anything.
    ui.DrawEveryFrame();
    const Texture& cover = *Sprites::Require("page_bg")->texture;
    const Texture& scene = *Sprites::Require("BG/Title")->texture;
    Templates::Define("Scene/Play", R"(<Image sprite="BG/Title" anchor="fill" fit="cover"/>)");
    SceneLoadManager::Instance().LoadScene(SceneType::Play);
    ui.Run(0.5f);
    EXPECT_TRUE(cover.IsLoaded());
    EXPECT_FALSE(scene.IsLoaded()) << "hidden under the cover";

    ASSERT_TRUE(ui.RunUntil([] { return SceneLoadManager::isLoadScene; }));
    // The cover's texture may go a frame after the gate has opened, hence one more step.
    ui.Step();
    EXPECT_FALSE(cover.IsLoaded());
}

TEST(SceneChange, NoOtherPopupCanCutItShort) {
    TestUi ui;
    ChangeScene(SceneType::Play);
    // A show-only popup hides the others and AllHide closes them; either would leave the gate shut
    // for good if it worked on the transition.
    PopupBlock::Instance().isShowOnly = true;
    PopupBlock::Instance().Show();
    PopupManager::Instance().AllHide();
    EXPECT_TRUE(ui.RunUntil([] { return SceneLoadManager::isLoadScene; }));
}

TEST(FatalError, TheFirstErrorStaysOnTopOfEverythingUntilThePlayerQuits) {
    TestUi ui;
    // A warning must not open the error popup, even after the step in which an error would.
    Log::Warning("harmless");
    ui.Step();
    EXPECT_THAT(ui.OpenPopups(), IsEmpty());

    Log::Error("first <color=#f00>");
    SubUtil::LogError("second");
    ui.Step();
    // Three attempts to get rid of the popup follow: hiding everything, changing the scene and
    // opening another popup over it.
    PopupManager::Instance().AllHide();
    ChangeScene(SceneType::Lobby);
    ASSERT_TRUE(ui.RunUntil([] { return SceneLoadManager::isLoadScene; }));
    PopupLoading::Instance().Show();

    // The message may contain text that looks like a tag, and this must come through unchanged.
    EXPECT_THAT(ui.TextOf("PopupError/lb_desc"), HasSubstr("first <color=#f00>"));
    EXPECT_THAT(ui.TextOf("PopupError/lb_desc"), testing::Not(HasSubstr("second")));
    EXPECT_FALSE(Engine::IsQuitting());
    ui.Tap("PopupError/Close");
    EXPECT_TRUE(Engine::IsQuitting());
    // Both errors were raised on purpose, so they are taken out of the records before the test
    // ends.
    ui.TakeErrors();
    ui.fatalReports.Take();
}

TEST(TutorialSteps, OnlyTheCurrentStepOfAPlayingTutorialAdvancesAndOnlyOnce) {
    TutorialSteps::step = TutorialStep::Wait_StartTransition;
    // The step matches, but no tutorial is playing.
    EXPECT_FALSE(TutorialSteps::Next(TutorialStep::Wait_StartTransition));
    TutorialSteps::isTutorialPlaying = true;
    EXPECT_FALSE(TutorialSteps::Next(TutorialStep::Start));
    // With several steps given, the current one has to be among them. The tutorial moves on to
    // Wait_Transition and stops there, although that step is in the list too.
    EXPECT_TRUE(TutorialSteps::Next({TutorialStep::Wait_StartTransition, TutorialStep::Wait_Transition}));
    EXPECT_EQ(TutorialSteps::step, TutorialStep::Wait_Transition);
}

}  // namespace
}  // namespace vorak
