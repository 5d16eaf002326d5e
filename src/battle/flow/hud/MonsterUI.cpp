/*
 * Holds the read-outs, target markers, intention and touch area around one monster. Init ties
 * touches to the monster, FitToSize arranges the parts around its picture, and the intention calls
 * are passed on to IntentionUI.
 */
#include "battle/flow/hud/MonsterUI.h"

#include "battle/flow/hud/IntentionUI.h"
#include "battle/units/MonsterUnit.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "ui/widgets/Pointers.h"

namespace vorak {
namespace {

// The pictures are ragged, so this share of their width counts as the body.
constexpr float kBodyShare = 0.8f;
// What the bar below and the intention above add to the area that can be touched.
constexpr float kBarRoom = 36;
constexpr float kIntentionRoom = 56;
constexpr float kWidestMarkers = 340;

}  // namespace

VORAK_COMPONENT(MonsterUI);

void MonsterUI::Awake() {
    BindReadouts(*GetNode());
    vitals_ = Bind("Vitals");
    touchArea_ = Bind("Touch");
    targetIcon = Bind("Target");
    li_TagetIcon = {Bind<Image>("Target/Left"), Bind<Image>("Target/Right")};
    intentionUI = Bind<IntentionUI>("Intention");
    sp_HpGageBG = hpBar->GetNode()->As<Image>();
    // The pulse runs forever, so ShowTargetUI has only to switch the node on and choose the
    // pictures.
    Tweens::Scale(targetIcon, 1.08f, 0.5f).SetEase(Ease::InOutQuad).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void MonsterUI::Init(MonsterUnit& monster) {
    intentionUI->Init(monster);
    auto* uPoint = touchArea_->As<UIPointer>();
    // The callbacks hold the monster by reference, so it must outlive them.
    uPoint->del_Press = [&monster] { monster.IntentionDescShow(); };
    uPoint->del_Release = [&monster] { monster.IntentionDescHide(); };
    touchArea_->As<Button>()->SetOnClick([&monster] { monster.OnClick_Unit(); });
}

// For a 200 by 300 picture at factor 1 the body is 160 by 300. The touch area becomes 160 by 392,
// centred at 160, and so reaches from 36 below the feet to 56 above the head. A body narrower than
// 120 still gets a touch width of 120.
void MonsterUI::FitToSize(float sizeFactor) {
    const Vec2 body = GetNode()->Parent()->Require("SpriteAnimation/Sprite")->Size() * Vec2{kBodyShare, 1} * sizeFactor;
    // The read-outs keep their size, however the monster's slot is scaled.
    const float unscaled = 1 / GetNode()->ToCanvas().xAxis.Length();
    vitals_->SetScale(unscaled);
    intentionUI->GetNode()->SetScale(unscaled);
    vitals_->SetLocalPosition({0, -12 - 10 * sizeFactor});
    intentionUI->GetNode()->SetLocalPosition({0, body.y + kIntentionRoom / 3});
    targetIcon->SetLocalPosition({0, body.y * 0.4f});
    targetIcon->SetWidth(std::min(body.x + 30, kWidestMarkers));
    touchArea_->SetSize({std::max(body.x, 120.f), kBarRoom + body.y + kIntentionRoom});
    touchArea_->SetLocalPosition({0, (body.y + kIntentionRoom - kBarRoom) / 2});
}

void MonsterUI::SetFrameRaised(bool isRaised) {
    sp_HpGageBG->SetSprite(isRaised ? "ingame_monsterui_bar_s" : "ingame_monsterui_bar");
    sp_ShieldBG->SetSprite(isRaised ? "ingame_monsterui_s" : "ingame_monsterui");
}

void MonsterUI::ShowTargetUI(bool isRandom) {
    targetIcon->SetActive(true);
    li_TagetIcon[0]->SetSprite(isRandom ? "icon_target_left_r" : "icon_target_left");
    li_TagetIcon[1]->SetSprite(isRandom ? "icon_target_right_r" : "icon_target_right");
}

void MonsterUI::ShowIntention(const MonsterSkillCsv::Data& skill) {
    intentionUI->Show(skill);
}

void MonsterUI::UseIntention() {
    intentionUI->Use();
}

void MonsterUI::RefreshIntention() {
    // Hide clears the number and Show does not, so writing to a hidden marker would leave an old
    // number visible during the next zoom.
    if (intentionUI->IsActive()) intentionUI->RefreshText();
}

Node* MonsterUI::IntentionNode() const {
    return intentionUI->GetNode();
}

}  // namespace vorak
