/*
 * Binds and fills a row of the tower's board; UpdateContent needs the widgets that Awake finds.
 */
#include "modes/tower/TowerRanking.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(TowerRankContent);
VORAK_COMPONENT(TowerRankController);

void TowerRankContent::Awake() {
    badge_ = Bind<RankBadge>("Badge");
    tx_Name = Bind<Text>("tx_Name");
    tx_Score = Bind<Text>("tx_Score");
    tx_Floor = Bind<Text>("tx_Floor");
}

void TowerRankContent::UpdateContent(const TowerRankData& data) {
    badge_->SetRank(data.rank);
    // The name is data rather than one of the game's own texts, so it goes through SetLiteral and
    // not SetText.
    tx_Name->SetLiteral(data.name);
    tx_Score->SetText(std::to_string(data.score));
    tx_Floor->SetText(LanguageCsv::GetString("FLOOR", data.floor));
}

}  // namespace vorak
