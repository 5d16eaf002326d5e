// The player's level, name and records, and the way to a new name.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class Text;
class UISlider;

class PopupUserInfo : public PopupOf<PopupUserInfo> {
public:
    void Show() override;

protected:
    void Awake() override;

private:
    void OnClick_ChagneName();
    static void Del_ChangeName();

    Text* tx_Level = nullptr;
    UISlider* sl_Exp = nullptr;
    Text* tx_Name = nullptr;
    Text* tx_ChangeNameCost = nullptr;
    Text* tx_SurvivalWin = nullptr;
    Text* tx_SurvivalWinRate = nullptr;
    Text* tx_SurvivalTopTrophy = nullptr;
    Text* tx_TowerBestScore = nullptr;
    Text* tx_FindCharacter = nullptr;
};

}  // namespace vorak
