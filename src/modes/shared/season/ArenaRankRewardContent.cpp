/*
 * Fills one row of the rank rewards with a tier's ranks and its box. SetData_MyRank builds on
 * SetData and adds the highlight, while SetNoneRank hides the reward and leaves a dash on the
 * badge.
 */
#include "modes/shared/season/ArenaRankRewardContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "modes/shared/ranking/RankViews.h"
#include "tables/text/LanguageCsv.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {
namespace {

constexpr int kOpenEnd = -1;

// The open end is tested first, since its -1 is a marker and no rank. A tier from 4 to 10 reads
// "4" over "~10"; one from 2 to 2 reads just "2".
std::string RanksText(const ArenaRewardData& data) {
    if (data.rankMax == kOpenEnd) return LanguageCsv::GetString("OUT_OF_RANK");
    if (data.rankMin == data.rankMax) return std::to_string(data.rankMin);
    return Format("{0}\n~{1}", data.rankMin, data.rankMax);
}

}  // namespace

VORAK_COMPONENT(ArenaRankRewardContent);

void ArenaRankRewardContent::Awake() {
    badge_ = Bind<RankBadge>("Badge");
    sp_RewardIcon = Bind<Image>("sp_RewardIcon");
    tx_RewardCount = Bind<Text>("tx_RewardCount");
    tx_RewardName = Bind<Text>("tx_RewardName");
    go_Reward = Bind("go_Reward");
    go_Filled = Bind("go_Filled");
}

void ArenaRankRewardContent::SetData(const ArenaRewardData& data) {
    go_Reward->SetActive(true);
    RewardDisplay::SetRewardIcon(data.gachaId, sp_RewardIcon, tx_RewardCount, tx_RewardName);
    badge_->SetRank(data.rankMin);
    // Must follow SetRank, which picks the medal by the tier's first rank but also writes that
    // single number; this replaces it with the whole range.
    badge_->tx_Rank->SetText(RanksText(data));
}

void ArenaRankRewardContent::SetData_MyRank(const ArenaRewardData& data, int myRank) {
    SetData(data);
    go_Filled->SetActive(data.rankMin <= myRank && (data.rankMax == kOpenEnd || myRank <= data.rankMax));
}

void ArenaRankRewardContent::SetNoneRank() {
    go_Reward->SetActive(false);
    badge_->SetRank(0);
}

}  // namespace vorak
