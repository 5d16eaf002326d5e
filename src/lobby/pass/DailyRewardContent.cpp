/*
 * Draws one daily chest and requests its reward when tapped. SetData copies the chest, so a
 * changed state shows only after another call, and the tap handler decides by that same copy. A
 * chest that cannot be claimed may show how many daily missions are done out of those needed.
 */
#include "lobby/pass/DailyRewardContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/Strings.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "tables/GlobalCsv.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {

VORAK_COMPONENT(DailyRewardContent);

void DailyRewardContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    tx_Count = Bind<Text>("tx_Count");
    go_Block = Bind("go_Block");
    tx_Need = Bind<Text>("go_Block/tx_Need");
    go_Get = Bind("go_Get");
    OnClick("Chest", &DailyRewardContent::OnClick_Content);
}

void DailyRewardContent::SetData(const DailyRewardData& chest) {
    data = chest;
    RewardDisplay::SetRewardIcon(data.gachaId, sp_Icon, tx_Count);
    go_Block->SetActive(!data.hasReward);
    go_Get->SetActive(data.hasReward);

    // Tables may leave the chests' conditions out, and then no chest tells of one.
    const std::string conditions = "DAILY_REWARD_CONDITION";
    const std::vector<int> needs =
        GlobalCsv::Exist(conditions) ? GlobalCsv::GetIntList(conditions) : std::vector<int>{};
    // Slot numbers arrive as text and count from 1. Text that does not parse becomes 0, which the
    // range check below turns into a need of 0.
    const int slot = Strings::ParseInt(data.slotNum).value_or(0);
    // With needs of 2, 4 and 6, slot 2 reads index 1 and needs 4. Three missions done then show
    // the hint, and four hide it.
    const int need = slot >= 1 && slot <= std::ssize(needs) ? needs.at(slot - 1) : 0;
    const auto done = static_cast<int>(std::ranges::count_if(MissionManager::li_Mission, [](const MissionPtr& mission) {
        return mission->GetDateType() == MissionData::kDaily && mission->IsReached();
    }));
    // A chest already opened today needs nothing more.
    tx_Need->SetActive(!data.hasReward && done < need);
    tx_Need->SetText(LanguageCsv::GetString("DAILY_REWARD_NEED", done, need));
}

void DailyRewardContent::OnClick_Content() {
    PlayTouchSound();
    // The block is hidden whenever a reward can be claimed, but it still supplies the position for
    // the request.
    if (data.hasReward) NetDailyRewardGet::Request(data.slotNum, go_Block, go_Block->WorldPosition());
}

}  // namespace vorak
