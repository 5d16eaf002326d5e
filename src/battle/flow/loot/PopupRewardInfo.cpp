/*
 * Fills the popup with one card for each box StageRewardManager holds, reading the list afresh on
 * every Show.
 */
#include "battle/flow/loot/PopupRewardInfo.h"

#include "battle/flow/loot/StageRewardManager.h"

namespace vorak {

VORAK_COMPONENT(PopupRewardInfo);

void PopupRewardInfo::Show() {
    Popup::Show();
    li_Content.Show(StageRewardManager::Instance().li_RewardBox,
                    [](StageRewardContent& card, const RewardBox& box) { card.SetData(box, false); });
}

}  // namespace vorak
