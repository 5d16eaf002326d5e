/*
 * Lists all rewards of an opened box in a scrolling area, with the total gold given for surplus
 * cards. Show fills the list and blocks closing for a moment, after which a tap on the background
 * or on the list closes it. Hide then clears the list of new characters and moves the tutorial on.
 */
#include "ui/rewards/PopupRewardBoxResult.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/Text.h"
#include "player/PlayerManager.h"
#include "player/RewardManager.h"
#include "ui/TutorialSteps.h"
#include "ui/rewards/RewardIcon.h"

namespace vorak {
namespace {

// So that the tap which closed the box does not close this too.
constexpr float kClosableAfterSeconds = 0.7f;

// Each further five rewards add 250, so 7 rewards get 515. Above 15 the height stays at 850 and
// the rest is reached by scrolling.
float ViewHeight(std::size_t rewardCount) {
    if (rewardCount <= 5) return 265;
    if (rewardCount <= 10) return 515;
    return rewardCount <= 15 ? 765 : 850;
}

}  // namespace

VORAK_COMPONENT(PopupRewardBoxResult);

void PopupRewardBoxResult::Awake() {
    rt_Scroll = Bind("rt_Scroll");
    tr_Parent = Bind("Content");
    li_Content = {tr_Parent, "UI/RewardIcon"};
    btn_BG = Bind("btn_BG");
    go_OverGold = Bind("go_OverGold");
    tx_OverGold = Bind<Text>("tx_OverGold");
    OnClick("btn_BG", [this] { OnClick_Hide(); });
    // The scroll area stays active while closing is blocked, so it has to check the flag itself,
    // whereas btn_BG is simply switched off.
    OnClick("rt_Scroll", [this] {
        if (isBackButtonClose) OnClick_Hide();
    });
}

void PopupRewardBoxResult::Show(const std::vector<RewardData>& li_Reward) {
    Popup::Show();
    rt_Scroll->SetHeight(ViewHeight(li_Reward.size()));
    // Undoes any scrolling from an earlier showing.
    tr_Parent->SetAnchoredPosition({});
    li_Content.Show(li_Reward, [](RewardIcon& icon, const RewardData& reward) { icon.SetIcon(reward, false); });

    int overGold = 0;
    // Negative amounts count as zero, so they can't lower the sum: 50, -1 and 30 give 80.
    for (const RewardData& reward : li_Reward) overGold += std::max(reward.overGold, 0);
    go_OverGold->SetActive(overGold > 0);
    tx_OverGold->SetText(fmt::format("{} x{}", RewardManager::GetGoodsIcon(Goods::Gold), overGold));

    SetClosable(false);
    Invoke(kClosableAfterSeconds, [this] { SetClosable(true); });
}

void PopupRewardBoxResult::SetClosable(bool isClosable) {
    isBackButtonClose = isClosable;
    btn_BG->SetActive(isClosable);
}

void PopupRewardBoxResult::Hide() {
    Popup::Hide();
    PlayerManager::li_NewCharacter.clear();
    TutorialSteps::Next(TutorialStep::RewardGet);
}

}  // namespace vorak
