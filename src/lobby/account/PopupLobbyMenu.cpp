/*
 * Opens the mailbox, the options or the news page from a small menu. Each choice closes the menu
 * first, so it does not stay open behind what follows.
 */
#include "lobby/account/PopupLobbyMenu.h"

#include "engine/templates/Templates.h"
#include "lobby/account/PopupOption.h"
#include "lobby/mail/PopupPostBox.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "player/PostManager.h"
#include "ui/TutorialSteps.h"
#include "ui/widgets/Behaviours.h"

namespace vorak {

VORAK_COMPONENT(PopupLobbyMenu);

void PopupLobbyMenu::Awake() {
    tr_Postbox = Bind("Post");
    postCount_ = Bind<CountBadge>("PostCount");
    OnClick("Post", &PopupLobbyMenu::OnClick_Post);
    OnClick("Option", &PopupLobbyMenu::OnClick_Option);
    OnClick("News", &PopupLobbyMenu::OnClick_News);
}

void PopupLobbyMenu::Show() {
    Popup::Show();
    // The count is taken anew at each opening; mail that comes while the menu is open does not
    // change it here.
    postCount_->SetCount(static_cast<int>(PostManager::GetActivePost().size()));
}

void PopupLobbyMenu::OnClick_Post() {
    // Reports the tap to the tutorial, which may be waiting for it, before the mailbox opens.
    TutorialSteps::Next(TutorialStep::TouchPostbox);
    OnClick_Hide();
    PopupPostBox::Instance().Show();
}

void PopupLobbyMenu::OnClick_Option() {
    OnClick_Hide();
    PopupOption::Instance().Show();
}

void PopupLobbyMenu::OnClick_News() {
    OnClick_Hide();
    Device::OpenURL(Settings::GetString("links.news"));
}

}  // namespace vorak
