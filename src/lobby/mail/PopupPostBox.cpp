/*
 * Lists the active posts and updates them once a second. Opening the mailbox and collecting a post
 * both rebuild the rows, and a rebuild ends in the same step as the timer, so the empty notice
 * follows collecting as well as expiry.
 */
#include "lobby/mail/PopupPostBox.h"

#include <algorithm>

#include "net/endpoints/ClaimEndpoints.h"
#include "ui/TutorialSteps.h"

namespace vorak {

VORAK_COMPONENT(PopupPostBox);

void PopupPostBox::Awake() {
    li_Content = {Bind("Content"), "Content/PostBoxContent"};
    tr_Close = Bind("Close");
    postNone = Bind("postNone");
    Listen(NetPostGet::succeeded, [this] { Refresh(); });
}

void PopupPostBox::Show() {
    Popup::Show();
    CancelInvoke();
    InvokeRepeating(1, 1, [this] { RefreshTimer(); });
    Refresh();
}

void PopupPostBox::Hide() {
    Popup::Hide();
    TutorialSteps::Next(TutorialStep::ClosePostBox);
}

void PopupPostBox::Refresh() {
    li_Content.Show(PostManager::GetActivePost(), [](PostBoxContent& row, const PostPtr& post) { row.SetData(post); });
    RefreshTimer();
}

void PopupPostBox::RefreshTimer() {
    for (PostBoxContent* row : li_Content) row->RefreshTime();
    // An empty list also passes none_of, so a mailbox without posts shows the notice.
    postNone->SetActive(std::ranges::none_of(li_Content, &Component::IsActive));
}

}  // namespace vorak
