// The daily and weekly rune quests, under the player's five rune counts.
#pragma once

#include <vector>

#include "lobby/quests/QuestContent.h"
#include "ui/popups/Popup.h"
#include "ui/rewards/RewardDisplay.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class PopupRuneQuest : public PopupOf<PopupRuneQuest>, public RewardTarget {
public:
    // After a reset, it opens only when the server has sent the new quests.
    void Show() override;
    const Node* CounterOf(int goodsId) const override;

protected:
    void Awake() override;

private:
    void Del_Show();
    void Refresh();
    void RefreshRunes();
    void RefreshTimer();

    // From fire to dark.
    std::vector<Node*> li_RunePos;
    std::vector<Text*> li_RuneText;
    CellList<RuneQuestContent> li_Daily;
    CellList<RuneQuestContent> li_Weekly;
    Text* tx_DailyTimer = nullptr;
    Text* tx_WeeklyTimer = nullptr;
};

}  // namespace vorak
