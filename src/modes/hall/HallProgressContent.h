// One tier of the hall's reward track, "Arena/HallProgress": its box, and the stretch of damage up to the next tier.
#pragma once

#include "engine/scene/Component.h"
#include "player/EventManager.h"

namespace vorak {

class RewardContent_Arrow;
class Text;
class UISlider;

class HallProgressContent : public Component {
public:
    void SetData(const ProgressRewardData& data);
    void Refresh();
    void OnClick_Reward();

    ProgressRewardData tableData;
    UISlider* sl_Current = nullptr;

protected:
    void Awake() override;

private:
    void ClaimReward();

    // The season's total damage and the next tier to claim, at the last refresh.
    int value = 0;
    int step = 0;
    Text* tx_Next = nullptr;
    RewardContent_Arrow* go_RewardContent = nullptr;
};

}  // namespace vorak
