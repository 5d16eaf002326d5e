// The exploration ranking of a difficulty: the whole board with the player's own row, or the best five of one stage.
#pragma once

#include "modes/shared/ranking/RankViews.h"
#include "player/DungeonManager.h"
#include "ui/popups/Popup.h"

namespace vorak {

// Declares the ranking popup together with the row and list types it draws with. The row type
// serves both the cells of the list and the player's own place. The popup remembers form,
// difficulty and stage, and from these three it derives the key of the board to draw.
class Tabs;

class StageRankContent : public ReuseScroller::BaseCell<StageRankData> {
public:
    void UpdateContent(const StageRankData& item) override;

protected:
    void Awake() override;

private:
    Text* tx_Stage = nullptr;
    Text* tx_StageTime = nullptr;
};

// Gives the template a named, concrete class that can be registered and bound as a component.
class StageRankController : public RankController<StageRankData> {};

class PopupStageRanking : public PopupOf<PopupStageRanking> {
public:
    enum class Type { TotalRanking, StageTop5_Ranking };

    void Show(int diff);
    void Show(int stage, int diff);
    void OnClick_Difficulty(int diff);

protected:
    void Awake() override;

private:
    using Popup::Show;

    void Open(Type form, int diff);
    void ChangeDifficulty(int diff);
    void RefreshTotalRank();
    void RefreshTop5Rank();

    Type type = Type::TotalRanking;
    int selectDiff = Difficulty::Normal;
    // Read only in the top five form; the total ranking leaves the last value in place.
    int selectStage = 0;
    Tabs* li_Tab = nullptr;
    Text* tx_Title = nullptr;
    StageRankController* ctr_Ranking = nullptr;
    Node* go_MyRank = nullptr;
    StageRankContent* myRanking = nullptr;
};

}  // namespace vorak
