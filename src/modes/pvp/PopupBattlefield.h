// The way into matches on equal terms, whose points buy a few reward boxes a day, and the rules of that mode.
#pragma once

#include "modes/pvp/VersusLobby.h"
#include "modes/shared/RulePopup.h"

namespace vorak {

class PopupBattlefield : public VersusLobby<PopupBattlefield> {
public:
    void Refresh();

protected:
    void Awake() override;
    void Redraw() override { Refresh(); }

private:
    void RefreshDailyBox();
    void RefreshSpecialBox();

    void OnClick_Match();
    void OnClick_Reward();
    void OnClick_SpecialReward();
    void OnClick_Reset();
    static void OnClick_MonsterInfo();
    void Del_ResetRewardCount();

    int rewardID = 0;
    // The boxes that the points pay for.
    int rewardCount = 0;
    int specialRewardID = 0;
    bool isCanSpecialReward = false;
};

class PopupBattlefieldRule : public RulePopup<PopupBattlefieldRule> {
protected:
    std::string GetLockText() const override;
};

}  // namespace vorak
