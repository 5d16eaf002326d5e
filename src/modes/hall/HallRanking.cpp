/*
 * Fills one row of the hall's board, leaving the player and squad to the SquadRankRow and adding
 * the score as damage text.
 */
#include "modes/hall/HallRanking.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"

namespace vorak {

VORAK_COMPONENT(HallRankContent);
VORAK_COMPONENT(HallRankController);

std::string GetDamageText(int damage) {
    return Format("<sprite name=icon_damage> {0}", damage);
}

void HallRankContent::Awake() {
    // The SquadRankRow has to be on this same node, since UpdateContent uses it unchecked.
    row_ = GetNode()->As<SquadRankRow>();
    tx_Score = Bind<Text>("tx_Score");
}

void HallRankContent::UpdateContent(const HallRankData& data) {
    row_->SetData(PopupRankingUserInfo::RankData::Of(data), data.name);
    tx_Score->SetText(GetDamageText(data.score));
}

}  // namespace vorak
