// The end of a try at the cave, with the pass points that it earned. Closing it reports the try and leaves the battle.
#pragma once

#include "ui/popups/Popup.h"

namespace vorak {

class CaveSceneManager;
class ResultReveal;
class Text;

class PopupCaveResult : public PopupOf<PopupCaveResult> {
public:
    enum class PopupType { Win, Lose };

    void Show(PopupType newType, CaveSceneManager* cave);
    void Hide() override;

protected:
    void Awake() override;

private:
    using Popup::Show;

    Routine StartShow();

    PopupType type = PopupType::Lose;
    int resultPoint = 0;
    ResultReveal* reveal_ = nullptr;
    Node* tr_Reward = nullptr;
    Node* tr_ResultPoint = nullptr;
    Node* tr_TotalPoint = nullptr;
    Text* tx_Result = nullptr;
    Text* tx_ResultPoint = nullptr;
    Text* tx_TotalPoint = nullptr;
};

}  // namespace vorak
