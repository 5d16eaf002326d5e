/*
 * Runs one star box of a region, from its threshold to the claim request. SetData fixes which box
 * it is, Refresh caches the star count and reward step, and a click goes through GetReward to an
 * info popup whose callback is Claim. Both click steps judge by the cached values, so Refresh must
 * follow SetData and any change in stars or claims.
 */
#include "modes/explore/map/RegionRewardContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "player/DungeonManager.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/rewards/RewardContent_Arrow.h"

namespace vorak {

VORAK_COMPONENT(RegionRewardContent);

void RegionRewardContent::Awake() {
    tx_NeedStar = Bind<Text>("NeedStar/Label");
    go_RewardContent = Bind<RewardContent_Arrow>("Box");
}

void RegionRewardContent::SetData(int region, int index, int boxId) {
    regionType = region;
    rewardIndex = index;
    gachaId = boxId;
    // Thresholds are evenly spaced: with a gap of 10, index 0 needs 10 stars and index 2 needs 30.
    needStar = GlobalCsv::GetInt("REGION_REWARD_GAP") * (index + 1);
    go_RewardContent->SetData(gachaId, [this] { GetReward(); }, "reward_btn_pointer");
    tx_NeedStar->SetText(std::to_string(needStar));
}

void RegionRewardContent::Refresh() {
    starCnt = DungeonManager::GetRegionStarCount(regionType);
    currentStep = DungeonManager::GetRegionRewardStep(regionType);
    go_RewardContent->SetState(needStar, starCnt, rewardIndex, currentStep);
}

void RegionRewardContent::GetReward() {
    // Boxes below the current step are already claimed, so a click on them does nothing.
    if (starCnt >= needStar && rewardIndex < currentStep) return;
    PopupProductInfo::Instance().Show(gachaId, [this] { Claim(); });
}

void RegionRewardContent::Claim() const {
    // Only the box at the current step can be claimed. With a gap of 10, 30 stars and step 1, the
    // box at index 2 has its stars but is refused until index 1 is taken.
    if (starCnt >= needStar && rewardIndex == currentStep) {
        Node* box = go_RewardContent->GetNode();
        return NetRegionRewardGet::Request(regionType, box, box->WorldPosition());
    }
    MoveTextManager::Instance().ShowUpText_Notice(
        LanguageCsv::GetString(starCnt < needStar ? "REGION_REWARD_ERROR_NEED_POINT" : "ERROR_REMAIN_REWARD"));
}

}  // namespace vorak
