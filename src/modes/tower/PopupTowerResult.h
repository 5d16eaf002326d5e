// The end of a climb: the five parts of its score and its gold. Confirming it sends the score and leaves the battle.
#pragma once

#include <vector>

#include "ui/popups/Popup.h"

namespace vorak {

class ResultReveal;
class ScoreContent;
class Text;
class TowerSceneManager;

class PopupTowerResult : public PopupOf<PopupTowerResult> {
public:
    enum class PopupType { Win, Lose };

    void Show(PopupType type, TowerSceneManager* run);
    // It stays up until the scene changes, so that a refused score can be sent again.
    void Hide() override;

    void OnClick_NoneDamageInfo();
    void OnClick_TurnBonusInfo();

protected:
    void Awake() override;

private:
    using Popup::Show;

    void SetScores();
    void SetEarnings();
    void LogEnd(bool won) const;
    std::vector<Node*> ClosingRows() const;
    Routine StartShow();

    Ref<TowerSceneManager> tower;
    int totalPoint = 0;
    ResultReveal* reveal_ = nullptr;
    // Floors, bosses, unhurt floors, damage, quick floors.
    std::vector<ScoreContent*> li_Score;
    Node* tr_FloorGold = nullptr;
    Node* tr_EventGold = nullptr;
    Node* tr_EventRuby = nullptr;
    Node* tr_SeasonBestScore = nullptr;
    Node* tr_TotalPoint = nullptr;
    Text* tx_FloorGold = nullptr;
    Text* tx_EventGold = nullptr;
    Text* tx_EventRuby = nullptr;
    Text* tx_SeasonBestScore = nullptr;
    Text* tx_TotalPoint = nullptr;
};

}  // namespace vorak
