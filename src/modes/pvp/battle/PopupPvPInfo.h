// The versus card at a battle's start: both players, the monster's conditions, and who attacks first. It closes itself.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class Text;
class VersusPlate;

class PopupPvPInfo : public PopupOf<PopupPvPInfo> {
public:
    // `del` runs when it has closed.
    void Show(Del_Void del);

protected:
    void Awake() override;

private:
    using Popup::Show;

    Routine MarkFirstAttack(Del_Void del);

    VersusPlate* myPlate_ = nullptr;
    VersusPlate* enemyPlate_ = nullptr;
    Node* go_MyFirstAttack = nullptr;
    Node* go_EnemyFirstAttack = nullptr;
    Text* tx_Condition = nullptr;
};

}  // namespace vorak
