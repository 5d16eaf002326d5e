#include "lobby/pass/DailyRewardContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "ui/SoundManager.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {

VORAK_COMPONENT(DailyRewardContent);

void DailyRewardContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    tx_Count = Bind<Text>("tx_Count");
    go_Block = Bind("go_Block");
    go_Get = Bind("go_Get");
    OnClick("Chest", &DailyRewardContent::OnClick_Content);
}

void DailyRewardContent::SetData(const DailyRewardData& chest) {
    data = chest;
    RewardDisplay::SetRewardIcon(data.gachaId, sp_Icon, tx_Count);
    go_Block->SetActive(!data.hasReward);
    go_Get->SetActive(data.hasReward);
}

void DailyRewardContent::OnClick_Content() {
    PlayTouchSound();
    if (data.hasReward) NetDailyRewardGet::Request(data.slotNum, go_Block, go_Block->WorldPosition());
}

}  // namespace vorak
