// The end of a match: winner and loser, and what a win has earned. Closing it returns to the lobby.
#pragma once

#include <vector>

#include "player/PvPRecords.h"
#include "ui/popups/Popup.h"

namespace vorak {

class ResultReveal;
class ScoreContent;
class VersusPlate;

class PopupPvPResult : public PopupOf<PopupPvPResult> {
public:
    void ShowSurvivalResult(const SurvivalResultData& result);
    void ShowBattlefieldResult(const BattlefieldResultData& result);
    void Hide() override;

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Show(bool isWin);
    Routine RevealRewards();
    Routine RevealScore();

    ResultReveal* reveal_ = nullptr;
    Node* tr_Player = nullptr;
    VersusPlate* myPlate_ = nullptr;
    VersusPlate* enemyPlate_ = nullptr;

    Node* go_Reward = nullptr;
    Node* tr_Win = nullptr;
    Node* tr_WinStreak = nullptr;
    Node* tr_Result = nullptr;

    Node* go_BattlefieldScore = nullptr;
    std::vector<ScoreContent*> li_Score;
};

}  // namespace vorak
