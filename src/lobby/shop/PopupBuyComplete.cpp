/*
 * Confirm only closes the popup, while Post closes it first and then opens the mailbox, so the two
 * do not overlap.
 */
#include "lobby/shop/PopupBuyComplete.h"

#include "engine/templates/Templates.h"
#include "lobby/mail/PopupPostBox.h"

namespace vorak {

VORAK_COMPONENT(PopupBuyComplete);

void PopupBuyComplete::Awake() {
    OnClick("Confirm", &PopupBuyComplete::OnClick_Confirm);
    OnClick("Post", &PopupBuyComplete::OnClick_Post);
}

void PopupBuyComplete::OnClick_Post() {
    OnClick_Hide();
    PopupPostBox::Instance().Show();
}

}  // namespace vorak
