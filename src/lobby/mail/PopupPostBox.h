// The mailbox: the posts that have not expired, each with the button that takes its reward.
#pragma once

#include "lobby/mail/PostBoxContent.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class PopupPostBox : public PopupOf<PopupPostBox> {
public:
    void Show() override;
    void Hide() override;

    // The tutorial points at these.
    CellList<PostBoxContent> li_Content;
    Node* tr_Close = nullptr;

protected:
    void Awake() override;

private:
    void Refresh();
    void RefreshTimer();

    Node* postNone = nullptr;
};

}  // namespace vorak
