// Freezes a battle and its sound after the game was sent to the background, until the player is back.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class PopupSuspend : public PopupOf<PopupSuspend> {
public:
    void Show() override;
    void Hide() override;

private:
    float beforeTimeScale = 0;
};

}  // namespace vorak
