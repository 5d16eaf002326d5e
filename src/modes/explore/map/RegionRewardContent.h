// One of the boxes that a region gives for its stars. They are claimed in order.
#pragma once

#include "engine/scene/Component.h"

namespace vorak {

class RewardContent_Arrow;
class Text;

class RegionRewardContent : public Component {
public:
    void SetData(int region, int index, int boxId);
    void Refresh();
    void GetReward();

    int needStar = 0;

protected:
    void Awake() override;

private:
    void Claim() const;

    int regionType = 0;
    int rewardIndex = 0;
    int gachaId = 0;
    int starCnt = 0;
    int currentStep = 0;
    Text* tx_NeedStar = nullptr;
    RewardContent_Arrow* go_RewardContent = nullptr;
};

}  // namespace vorak
