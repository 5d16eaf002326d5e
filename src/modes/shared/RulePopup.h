// The base of a mode's rules, which are the static content of an "Arena/RuleWindow". A tap on a locked mode shows them
// with a line that says what unlocks it.
#pragma once

#include <string>

#include "engine/widgets/Text.h"
#include "ui/popups/Popup.h"

namespace vorak {

template <class Self>
class RulePopup : public PopupOf<Self> {
public:
    void Show(bool isError) {
        Popup::Show();
        tx_Error->GetNode()->Parent()->SetActive(isError);
        tx_Error->SetText(GetLockText());
    }

protected:
    void Awake() override { tx_Error = this->template Bind<Text>("tx_Error"); }
    virtual std::string GetLockText() const = 0;

private:
    using Popup::Show;

    Text* tx_Error = nullptr;
};

}  // namespace vorak
