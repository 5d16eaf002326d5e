// What a character's profile gives: its portrait and its stat bonuses.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class Image;
class Text;

class PopupProfileInfo : public PopupOf<PopupProfileInfo> {
public:
    void Show(int profileId);

protected:
    void Awake() override;

private:
    using Popup::Show;

    Image* sp_BG = nullptr;
    Image* sp_Character = nullptr;
    Node* go_GradeLine = nullptr;
    Text* tx_Title = nullptr;
    Text* tx_Hp = nullptr;
    Text* tx_Atk = nullptr;
    Text* tx_Def = nullptr;
};

}  // namespace vorak
