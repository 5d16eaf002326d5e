/*
 * Draws one tier of a reward track and handles the claim of its reward. SetData fixes the tier's
 * range and reward, and Refresh then brings in the player's amount and the next tier to claim, on
 * which the gauge, the box and IsClaimable depend. A tap opens the product info, whose callback
 * either calls the derived class's Claim or explains why it is too early.
 */
#include "modes/shared/ProgressContent.h"

#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/rewards/PopupProductInfo.h"
#include "ui/rewards/RewardContent_Arrow.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

constexpr int kOpenEnd = -1;
constexpr float kSmallRewardScale = 0.8f;

}  // namespace

void ProgressContent::Awake() {
    tx_Next = Bind<Text>("tx_Next");
    sl_Current = Bind<UISlider>("sl_Current");
    go_RewardContent = Bind<RewardContent_Arrow>("Reward");
}

void ProgressContent::SetData(const ProgressRewardData& data) {
    tableData = data;
    tx_Next->SetText(data.max == kOpenEnd ? "" : AmountText(data.max));
    go_RewardContent->SetActive(data.gachaId != 0);
    if (data.gachaId == 0) return;
    go_RewardContent->SetData(data.gachaId, [this] { OnClick_Reward(); }, RewardContent_Arrow::kPointer);
    go_RewardContent->GetNode()->SetScale(data.isBig ? 1 : kSmallRewardScale);
}

void ProgressContent::Refresh(int amount, int nextTier) {
    value = amount;
    step = nextTier;
    go_RewardContent->SetState(tableData.min, value, tableData.id, step);
    // An open-ended tier has a max of -1 and so no length to divide by, and an unreached one would
    // give a negative fill. Both show an empty gauge.
    if (tableData.min > value || tableData.max == kOpenEnd) return sl_Current->SetFillAmount(0, 1);
    // For a tier from 100 to 300, an amount of 150 fills 50 of 200.
    sl_Current->SetFillAmount(static_cast<float>(value - tableData.min),
                              static_cast<float>(tableData.max - tableData.min));
}

bool ProgressContent::IsClaimable() const {
    return tableData.gachaId != 0 && tableData.min <= value && tableData.id == step;
}

void ProgressContent::CarryBehindReward(Node* effect) const {
    go_RewardContent->ShowBehind(effect);
}

// The window may still be scaled to nothing, so the marker hangs on the gauge and not at a world position.
void ProgressContent::Carry(Node* marker) const {
    sl_Current->GetEdgePosition();
    marker->SetParent(sl_Current->GetNode()->Require("EdgePos"), Keep::Local);
    marker->SetLocalPosition({});
}

void ProgressContent::OnClick_Reward() {
    PlayTouchSound();
    // A reward already claimed ignores the tap. One that is not reached or not yet next still
    // opens its info.
    if (tableData.min <= value && tableData.id < step) return;
    PopupProductInfo::Instance().Show(tableData.gachaId, WhileAlive([this] { ClaimReward(); }));
}

void ProgressContent::ClaimReward() const {
    // Tested again here because Refresh may have changed the amount or the step while the info was
    // open.
    if (IsClaimable()) {
        // The reward sets out from the middle of its box, which the block image covers.
        return Claim(go_RewardContent->GetNode(), go_RewardContent->BlockPosition());
    }
    MoveTextManager::Instance().ShowUpText_Notice(
        LanguageCsv::GetString(tableData.min > value ? UnreachedKey() : "ERROR_REMAIN_REWARD"));
}

}  // namespace vorak
