#include "ui/popups/PopupSuspend.h"

#include "engine/core/Time.h"
#include "engine/templates/Templates.h"
#include "ui/SoundManager.h"

namespace vorak {
namespace {

void PauseSound(bool pause) {
    SoundManager::Instance().PauseEFX(pause);
    SoundManager::Instance().PauseBGM(pause);
}

}  // namespace

VORAK_COMPONENT(PopupSuspend);

void PopupSuspend::Show() {
    // Opened again while it is open, it must not take its own freeze for the game's pace.
    if (!IsActive()) beforeTimeScale = Time::scale;
    Popup::Show();
    PauseSound(true);
    Time::scale = 0;
}

void PopupSuspend::Hide() {
    Popup::Hide();
    PauseSound(false);
    Time::scale = beforeTimeScale;
}

}  // namespace vorak
