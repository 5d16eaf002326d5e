/*
 * Drives one character's skeleton, its movement along the run path and the state that goes with
 * each clip. Awake binds the nodes, and Init then chooses a skeleton for the table row, which the
 * other methods work on. Actions go through four helpers: Loop for lasting states, Act for clips
 * that fall back to Ready, Finish for endings that hold, and RunIn for the entrance. Completion
 * callbacks make the later state changes.
 */
#include "ui/character/PlayerCharacter.h"

#include "engine/figure/SkeletonView.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "player/CharacterData.h"
#include "ui/effects/EffectManager.h"

namespace vorak {

VORAK_COMPONENT(PlayerCharacter);

void PlayerCharacter::Configure(const Attributes& attributes) {
    runTime = attributes.GetFloat("runTime", runTime);
    slipingTime = attributes.GetFloat("slipingTime", slipingTime);
    vRunStart = attributes.GetVec2("runStart", vRunStart);
    vRunEnd = attributes.GetVec2("runEnd", vRunEnd);
    vSlipingEnd = attributes.GetVec2("slipingEnd", vSlipingEnd);
}

void PlayerCharacter::Awake() {
    li_Spine = BindChildren<SkeletonView>("Skeletons");
    sp_Selected = Bind<Image>("Selected");
    tr_Effect = Bind("Effect");
    tr_Effect_SkillUsed = Bind("SkillEffect");
    tr_Effect_Defence = Bind("DefenceEffect");

    spineAnimation = li_Spine.at(0);
    const Node* first = spineAnimation->GetNode();
    // The first skeleton's placement is kept as the model for whichever one Init selects.
    position = first->LocalPosition();
    scale = first->Scale();
    rotation = first->Rotation();
}

void PlayerCharacter::Init(const CharacterCsv::Data& row, std::shared_ptr<CharacterData> record) {
    // prefabType is an index into the skeletons, and at() throws when it is out of range.
    spineAnimation = li_Spine.at(static_cast<std::size_t>(row.prefabType));
    tableData = row;
    data = std::move(record);
    for (SkeletonView* skeleton : li_Spine) skeleton->SetActive(skeleton == spineAnimation);

    Node* skeleton = spineAnimation->GetNode();
    skeleton->SetRotation(rotation);
    skeleton->SetScale(scale);
    skeleton->SetLocalPosition(position);
    // The effect anchor moves under the chosen skeleton and is reset there, since an earlier Init
    // may have left it under another.
    tr_Effect->SetParent(skeleton, Keep::Local);
    tr_Effect->SetLocalPosition({});
    tr_Effect->SetRotation(0);

    SelectCharacter(false);
    startScale = GetNode()->Scale();
    currentState = State::None;
    // Comes after tableData, data and spineAnimation are set, because the skin is derived from all
    // three.
    SetAwakenCharacter(IsFullyAwakened());
}

bool PlayerCharacter::IsFullyAwakened() const {
    // A character without a record counts as not awakened. A needed level of -1 is what marks the
    // last awakening as reached.
    return data && data->HaveAwaken() && data->GetAwakenNeedLevel() == -1;
}

void PlayerCharacter::SelectCharacter(bool select) {
    isSelect = select;
    sp_Selected->SetActive(select);
}

void PlayerCharacter::SetAwakenCharacter(bool awakened) {
    spineAnimation->SetSkin(awakened ? tableData.skinNameAwaken : tableData.skinName);
}

void PlayerCharacter::Ready() {
    Loop(State::Idle, "03_ready");
}

void PlayerCharacter::Run() {
    // Goes straight to Ready at vRunEnd, whereas StartRun adds the slide to vSlipingEnd.
    RunIn([this] { Arrive(); });
}

void PlayerCharacter::StartRun() {
    RunIn([this] { EndRun(); });
}

void PlayerCharacter::EndRun() {
    // A victory or defeat that began during the run keeps its clip, but the body still slides to
    // its place.
    if (!IsFinishing()) spineAnimation->Play("02_stop", false);
    Tweens::LocalMove(GetNode(), vSlipingEnd, slipingTime).SetEase(Ease::OutSine).OnComplete([this] { Arrive(); });
}

void PlayerCharacter::Attack() {
    Act(State::Attack, "05_attack");
}

void PlayerCharacter::Damaged() {
    Act(State::Damaged, "13_damage");
}

void PlayerCharacter::Defend() {
    Act(State::Defend, "04_defense", tr_Effect_Defence);
}

void PlayerCharacter::SkillUsed() {
    Act(State::SkillUse, "04_skill", tr_Effect_SkillUsed);
}

void PlayerCharacter::Victory() {
    Finish(State::Victory, "11_victory", State::VictoryEnd);
}

void PlayerCharacter::Dead() {
    Finish(State::Dead, "12_defeat", State::DeadEnd);
}

void PlayerCharacter::Stop() {
    currentState = State::Stop;
    spineAnimation->Play("14_stop", false);
}

void PlayerCharacter::Shop() {
    Loop(State::Shop, "15_shop");
}

void PlayerCharacter::ResetCharacterPos() {
    Node* node = GetNode();
    // A move still under way would pull the node off the start again and later call its
    // completion.
    Tweens::Kill(node);
    node->SetLocalPosition(vRunStart);
    node->SetScale(startScale);
    node->SetRotation(0);
    Ready();
}

void PlayerCharacter::SetSkeletonColor(float r, float g, float b) {
    // Only the tint changes; the present alpha is passed back in so that a fade is kept.
    spineAnimation->SetColor({r, g, b, spineAnimation->GetColor().a});
}

void PlayerCharacter::SetSkeletonAlpha(float alpha) {
    spineAnimation->SetAlpha(alpha);
}

void PlayerCharacter::SetGrayScale(bool grey) {
    spineAnimation->SetGrey(grey);
}

void PlayerCharacter::Loop(State state, std::string_view clip) {
    currentState = state;
    spineAnimation->Play(clip, true);
}

void PlayerCharacter::Act(State state, std::string_view clip, Node* effectAnchor) {
    currentState = state;
    SkeletonView::Callbacks callbacks{.onComplete = [this] { Ready(); }};
    if (effectAnchor) {
        // The clip itself names the effect and times it through its events; attack and damage pass
        // no anchor and so show none.
        callbacks.onEvent = [effectAnchor](const std::string& effect) {
            EffectManager::Instance().ShowEffect(effect, effectAnchor->WorldPosition(), effectAnchor);
        };
    }
    spineAnimation->Play(clip, false, std::move(callbacks));
}

void PlayerCharacter::Finish(State state, std::string_view clip, State endState) {
    currentState = state;
    // The last state is entered when the clip completes, so others can tell a playing ending from
    // a finished one.
    spineAnimation->Play(clip, false, {.onComplete = [this, endState] { currentState = endState; }});
}

void PlayerCharacter::RunIn(std::function<void()> onArrival) {
    // Sets the state to Run, which also ends an earlier Victory or Dead, so that Arrive can reach
    // Ready.
    Loop(State::Run, "01_run");
    GetNode()->SetLocalPosition(vRunStart);
    Tweens::LocalMove(GetNode(), vRunEnd, runTime).SetEase(Ease::Linear).OnComplete(std::move(onArrival));
}

void PlayerCharacter::Arrive() {
    // The movement may end after Victory or Dead was called, and Ready would then replace the
    // ending with the idle loop.
    if (!IsFinishing()) Ready();
}

bool PlayerCharacter::IsFinishing() const {
    return currentState == State::Victory || currentState == State::VictoryEnd || currentState == State::Dead ||
           currentState == State::DeadEnd;
}

}  // namespace vorak
