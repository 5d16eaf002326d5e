// The hall in the lobby: the season's monster, the reward track of the total damage and the board; and its rules.
#pragma once

#include "modes/hall/HallProgressContent.h"
#include "modes/shared/RulePopup.h"
#include "modes/shared/season/SeasonPopup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class HallRankContent;
class HallRankController;
class Image;
class ScrollView;
struct NetHallStart;

class PopupHall : public SeasonPopup<PopupHall, SeasonMode::Type::Hall, NetHallStart> {
public:
    void Init() override;
    void Refresh() override;

protected:
    void Awake() override;

private:
    void RefreshMyReward();
    // Once the track is laid out: puts the marker on the total damage and scrolls there.
    Routine DelayRefresh();

    Image* sp_Monster = nullptr;
    Text* tx_StageInfo = nullptr;
    ScrollView* sc_Rect = nullptr;
    CellList<HallProgressContent> li_Content;
    Node* tr_CurrentScore = nullptr;
    Text* tx_CurrentScore = nullptr;
    HallRankController* ctr_Ranking = nullptr;
    HallRankContent* myRanking = nullptr;
};

class PopupHallRule : public RulePopup<PopupHallRule> {
protected:
    std::string GetLockText() const override;
};

}  // namespace vorak
