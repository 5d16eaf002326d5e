/*
 * Plays two timed effects that callers await in turn: one shrinks and fades a picture into place,
 * the other flashes behind an icon.
 */
#include "battle/flow/loot/Entrance.h"

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "ui/effects/EffectManager.h"

namespace vorak {

Routine Entrance::Land(Image* picture) {
    constexpr float kSeconds = 0.6f;
    picture->SetAlpha(0);
    picture->GetNode()->SetScale(5);
    // Both tweens start together and run during the wait below.
    Tweens::Fade(picture, 1, kSeconds).SetEase(Ease::OutCubic);
    Tweens::Scale(picture->GetNode(), 1, kSeconds).SetEase(Ease::OutCubic);
    co_await WaitSeconds(kSeconds);
}

Routine Entrance::Shine(Node* icon) {
    if (Node* burst = EffectManager::Instance().ShowEffect("Effect_SkillBack", icon->WorldPosition(), icon))
        burst->SetAsFirstSibling();
    // Waits even without a burst, keeping the caller's pace.
    co_await WaitSeconds(0.7f);
}

}  // namespace vorak
