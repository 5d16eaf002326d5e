// The end of a hall run, won or lost: its damage beside the season's best and total. Confirming it sends the damage
// and leaves the battle.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class HallSceneManager;
class ResultReveal;
class Text;

class PopupHallResult : public PopupOf<PopupHallResult> {
public:
    void Show(HallSceneManager* hallScene);
    // It stays up until the scene changes, so that a refused score can be sent again.
    void Hide() override;

protected:
    void Awake() override;

private:
    using Popup::Show;

    Routine StartShow();

    int hallDamage = 0;
    ResultReveal* reveal_ = nullptr;
    Node* tr_Score = nullptr;
    Node* tr_BestDamage = nullptr;
    Node* tr_TotalDamage = nullptr;
    Text* tx_Score = nullptr;
    Text* tx_BestDamage = nullptr;
    Text* tx_TotalDamage = nullptr;
};

}  // namespace vorak
