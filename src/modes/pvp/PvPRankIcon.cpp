/*
 * Looks up the rank row for a trophy count and shows it as a badge.
 */
#include "modes/pvp/PvPRankIcon.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/pvp/PvPRankCsv.h"

namespace vorak {

VORAK_COMPONENT(PvPRankIcon);

void PvPRankIcon::Awake() {
    sp_Rank = Bind<Image>("sp_Rank");
    sp_SubRank = Bind<Text>("sp_SubRank");
}

void PvPRankIcon::SetRank(int trophy) {
    // A row with rank 3 and subRank 2 loads icon_rank_3 and writes 2.
    const PvPRankCsv::Data& row = PvPRankCsv::GetCurrentRankData(trophy);
    sp_Rank->SetSprite(fmt::format("icon_rank_{}", row.rank));
    sp_SubRank->SetText(std::to_string(row.subRank));
}

}  // namespace vorak
