/*
 * Draws one step of the trophy road and handles presses on its reward box. SetData copies the
 * table row and sets what stays fixed; Refresh then compares that row with the player's record to
 * set the gauges and the box state. The claim tests and the click handler read that box state, so
 * they are only as recent as the last Refresh.
 */
#include "modes/pvp/SurvivalRankContent.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "modes/pvp/PvPRankIcon.h"
#include "net/endpoints/PvPEndpoints.h"
#include "player/PlayerManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/rewards/RewardContent_Arrow.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// A row with this maxTrophy has no upper end, so it shows no number and its gauges stay empty.
constexpr int kOpenEnded = -1;

}  // namespace

VORAK_COMPONENT(SurvivalRankContent);

void SurvivalRankContent::Awake() {
    sl_Current = Bind<UISlider>("sl_Current");
    sl_Top = Bind<UISlider>("sl_Top");
    go_RewardContent = Bind<RewardContent_Arrow>("Reward");
}

void SurvivalRankContent::SetData(const PvPRankCsv::Data& row) {
    data = row;
    // The row before is found by id, so ids are expected to run without gaps. When none is found,
    // as for the first row, the icon is shown.
    const PvPRankCsv::Data* previous = PvPRankCsv::Find(row.id - 1);
    auto* rankIcon = Bind<PvPRankIcon>("rankIcon");
    rankIcon->SetRank(row.minTrophy);
    // Neighbouring rows can share a rank and subRank; only the first of such a run carries the
    // icon.
    rankIcon->SetActive(!previous || previous->rank != row.rank || previous->subRank != row.subRank);
    Bind<Text>("tx_Trophy")->SetText(row.maxTrophy == kOpenEnded ? "" : std::to_string(row.maxTrophy));

    go_RewardContent->SetActive(row.gachaId != 0);
    if (row.gachaId == 0) return;
    go_RewardContent->SetData(row.gachaId, [this] { OnClick_Content(); });
    go_RewardContent->GetNode()->SetScale(row.isBig ? 1 : 0.8f);
}

void SurvivalRankContent::Refresh() {
    const PlayerSurvivalData& record = PlayerManager::playerSurvivalData;
    go_RewardContent->SetState(data.minTrophy, record.topTrophy, data.id, record.lastReward);

    // For a step from 100 to 200, 150 trophies fill 50 of 100. Below the start, or on an
    // open-ended step, it passes 0 of 1, so the -1 never enters the subtraction.
    const auto fill = [this](UISlider* gauge, int trophies) {
        const bool isEmpty = trophies < data.minTrophy || data.maxTrophy == kOpenEnded;
        gauge->SetFillAmount(isEmpty ? 0 : static_cast<float>(trophies - data.minTrophy),
                             isEmpty ? 1 : static_cast<float>(data.maxTrophy - data.minTrophy));
    };
    fill(sl_Current, record.trophy);
    fill(sl_Top, record.topTrophy);
}

bool SurvivalRankContent::IsNextToClaim() const {
    return go_RewardContent->state == RewardContent_Arrow::State::CurrentReward;
}

bool SurvivalRankContent::CanClaim() const {
    // The state is set for steps without a box too, so the gachaId has to be checked as well.
    return data.gachaId != 0 && IsNextToClaim();
}

void SurvivalRankContent::CarryBehindReward(Node* effect) const {
    go_RewardContent->ShowBehind(effect);
}

void SurvivalRankContent::OnClick_Content() {
    PlayTouchSound();
    // Returns the notice as an action to run later from the product popup. It keeps only the key's
    // pointer, which is enough for the string literals passed below.
    const auto refusal = [](const char* key) {
        return [key] { MoveTextManager::Instance().ShowUpText_Notice(LanguageCsv::GetString(key)); };
    };
    Del_Void action;
    switch (go_RewardContent->state) {
        using enum RewardContent_Arrow::State;
        // A collected box opens no popup at all; the other states show the contents with an action
        // that fits them.
        case Rewarded: return;
        case Lock: action = refusal("PVP_ERROR_NEED_TROPHY"); break;
        case Open: action = refusal("ERROR_REMAIN_REWARD"); break;
        case CurrentReward:
            action = [this] { NetSurvivalGetReward::Request(nullptr, go_RewardContent->BlockPosition()); };
            break;
    }
    PopupProductInfo::Instance().Show(data.gachaId, std::move(action));
}

}  // namespace vorak
