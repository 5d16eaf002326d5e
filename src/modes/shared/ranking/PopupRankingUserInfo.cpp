/*
 * Shows another player's squad from a RankData snapshot. The stats are not part of the snapshot:
 * Show works them out from the characters and the player's level, then gives the same Status to
 * the stat texts and the command cards, so the two agree.
 */
#include "modes/shared/ranking/PopupRankingUserInfo.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/SubUtil.h"
#include "roster/CharacterContent.h"
#include "roster/CommandCards.h"
#include "roster/StatTexts.h"
#include "tables/characters/PlayerLevelCsv.h"
#include "ui/PublicFunction.h"

namespace vorak {

VORAK_COMPONENT(PopupRankingUserInfo);

std::string PopupRankingUserInfo::RankData::Title() const {
    return fmt::format("Lv.{} {}", userLevel, name);
}

void PopupRankingUserInfo::Awake() {
    sp_RankTitle = Bind<Image>("sp_RankTitle");
    tx_Name = Bind<Text>("sp_RankTitle/tx_Name");
    stats_ = Bind<StatTexts>("Stats");
    tx_BonusHp = Bind<Text>("tx_BonusHp");
    tx_Title_Command = Bind<Text>("Command/Label");
    li_Character = {Bind("Squad"), CharacterContent::kTemplate};
    cards_ = Bind<CommandCards>("Cards");
}

void PopupRankingUserInfo::Show(const RankData& data) {
    Popup::Show();
    sp_RankTitle->SetColor(SubUtil::GetHexColor(PublicFunction::GetRankingColor(data.rank)));
    // The title contains a player's name, so it is set as literal text.
    tx_Name->SetLiteral(data.Title());
    li_Character.Show(data.li_Character, [](CharacterContent& cell, const CharacterPtr& member) {
        cell.SetData(CharacterContent::Type::Ranking, member, false);
    });

    // The bonus comes from the level of the ranked player, not of the one looking.
    const int hpBonus = PlayerLevelCsv::GetData(data.userLevel).hpBonus;
    Status stat;
    stat.CalcCharacterStat(data.li_Character, hpBonus);
    stats_->ShowSquad(stat, hpBonus, *tx_BonusHp);
    cards_->Show(data.li_Character, stat, *tx_Title_Command);
}

}  // namespace vorak
