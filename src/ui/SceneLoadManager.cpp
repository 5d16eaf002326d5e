/*
 * Changes scenes in two halves. LoadScene silences and clears the old scene and notes the target;
 * LoadAsyncScene then loads that target, fills the progress bar and announces the new scene once
 * it is in place.
 */
#include "ui/SceneLoadManager.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "foundation/Format.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSceneTransition.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// Indexed by the value of SceneType, so both must keep the same order; at() throws beyond the last
// name.
constexpr std::array kSceneNames = {"Login", "Lobby", "Play", "Play_Survival", "Play_Tower", "Play_Cave", "Play_Hall"};

}  // namespace

Wait SceneLoadManager::WaitForGate() {
    return WaitUntil([] { return isLoadScene; });
}

void SceneLoadManager::LoadScene(SceneType type) {
    currentScene = SceneType::Loading;
    SoundManager::Instance().StopBGM();
    SoundManager::Instance().StopEFX();
    changeBegan.Emit();
    Time::scale = 1;
    Tweens::KillAll();
    PopupManager::Instance().DestroyAll();
    // LoadAsyncScene reads its target from here, so it is set before the transition screen is
    // shown.
    tansitionScene = type;
    PopupSceneTransition::Instance().Show();
}

Routine SceneLoadManager::LoadAsyncScene(UISlider* progress) {
    co_await NextFrame();
    const auto load = Scene::LoadAsync(kSceneNames.at(static_cast<std::size_t>(tansitionScene)));
    load->allowActivation = false;

    // The smoothed value is never shown. It only keeps the cover up for a moment, so that it does not flash.
    float timer = 0;
    float smoothed = 0;
    for (co_await NextFrame(); !load->isDone; co_await NextFrame()) {
        timer += Time::RealDelta();
        const bool isReady = load->progress >= SceneLoad::kReady;
        smoothed = std::lerp(smoothed, isReady ? 1 : load->progress, std::min(timer, 1.f));
        if (!isReady && smoothed >= load->progress) timer = 0;
        // Lerp returns its end exactly once the capped timer reaches 1, so this equality comes
        // true within about a second of real time after the load is ready.
        if (isReady && smoothed == 1) load->allowActivation = true;
        progress->SetFillAmount(load->progress, 1);
        progress->SetText(Format("{0}%", static_cast<int>(load->progress * 100)));
    }

    SpriteManager::Instance();
    PopupManager::Instance().SetCamera();
    sceneLoaded.Emit();
}

}  // namespace vorak
