/*
 * Takes a reward box through its states: it drops, waits closed, opens on a tap and then gives one
 * reward to each further opening. The end of each one-time animation starts the next step, and
 * touchButton is off while the box drops or opens, so a tap can't start a step twice. openCount is
 * the index of the next reward, and the remaining count follows from it. Hide hands the whole list
 * to the result popup.
 */
#include "ui/rewards/PopupRewardBox.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/figure/SkeletonView.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "tables/rewards/RewardGachaCsv.h"
#include "ui/SoundManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/MoveTextManager.h"
#include "ui/rewards/PopupRewardBoxResult.h"
#include "ui/rewards/RewardContent.h"
#include "ui/rewards/RewardIcon.h"

namespace vorak {
namespace {

// A tap during a card's reveal speeds up time by this factor. The end of the reveal and Hide both
// set it back to 1.
constexpr float kHurriedTimeScale = 2;

void ClearTextsAndEffects() {
    MoveTextManager::Instance().HideAll();
    EffectManager::Instance().HideAll();
}

}  // namespace

VORAK_COMPONENT(PopupRewardBox);

void PopupRewardBox::Awake() {
    spine_Box = Bind<SkeletonView>("spine_Box");
    rewardContent = Bind<RewardContent>("rewardContent");
    touchButton = Bind("touchButton");
    skipButton = Bind("skipButton");
    go_Remain = Bind("go_Remain");
    tx_RemainCount = Bind<Text>("tx_RemainCount");
    OnClick("touchButton", &PopupRewardBox::OnClick_BG);
    OnClick("skipButton", [this] { OnClick_Hide(); });
}

void PopupRewardBox::Show(int gachaId, std::vector<RewardData> rewards, Del_Void onClose) {
    li_Reward = std::move(rewards);
    del = std::move(onClose);
    ClearTextsAndEffects();
    Popup::Show();
    touchButton->SetActive(false);
    go_Remain->SetActive(false);
    rewardContent->Hide();
    // The count must be zero and the new list in place before RefreshOpenCount, which works from
    // both.
    openCount = 0;
    RefreshOpenCount();
    spine_Box->SetSkin("box_" + RewardGachaCsv::GetBoxName(gachaId));
    Drop();
}

void PopupRewardBox::Hide() {
    // A copy, so the summary keeps its rewards even if the closing action fills li_Reward again.
    const std::vector<RewardData> rewards = li_Reward;
    rewardContent->Hide();
    // Needed when the popup closes in the middle of a hurried reveal, whose own ending would have
    // reset the speed.
    Time::scale = 1;
    // The exchange empties del, so a second Hide can't run the same action again.
    HideThen(std::exchange(del, {}));
    PopupRewardBoxResult::Instance().Show(rewards);
}

void PopupRewardBox::RefreshOpenCount() {
    tx_RemainCount->SetText(std::to_string(RemainCount()));
    // Skipping makes sense only between the first card and the last: with three rewards the button
    // shows after the first and second, and is gone after the third.
    skipButton->SetActive(openCount > 0 && RemainCount() > 0);
}

void PopupRewardBox::Drop() {
    SoundManager::Instance().PlayEFX("snd_boxfall");
    state = BoxState::Drop;
    spine_Box->Play("drop", false, {.onComplete = [this] { DropEnd(); }});
}

void PopupRewardBox::DropEnd() {
    state = BoxState::Close_Idle;
    spine_Box->Play("close_idle", true);
    touchButton->SetActive(true);
    go_Remain->SetActive(true);
}

void PopupRewardBox::FirstOpenBox() {
    SoundManager::Instance().PlayEFX("snd_box_light");
    touchButton->SetActive(false);
    go_Remain->SetActive(false);
    state = BoxState::FirstOpen;
    spine_Box->Play("open", false, {.onComplete = [this] { OpenStart(); }});
}

void PopupRewardBox::ReOpenBox() {
    touchButton->SetActive(false);
    state = BoxState::ReOpen;
    spine_Box->Play("open_re", false, {.onComplete = [this] { OpenStart(); }});
}

void PopupRewardBox::OpenStart() {
    state = BoxState::Opening;
    ClearTextsAndEffects();
    // Moving openCount on here lets RefreshOpenCount below leave out the card now on show. An
    // empty list doesn't get this far, as a tap with nothing remaining closes the popup.
    const RewardData& reward = li_Reward.at(openCount++);
    const int grade = RewardIcon::GradeOf(reward);
    SoundManager::Instance().PlayEFX(grade > Grade::Normal ? fmt::format("snd_chr_gacha_grade_{}", grade)
                                                           : "snd_box_listcheck");
    rewardContent->Show(reward);
    RefreshOpenCount();
    spine_Box->Play("open_idle", true);
    touchButton->SetActive(true);
    go_Remain->SetActive(true);
}

// The running reveal is checked first, so that a tap on the last card hurries it instead of
// closing the popup before it is seen.
void PopupRewardBox::OnClick_BG() {
    if (rewardContent->isTweening) {
        Time::scale = kHurriedTimeScale;
    } else if (RemainCount() == 0) {
        OnClick_Hide();
    } else if (state == BoxState::Opening) {
        ReOpenBox();
    } else if (state == BoxState::Close_Idle) {
        FirstOpenBox();
    }
}

}  // namespace vorak
