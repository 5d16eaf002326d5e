/*
 * Derives the id list and the gold total from the held boxes without changing them.
 */
#include "battle/flow/loot/StageRewardManager.h"

#include "battle/flow/loot/RewardBoxIcon.h"
#include "engine/templates/Templates.h"
#include "foundation/GameTypes.h"

namespace vorak {

VORAK_COMPONENT(StageRewardManager);

void StageRewardManager::Awake() {
    rewardBoxIcon = Bind<RewardBoxIcon>("RewardBoxIcon");
}

// Keeps order and duplicates: boxes 3, 3 and 7 give {3, 3, 7}.
std::vector<int> StageRewardManager::GetRewardBoxIdList() const {
    std::vector<int> ids;
    ids.reserve(li_RewardBox.size());
    for (const RewardBox& box : li_RewardBox) ids.push_back(box.id);
    return ids;
}

// Boxes with 50 and 30 gold give 80; without gold the result is 0.
int StageRewardManager::CheckGoldReward() const {
    int gold = 0;
    for (const RewardBox& box : li_RewardBox) {
        for (const RewardData& reward : box.li_Reward) {
            if (reward.id == Goods::Gold) gold += reward.value;
        }
    }
    return gold;
}

}  // namespace vorak
