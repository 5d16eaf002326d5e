// The screen that covers a scene change and drives it: close the gate, load, fade, open the gate.
//
// Attribute: alphaTime (seconds of the fade).
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class FadeGroup;
class Text;
class UISlider;

class PopupSceneTransition : public PopupOf<PopupSceneTransition> {
public:
    void Show() override;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    Routine TransitionStart();

    FadeGroup* cg_FadeObject = nullptr;
    UISlider* sl_Progress = nullptr;
    Text* tx_BuildInfo = nullptr;
    float alphaTime = 1;
};

}  // namespace vorak
