// The menu below the top bar's right corner: mailbox, options and news.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class CountBadge;

class PopupLobbyMenu : public PopupOf<PopupLobbyMenu> {
public:
    void Show() override;

    Node* tr_Postbox = nullptr;

protected:
    void Awake() override;

private:
    void OnClick_Post();
    void OnClick_Option();
    void OnClick_News();

    CountBadge* postCount_ = nullptr;
};

}  // namespace vorak
