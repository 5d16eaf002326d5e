#include "ui/popups/PopupSceneTransition.h"

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "ui/PublicFunction.h"
#include "ui/SceneLoadManager.h"
#include "ui/widgets/Gauges.h"

namespace vorak {

VORAK_COMPONENT(PopupSceneTransition);

void PopupSceneTransition::Configure(const Attributes& attributes) {
    Popup::Configure(attributes);
    alphaTime = attributes.GetFloat("alphaTime", alphaTime);
}

void PopupSceneTransition::Awake() {
    cg_FadeObject = GetNode()->As<FadeGroup>();
    sl_Progress = Bind<UISlider>("sl_Progress");
    tx_BuildInfo = Bind<Text>("tx_BuildInfo");
}

void PopupSceneTransition::Show() {
    Popup::Show();
    tx_BuildInfo->SetText(PublicFunction::GetBuildInfo());
    // A change that is overtaken by another must not open the gate for it.
    StopAllRoutines();
    StartRoutine(TransitionStart());
}

Routine PopupSceneTransition::TransitionStart() {
    SceneLoadManager::isLoadScene = false;
    cg_FadeObject->alpha = 1;
    sl_Progress->SetFillAmount(0, 1);
    sl_Progress->SetText("0%");
    co_await SceneLoadManager::Instance().LoadAsyncScene(sl_Progress);

    GetNode()->SetAsLastSibling();
    Tweens::Fade(cg_FadeObject, 0, alphaTime).SetEase(Ease::Linear);
    co_await WaitSeconds(alphaTime);

    SceneLoadManager::isLoadScene = true;
    Hide();
    // The first frames of the new scene drew this cover too, so what it alone showed was kept; the scene's pictures
    // stay, and the cover's go once a frame without it is drawn.
    Sprites::ReleaseUnused();
}

}  // namespace vorak
