/*
 * Opens the popup with a sound, pulses one image for a fixed time and closes again, all within one
 * routine.
 */
#include "battle/flow/PopupBossWarning.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "ui/SoundManager.h"

namespace vorak {

VORAK_COMPONENT(PopupBossWarning);

Routine PopupBossWarning::ShowWarning() {
    constexpr float kSeconds = 2;
    constexpr int kFlashes = 3;
    Show();
    SoundManager::Instance().PlayEFX("snd_warning");
    auto* flash = Bind<Image>("Flash");
    flash->SetAlpha(0);
    // Six yoyo loops of 2 / 6 s each make three full flashes, which end faded out just as the wait
    // does.
    Tweens::Fade(flash, 1, kSeconds / (2 * kFlashes)).SetLoops(2 * kFlashes, LoopType::Yoyo);
    co_await WaitSeconds(kSeconds);
    Hide();
}

}  // namespace vorak
