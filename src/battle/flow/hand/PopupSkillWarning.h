// A fading line that says why a card was refused.
#pragma once

#include <string>

#include "ui/popups/Popup.h"

namespace vorak {

class Text;

class PopupSkillWarning : public PopupOf<PopupSkillWarning> {
public:
    void Show(const std::string& desc);

protected:
    void Awake() override;

private:
    using Popup::Show;

    FadeGroup* cg = nullptr;
    Text* tx_Desc = nullptr;
};

}  // namespace vorak
