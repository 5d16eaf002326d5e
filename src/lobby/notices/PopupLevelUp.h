// Celebrates a rise of the player's level. Closing it announces the arena mode that opened with that level.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/popups/Popup.h"

namespace vorak {

class Button;
class Text;

class PopupLevelUp : public PopupOf<PopupLevelUp> {
public:
    void Show(int level, int levelBefore);
    void Hide() override;

    // The new level has opened the tower, the cave or the hall.
    static inline Signal<GameMode> modeOpened;

protected:
    void Awake() override;

private:
    using Popup::Show;

    Routine PopIn();

    Text* tx_Level = nullptr;
    Text* tx_BeforeHp = nullptr;
    Text* tx_AfterHp = nullptr;
    Node* tr_TopUI = nullptr;
    Node* tr_GlowEffect = nullptr;
    Node* tr_Main = nullptr;
    Button* btn_Confirm = nullptr;
    int plusValue = 0;
};

}  // namespace vorak
