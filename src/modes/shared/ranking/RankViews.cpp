/*
 * Draws the pieces of a ranking: a badge for the rank and a row for a player with a squad.
 * SquadRankRow keeps its own copy of the data, so that a later tap can open the same squad in
 * PopupRankingUserInfo. Rank 0 means unranked throughout: the badge shows a dash, the row swaps to
 * its other view and the tap opens nothing.
 */
#include "modes/shared/ranking/RankViews.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "foundation/SubUtil.h"
#include "ui/PublicFunction.h"
#include "ui/SoundManager.h"

namespace vorak {
namespace {

constexpr int kLastMedalRank = 3;

void ShowMember(const Node& slot, const CharacterData& member) {
    const char* atlas = member.PortraitAtlas();
    slot.Require<Image>("Picture")->SetSprite(fmt::format("{}/mini_{}", atlas, member.tableData.skinName));
    auto* badge = slot.Require<Image>("Awaken");
    badge->SetActive(member.HaveAwaken());
    if (member.HaveAwaken()) badge->SetSprite(fmt::format("awaken_level_{}", member.awakenLevel));
}

}  // namespace

VORAK_COMPONENT(RankBadge);
VORAK_COMPONENT(SquadRankRow);

void RankBadge::Awake() {
    sp_Rank = Bind<Image>("sp_Rank");
    tx_Rank = Bind<Text>("tx_Rank");
}

// With the suffix ".", rank 2 gets its medal and a plain "2", rank 5 gets "5." without a medal,
// and rank 0 gets neither medal nor suffix.
void RankBadge::SetRank(int rank, const std::string& suffix) {
    const bool hasMedal = rank >= 1 && rank <= kLastMedalRank;
    sp_Rank->SetActive(hasMedal);
    if (hasMedal) sp_Rank->SetSprite(Format("event_rank_badge{0}", rank));
    tx_Rank->SetText(rank == 0 ? "━" : std::to_string(rank) + (hasMedal ? "" : suffix));
}

void SquadRankRow::Awake() {
    go_RankInfo = Bind("go_RankInfo");
    go_RankNone = Bind("go_RankNone");
    sp_RankTitle = Bind<Image>("sp_RankTitle");
    tx_Name = Bind<Text>("tx_Name");
    badge_ = Bind<RankBadge>("Badge");
    li_Character = BindChildren("Squad");
    GetNode()->As<Button>()->SetOnClick([this] { OnClick_Content(); });
}

void SquadRankRow::SetData(PopupRankingUserInfo::RankData rankData, const std::string& title) {
    // The argument is moved from here, so everything below must read `data`.
    data = std::move(rankData);
    go_RankInfo->SetActive(data.rank != 0);
    go_RankNone->SetActive(data.rank == 0);
    if (data.rank == 0) return;

    badge_->SetRank(data.rank, ".");
    sp_RankTitle->SetColor(SubUtil::GetHexColor(PublicFunction::GetRankingColor(data.rank)));
    tx_Name->SetLiteral(title);
    // The row has a fixed number of slots: spare ones are hidden, and members beyond the last slot
    // are not drawn.
    for (std::size_t i = 0; i < li_Character.size(); ++i) {
        const bool isFilled = i < data.li_Character.size();
        li_Character[i]->SetActive(isFilled);
        if (isFilled) ShowMember(*li_Character[i], *data.li_Character[i]);
    }
}

void SquadRankRow::OnClick_Content() {
    PlayTouchSound();
    if (data.rank != 0) PopupRankingUserInfo::Instance().Show(data);
}

}  // namespace vorak
