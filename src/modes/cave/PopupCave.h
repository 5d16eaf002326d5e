// The cave in the lobby: its squad, its reward box and the way in.
#pragma once

#include <vector>

#include "tables/arena/CaveCsv.h"
#include "ui/popups/Popup.h"

namespace vorak {

class RewardContent_Arrow;
class Text;

class PopupCave : public PopupOf<PopupCave> {
public:
    void Show() override;
    void Refresh();
    void RefreshTimer();

    void OnClick_Enter();
    void OnClick_AD();
    void OnClick_Reward();
    void StartCave(bool isAd);

protected:
    void Awake() override;

private:
    // When the cave's time is over: closes, says so, and asks for the next cave.
    bool CloseIfEnded();
    void ShowSquad();
    void ClaimReward();
    void EnterBattle();

    CaveCsv::Data data;
    std::vector<Node*> li_Character;
    Text* tx_Timer = nullptr;
    Node* go_Complete = nullptr;
    Text* tx_Complete = nullptr;
    RewardContent_Arrow* rewardBox = nullptr;
    Text* tx_RewardName = nullptr;
    Node* go_Button = nullptr;
    Text* tx_ButtonTryCount = nullptr;
    Node* go_Button_AD = nullptr;
    Node* go_Button_End = nullptr;
};

}  // namespace vorak
