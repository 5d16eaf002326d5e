// Pauses a battle: where the player is, the two sound switches and the way to give up.
#pragma once

#include <string>

#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class Text;

class PopupPause : public PopupOf<PopupPause> {
public:
    // Only an exploration stands still meanwhile.
    void Show() override;
    void Hide() override;

    void OnClick_BGM();
    void OnClick_EFX();
    void OnClick_GiveUp();

protected:
    void Awake() override;

private:
    void Refresh();
    void Toggle(bool& option);
    static void SetOnOffButton(bool isOn, Text* label, Image* button);

    Text* tx_StageInfo = nullptr;
    Image* sp_BGM = nullptr;
    Image* sp_EFX = nullptr;
    Text* tx_BGM = nullptr;
    Text* tx_EFX = nullptr;
};

}  // namespace vorak
