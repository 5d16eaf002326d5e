/*
 * Drives the tutorial overlay, which lives across scenes, from one shared step value. Entering a
 * step signals Refresh, which redraws the overlay and, if the step gives a duration, starts a
 * timer that moves on to the next. An arrival in the lobby starts the tutorial or continues it,
 * and SendEnd, a skip or a return to login finishes it. Stop is the common end of all three and
 * leaves the node inactive until StartTutorial.
 */
#include "app/tutorial/TutorialManager.h"

#include "app/tutorial/TutorialScript.h"
#include "app/tutorial/TutorialUI.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/hud/SkillDescUI.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "foundation/BuildSetting.h"
#include "foundation/Format.h"
#include "lobby/LobbySceneManager.h"
#include "net/NetworkManager.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/Log.h"
#include "player/DungeonManager.h"
#include "ui/AnalyticsEvent.h"
#include "ui/Layers.h"
#include "ui/SceneLoadManager.h"
#include "ui/popups/PopupManager.h"

namespace vorak {
namespace {

bool IsNetworkIdle() {
    return !NetworkManager::Instance().IsBusy();
}

}  // namespace

void TutorialManager::Awake() {
    GetNode()->KeepAcrossScenes();
    canvas_main = Templates::Instantiate<Canvas>("Tutorial/TutorialManager_Canvas", GetNode());
    canvas_main->order = Layers::kTutorial;
    SetCamera();
    ui = Bind<TutorialUI>("TutorialUI");
    ui->Hide();
    ui->go_CheatButton->SetActive(BuildSetting::isUseDebugMode);

    Listen(TutorialSteps::entered, [this](TutorialStep) { Refresh(); });
    Listen(ui->skipped, [this] {
        if (TutorialSteps::IsAt(TutorialStep::ConditionInfomation_End)) IngameManager::Instance().monsterDescUI->Hide();
        EndTutorial();
    });
    Listen(SceneLoadManager::sceneLoaded, [this] {
        // The canvas outlives the scene whose camera it used, so it takes the new one after each
        // load.
        SetCamera();
        // The next login starts the account over.
        if (SceneLoadManager::Instance().tansitionScene == SceneType::Login) Stop();
    });
}

void TutorialManager::SetCamera() {
    canvas_main->SetCamera(Camera::Main());
}

void TutorialManager::ArriveInLobby() {
    if (TutorialSteps::isTutorialPlaying) {
        TutorialSteps::Next(TutorialStep::ReturnLobby);
    } else {
        StartTutorial();
    }
}

void TutorialManager::StartTutorial() {
    SetActive(true);
    // The overlay outlives the scenes, and the debug mode may have been switched since it was made.
    ui->go_CheatButton->SetActive(BuildSetting::isUseDebugMode);
    LogAnalyticsEvent("TutorialBegin");
    DungeonManager::SaveLastPlayRegionType(-1);
    TutorialSteps::step = TutorialStep::Start;
    clearTime = 0;
    // Clears a counter left from an earlier run; two running at once would count each second
    // twice.
    CancelInvoke();
    InvokeRepeating(0, 1, [this] { ++clearTime; });
    // No touch may reach the lobby in the frame before the first step.
    ui->ResetUI();
    ui->HideMain();
    StartRoutine(DrawFirstStep());
}

Routine TutorialManager::DrawFirstStep() {
    co_await NextFrame();
    TutorialSteps::isTutorialPlaying = true;
    Refresh();
}

void TutorialManager::Refresh() {
    const TutorialStep step = TutorialSteps::step;
    Log::Info(Format("<color=#d2fa42>Tutorial : {0}</color>", TutorialSteps::NameOf(step)));
    ui->ResetUI();
    // The event name carries the enum's number, so reordering the steps changes what the analytics
    // count under each name.
    LogAnalyticsEvent(Format("TutorialStep_{0}", static_cast<int>(step)));
    if (const auto wait = DrawTutorialStep(*ui, step)) NextTimer(*wait, step);
    // Has to follow NextTimer, which stops all routines and would cancel a SendEnd started before
    // it.
    if (step == TutorialStep::SendEnd) StartRoutine(SendEnd());
}

// The retry questions and the server's refusals lie under the overlay, and have to be answered.
void TutorialManager::LateUpdate() {
    const PopupManager& popups = PopupManager::Instance();
    ui->StandAside(popups.CheckShowPopup("PopupCheck") || popups.CheckShowPopup("PopupYesNo"));
}

void TutorialManager::NextTimer(float time, TutorialStep checkStep) {
    // At most one step timer runs, since a newer one stops the older.
    StopAllRoutines();
    StartRoutine(NextAfter(time, checkStep));
}

Routine TutorialManager::NextAfter(float time, TutorialStep checkStep) {
    // The same time serves as the polling interval: with 0.5 s and a network busy until 1.2 s, the
    // step changes at 1.5 s.
    co_await WaitSeconds(time);
    // The next step may point at what a late answer brings.
    while (!IsNetworkIdle()) co_await WaitSeconds(time);
    TutorialSteps::Next(checkStep);
}

Routine TutorialManager::SendEnd() {
    // A request that meets another is dropped.
    co_await WaitUntil(IsNetworkIdle);
    NetTutorialEnd::Request(WhileAlive([this] {
        EndTutorial();
        LobbySceneManager::Instance().MoveMain();
        LobbySceneManager::Instance().SetActiveQuestBlock(true);
    }));
}

// A return to login calls Stop directly, so TutorialEnd is logged for a completed or skipped run
// but not for an abandoned one.
void TutorialManager::EndTutorial() {
    LogAnalyticsEvent("TutorialEnd", {{"Time", clearTime}});
    Stop();
}

void TutorialManager::Stop() {
    CancelInvoke();
    ui->ResetUI();
    TutorialSteps::isTutorialPlaying = false;
    SetActive(false);
}

}  // namespace vorak
