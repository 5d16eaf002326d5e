// The terms and the privacy policy, which a Korean-language player accepts once.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class Toggle;

class PopupTerms : public PopupOf<PopupTerms> {
public:
    static constexpr const char* kAgreedKey = "TermsAgree";

    void Show() override;

protected:
    void Awake() override;

private:
    void OnClick_Confirm();

    Toggle* go_TermsCheck = nullptr;
    Toggle* go_PolicyCheck = nullptr;
};

}  // namespace vorak
