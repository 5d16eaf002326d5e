/*
 * Shows a line of text that starts to fade at once; the end of the fade closes the popup and
 * reports a tutorial step.
 */
#include "battle/flow/hand/PopupSkillWarning.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "ui/TutorialSteps.h"

namespace vorak {

VORAK_COMPONENT(PopupSkillWarning);

void PopupSkillWarning::Awake() {
    cg = Bind<FadeGroup>("Plate");
    tx_Desc = Bind<Text>("tx_Desc");
}

void PopupSkillWarning::Show(const std::string& desc) {
    Popup::Show();
    tx_Desc->SetText(desc);
    // An earlier warning still fading would otherwise go on lowering the alpha and close the popup
    // under the new text.
    Tweens::Kill(cg);
    cg->alpha = 1;
    Tweens::Fade(cg, 0, 1.5f).SetEase(Ease::InQuart).OnComplete([this] {
        Hide();
        TutorialSteps::Next(TutorialStep::WaitSkill_2);
    });
}

}  // namespace vorak
