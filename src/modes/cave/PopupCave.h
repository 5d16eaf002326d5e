// The cave in the lobby: its squad, its reward box and the way in; and its rules.
#pragma once

#include <string>

#include "modes/shared/RulePopup.h"
#include "tables/arena/CaveCsv.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/CellList.h"

namespace vorak {

class CharacterContent;
class RewardContent_Arrow;

class PopupCave : public PopupOf<PopupCave> {
public:
    // The arena page shows these two as well.
    static std::string GetTryCountText();
    static std::string GetCompleteText();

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
    void ClaimReward();
    void EnterBattle();

    CaveCsv::Data data;
    // Of the cave shown. The lobby's clock moves the store's on as soon as it has passed.
    int endTs_ = 0;
    CellList<CharacterContent> li_Character;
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

class PopupCaveRule : public RulePopup<PopupCaveRule> {
protected:
    std::string GetLockText() const override;
};

}  // namespace vorak
