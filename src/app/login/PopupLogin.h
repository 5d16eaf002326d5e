// The choice of sign-in channel. It stays until one of them has yielded an account.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class PopupLogin : public PopupOf<PopupLogin> {
public:
    void Show() override;

    static void OnClick_Guest();
    static void OnClick_Google();
    static void OnClick_Apple();

protected:
    void Awake() override;

private:
    Node* go_Guest = nullptr;
};

}  // namespace vorak
