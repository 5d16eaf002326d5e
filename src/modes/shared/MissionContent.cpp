/*
 * Shows one mission as a row with its progress and reward, and asks the server for the reward on a
 * click. SetData stores the mission and redraws the row; RefreshParent and FillAnimation read that
 * stored data, so they come after it.
 */
#include "modes/shared/MissionContent.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "net/endpoints/ClaimEndpoints.h"
#include "player/RewardManager.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/rewards/MissionText.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

constexpr float kFillSeconds = 0.8f;

}  // namespace

VORAK_COMPONENT(MissionContent);

void MissionContent::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    sp_Reward = Bind<Image>("Get");
    sp_Filled = Bind<Image>("sp_Filled");
    tx_Desc = Bind<Text>("tx_Desc");
    tx_Reward = Bind<Text>("tx_Reward");
    sl_Progress = Bind<UISlider>("sl_Progress");
    go_Clear = Bind("go_Clear");
    go_Check = Bind("go_Check");
    OnClick("Get", &MissionContent::OnClick_GetReward);
}

void MissionContent::SetData(const MissionData& mission, bool inResult) {
    data = mission;
    isResultPopup = inResult;
    Refresh();
    SetActive(true);
}

void MissionContent::Refresh() {
    // Decides the button color, the fill and whether a click sends a request. A reached mission in
    // a result is not claimable, so its fill starts empty, ready for FillAnimation.
    isCanGetReward = !isResultPopup && data.IsReached() && !data.isComplete;
    sp_Icon->SetSprite(SpriteManager::Instance().LoadSprite("UI_Atlas", data.tableData.resName));
    tx_Desc->SetText(GetMissionDesc(data));
    sl_Progress->SetFillAmount(data.count, data.clearCount);
    sl_Progress->SetText(fmt::format("{} / {}", data.count, data.clearCount));
    tx_Reward->SetText(RewardManager::GetGoodsIconValue(data.tableData.rewardId, data.tableData.rewardCount));
    sp_Reward->SetActive(!isResultPopup);
    sp_Reward->SetSprite(isCanGetReward ? "btn_red" : "btn_gray");
    sp_Filled->SetFillAmount(isCanGetReward ? 1 : 0);
    go_Clear->SetActive(data.isComplete);
    go_Check->SetActive(false);
}

void MissionContent::RefreshParent(Node* dailyParent, Node* seasonParent) {
    // A mission of neither type stays under its present parent.
    if (data.GetDateType() == MissionData::kDaily) GetNode()->SetParent(dailyParent, Keep::Local);
    if (data.GetDateType() == MissionData::kSeason) GetNode()->SetParent(seasonParent, Keep::Local);
    GetNode()->SetScale(1);
}

void MissionContent::FillAnimation() {
    if (!data.IsReached()) return;
    go_Check->SetActive(false);
    // Starts from empty again, so a repeated call replays the whole fill; the tick appears when it
    // ends.
    sp_Filled->SetFillAmount(0);
    Tweens::Fill(sp_Filled, 1, kFillSeconds).OnComplete([this] { go_Check->SetActive(true); });
}

void MissionContent::OnClick_GetReward() {
    PlayTouchSound();
    // The gray button still makes its sound but sends nothing. The row itself does not change
    // here; it needs a new SetData to show the claim.
    if (isCanGetReward) NetMissionGetReward::Request(data.id, GetNode(), sp_Reward->GetNode()->WorldPosition());
}

}  // namespace vorak
