// The reward boxes picked during one run. They stay closed: their ids go to the server with the end request.
#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "player/RewardManager.h"

namespace vorak {

class RewardBoxIcon;

class StageRewardManager : public Singleton<StageRewardManager> {
public:
    void AddReward(RewardBox box) { li_RewardBox.push_back(std::move(box)); }
    std::vector<int> GetRewardBoxIdList() const;
    void ClearData() { li_RewardBox.clear(); }
    // The gold in all the boxes.
    int CheckGoldReward() const;

    RewardBoxIcon* rewardBoxIcon = nullptr;
    std::vector<RewardBox> li_RewardBox;

protected:
    void Awake() override;
};

}  // namespace vorak
