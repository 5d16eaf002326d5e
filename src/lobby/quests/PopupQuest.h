// The current chapter: its main quest above the quests that it counts.
#pragma once

#include <vector>

#include "lobby/quests/QuestContent.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class Button;

class PopupQuest : public PopupOf<PopupQuest> {
public:
    void Show() override;

protected:
    void Awake() override;

private:
    void Refresh();
    void RefreshMainQuest(const QuestData& quest);
    void RefreshMainButton(QuestState state);
    void OnClick_GetReward();

    // Replaced on each Refresh and null when there is no main quest, so test it before use. A tap
    // on the claim button takes its state and id from here.
    QuestPtr mainQuestData;
    Node* go_Main = nullptr;
    Node* go_None = nullptr;
    Text* tx_MainTitle = nullptr;
    Text* tx_MainDesc = nullptr;
    // RefreshMainButton also recolors its filled part, so the bar tells the claim state as well as
    // the progress.
    UISlider* sl_Progress = nullptr;
    Node* go_Effect = nullptr;
    Text* tx_Get = nullptr;
    Image* sp_Get = nullptr;
    Button* btn_MainButton = nullptr;
    std::vector<Text*> li_MainRewardText;
    Node* go_Block = nullptr;
    CellList<QuestContent> li_Content;
};

}  // namespace vorak
