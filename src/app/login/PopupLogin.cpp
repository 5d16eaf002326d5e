/*
 * Offers the sign-in channels, each checked for a network first, and hands the chosen one to
 * FirebaseManager. It doesn't close itself on success: LoginSceneManager hides it when the sign-in
 * signal arrives.
 */
#include "app/login/PopupLogin.h"

#include "engine/templates/Templates.h"
#include "platform/Preferences.h"
#include "services/FirebaseManager.h"
#include "services/Warnings.h"
#include "ui/popups/PopupYesNo.h"

namespace vorak {

VORAK_COMPONENT(PopupLogin);

void PopupLogin::Awake() {
    go_Guest = Bind("go_Guest");
    OnClick("go_Guest", OnClick_Guest);
    OnClick("Google", OnClick_Google);
    OnClick("go_IOS", OnClick_Apple);
}

void PopupLogin::Show() {
    Popup::Show();
    // Back must not close the popup, because CheckLogin would take that as a finished choice and
    // send its request.
    isBackButtonClose = false;
    go_Guest->SetActive(false);
}

void PopupLogin::OnClick_Guest() {
    if (!CheckNetwork()) return;
    if (const std::string guestId = Preferences::GetString("guestId"); !guestId.empty()) {
        return FirebaseManager::LoginProcess(ChannelType::Guest, guestId);
    }
    // The answers read in reverse: yes carries the label for choosing a social login and no action
    // here, while no goes on to the anonymous login.
    PopupYesNo::Instance().Show({
        .isBackButtonClose = false,
        .isShowWarning = true,
        .isShowTitle = true,
        .title = LanguageCsv::GetString("ALARM"),
        .desc = LanguageCsv::GetString("ACCOUNT_GUEST_WARNING_DESC"),
        .yes = LanguageCsv::GetString("SOCIAL_LOGIN_SELECT"),
        .no = LanguageCsv::GetString("CONTINUE"),
        .del_No = FirebaseManager::AnonyLogin,
    });
}

void PopupLogin::OnClick_Google() {
    if (CheckNetwork()) FirebaseManager::GoogleLoginProcessing();
}

void PopupLogin::OnClick_Apple() {
    if (CheckNetwork()) FirebaseManager::AppleLoginProcessing();
}

}  // namespace vorak
