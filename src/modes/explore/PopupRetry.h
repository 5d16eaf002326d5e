// The offer to play a lost wave again, for rubies or an advertisement. Declining it leads to the lost result.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class PlaySceneManager;
class Text;

class PopupRetry : public PopupOf<PopupRetry> {
public:
    void Show(PlaySceneManager* scene);
    void Hide() override;

    void OnClick_Ruby();
    void OnClick_Ad();

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Del_Retry();

    Node* go_AdButton = nullptr;
    Text* tx_RubyCost = nullptr;
    Text* tx_HaveRuby = nullptr;
    PlaySceneManager* playScene = nullptr;
};

}  // namespace vorak
