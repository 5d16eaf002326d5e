// Thanks for a store purchase and offers the way to the mailbox, where it waits.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class PopupBuyComplete : public PopupOf<PopupBuyComplete> {
public:
    void OnClick_Confirm() { OnClick_Hide(); }
    void OnClick_Post();

protected:
    void Awake() override;
};

}  // namespace vorak
