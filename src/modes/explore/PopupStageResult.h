// The end of an exploration run. Closing it reports the run to the server and leads back to the lobby.
#pragma once

#include "modes/shared/MissionContent.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

// Declares the result popup, whose state is set anew by each Show and read again when it closes.
// The outcome, the scene and the total points have to last from opening to closing, because the
// end request is built from them.
class PlaySceneManager;
class ResultReveal;
class ScrollView;

class PopupStageResult : public PopupOf<PopupStageResult> {
public:
    enum class PopupType { Win, Lose };

    void Show(PopupType outcome, PlaySceneManager* scene);
    void Hide() override;

protected:
    void Awake() override;

private:
    using Popup::Show;

    bool IsWin() const { return type == PopupType::Win; }
    void LogRun() const;
    void RefreshMission();
    Routine StartShow();

    PopupType type = PopupType::Win;
    PlaySceneManager* playScene = nullptr;
    int resultPoint = 0;
    // Set in StartShow and not in Show, so the end request relies on that routine having begun.
    int totalPoint = 0;

    // Conceals the parts, shows the outcome and offers the confirm button at the end of the
    // sequence.
    ResultReveal* reveal_ = nullptr;
    Text* tx_Result = nullptr;
    Text* tx_ClearTimer = nullptr;
    Text* tx_ResultPoint = nullptr;
    Text* tx_TotalPoint = nullptr;
    ScrollView* sc_Mission = nullptr;
    CellList<MissionContent> li_MissionContent;
    Node* missionProgressNull = nullptr;
    Node* tr_Reward = nullptr;
    Node* tr_ResultPoint = nullptr;
    Node* tr_TotalPoint = nullptr;
    Node* tr_Mission = nullptr;
};

}  // namespace vorak
