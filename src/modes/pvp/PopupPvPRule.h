// Explains the survival mode and how often its monster changes.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class Text;

class PopupPvPRule : public PopupOf<PopupPvPRule> {
public:
    void Show() override;

protected:
    void Awake() override;

private:
    Text* tx_TimeDesc = nullptr;
};

}  // namespace vorak
