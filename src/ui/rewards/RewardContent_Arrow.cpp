/*
 * Shows a reward box as a button whose look follows its state. SetData gives it a picture, a
 * ground and a tap action, and SetState turns progress numbers into a state and applies it.
 * SetData puts back the ungreyed ground, so the state has to be set after it.
 */
#include "ui/rewards/RewardContent_Arrow.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/PublicFunction.h"
#include "ui/SoundManager.h"
#include "ui/rewards/RewardDisplay.h"

namespace vorak {

VORAK_COMPONENT(RewardContent_Arrow);

void RewardContent_Arrow::Awake() {
    sp_RewardBG = Bind<Image>("sp_RewardBG");
    sp_RewardIcon = Bind<Image>("sp_RewardIcon");
    tx_RewardValue = Bind<Text>("tx_RewardValue");
    go_Get = Bind("go_Get");
    sp_Block = Bind<Image>("sp_Block");
    GetNode()->As<Button>()->SetOnClick([this] { OnClick_Content(); });
}

void RewardContent_Arrow::SetData(int gachaId, Del_Void onClick, const std::string& bgName) {
    del = std::move(onClick);
    baseImageName = bgName;
    sp_RewardBG->SetSprite(bgName);
    sp_Block->SetSprite(bgName);
    RewardDisplay::SetRewardIcon(gachaId, sp_RewardIcon, tx_RewardValue);
}

// The threshold comes first, so a tier out of reach is locked whatever its number. With id 3 and a
// value of 50, step 2 at 20 is Rewarded, step 3 at 30 is CurrentReward, step 4 at 40 is Open and
// step 5 at 60 is Lock.
void RewardContent_Arrow::SetState(int minValue, int currentValue, int step, int id) {
    if (currentValue < minValue) return SetState(State::Lock);
    if (step < id) return SetState(State::Rewarded);
    SetState(step == id ? State::CurrentReward : State::Open);
}

void RewardContent_Arrow::SetState(State newState) {
    state = newState;
    SetBlock(state == State::Rewarded);
    SetGray(state == State::Lock || state == State::Rewarded);
    SetGet(state == State::CurrentReward);
}

void RewardContent_Arrow::SetBlock(bool isActive) {
    sp_Block->SetActive(isActive);
}

// Grey swaps the ground for its "_gray" sprite, as in "seasonpass_btn_gray", so a ground passed to
// SetData needs such a partner.
void RewardContent_Arrow::SetGray(bool isActive) {
    sp_RewardBG->SetSprite(isActive ? baseImageName + "_gray" : baseImageName);
    sp_RewardIcon->SetGrey(isActive);
}

void RewardContent_Arrow::SetGet(bool isActive) {
    go_Get->SetActive(isActive);
}

void RewardContent_Arrow::ShowBehind(Node* glow) const {
    PublicFunction::ShowBehind(glow, sp_RewardBG->GetNode());
}

Vec2 RewardContent_Arrow::BlockPosition() const {
    return sp_Block->GetNode()->WorldPosition();
}

// Running a copy keeps the action whole even if it replaces del through SetData. With no action
// set, a tap only makes the sound.
void RewardContent_Arrow::OnClick_Content() {
    PlayTouchSound();
    // The action may give this node other data.
    if (const Del_Void action = del) action();
}

}  // namespace vorak
