/*
 * Keeps the login waiting until both boxes are ticked and confirmed, then stores the agreement
 * that CheckTerms looks for on later starts.
 */
#include "app/login/PopupTerms.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Controls.h"
#include "platform/Preferences.h"
#include "services/Warnings.h"
#include "ui/SoundManager.h"

namespace vorak {

VORAK_COMPONENT(PopupTerms);

void PopupTerms::Awake() {
    go_TermsCheck = Bind<Toggle>("go_TermsCheck");
    go_PolicyCheck = Bind<Toggle>("go_PolicyCheck");
    for (Toggle* item : {go_TermsCheck, go_PolicyCheck}) Listen(item->changed, [](bool) { PlayTouchSound(); });
    OnClick("Confirm", &PopupTerms::OnClick_Confirm);
}

void PopupTerms::Show() {
    Popup::Show();
    isBackButtonClose = false;
    // Set silently so that resetting the boxes doesn't play the touch sound tied to their change
    // signal.
    go_TermsCheck->SetOnSilently(false);
    go_PolicyCheck->SetOnSilently(false);
}

void PopupTerms::OnClick_Confirm() {
    PlayTouchSound();
    if (!go_TermsCheck->IsOn()) return ShowWarning("ERROR_TERMS");
    if (!go_PolicyCheck->IsOn()) return ShowWarning("ERROR_POLICY");
    // Stored before Hide, because hiding lets the waiting login go on.
    Preferences::SetInt(kAgreedKey, 1);
    Hide();
}

}  // namespace vorak
