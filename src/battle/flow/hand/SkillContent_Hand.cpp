/*
 * Draws one card and turns a finger's movement into playing it. The component serves as a real
 * hand card when it has a SkillSelectUI as parent, and as a mere picture without one, when the
 * pointer handlers and Update do nothing. A press makes the card the parent's selectSkill, Update
 * then lifts it frame by frame, and the release puts it back, refuses it or uses it, depending on
 * whether it had reached the use area. The card's node carries the lift, while its face child
 * carries sway, lean and scale, so the two can move independently.
 */
#include "battle/flow/hand/SkillContent_Hand.h"

#include <fmt/ranges.h>

#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/hand/PopupSkillWarning.h"
#include "battle/flow/hand/SkillSelectUI.h"
#include "battle/flow/hud/SkillDescUI.h"
#include "battle/units/MonsterUnitManager.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/BuildSetting.h"
#include "player/MissionManager.h"
#include "tables/text/LanguageCsv.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/TutorialSteps.h"
#include "ui/character/PlayerCharacter.h"
#include "ui/effects/EffectManager.h"

namespace vorak {
namespace {

constexpr float kLeaveTime = 0.2f;
// The shade of a waiting hand comes and goes quickly, so that a finger that arrives early sees why nothing moves.
constexpr float kWaitShadeTime = 0.12f;
// The face multiplied by this looks as it would under the card's shade sprite, and stays in the batches of its
// pictures and labels, which a shape laid over each card would part.
constexpr Color kWaitTint{0.47f, 0.45f, 0.52f};
// The share of the finger's vertical movement that the card follows below the use line; the next
// value is the least share above it.
constexpr float kFollowSpeed = 0.5f;
constexpr float kSlowestFollowSpeed = 0.05f;

// The face of a held card eases towards these, by this share of the distance each second.
constexpr float kEasing = 18;
constexpr float kHeldScale = 1.07f;
constexpr float kArmedScale = 1.16f;
// How far it sways and leans after a finger that drifts sideways.
constexpr float kSwayShare = 0.25f;
constexpr float kWidestSway = 40;
// Rotation per unit of sway: at the widest sway of 40 the face is turned by -7.2.
constexpr float kLeanPerSway = -0.18f;

constexpr Color kDearer{1, 0, 0};
constexpr Color kCheaper{0, 1, 0};

}  // namespace

VORAK_COMPONENT(SkillContent_Hand);

void SkillContent_Hand::Awake() {
    cg = GetNode()->As<FadeGroup>();
    face_ = Bind("Face");
    liftHint_ = Bind("LiftHint");
    faceTint_ = face_->As<FadeGroup>();
    tx_Name = Bind<Text>("tx_Name");
    tx_SubValueText = Bind<Text>("tx_SubValueText");
    tx_Desc = Bind<Text>("tx_Desc");
    tx_Cost = Bind<Text>("tx_Cost");
    tx_Atk = Bind<Text>("tx_Atk");
    tx_Def = Bind<Text>("tx_Def");
    tx_Srl = Bind<Text>("tx_Srl");
    sp_BG = Bind<Image>("sp_BG");
    sp_Icon = Bind<Image>("sp_Icon");
    sp_TaticIcon = Bind<Image>("sp_TaticIcon");
    selectEffect = Bind<Image>("selectEffect");
    go_LockSkill = Bind("LockSkill");
    go_LockMana = Bind("LockMana");
    spineCharacter = Bind<PlayerCharacter>("Owner");
}

void SkillContent_Hand::Init(SkillSelectUI* parent, SkillPtr card, float x, PlayerUnit* owner) {
    // Has to come before the other Init, which makes the card interactive only if a parent is set.
    parentScp = parent;
    // The card starts at the lower position, from which Draw raises it.
    GetNode()->SetLocalPosition({x, SkillSelectUI::fDownPos});
    Init(owner, std::move(card));
    SetDefaultCard();
    Refresh();
}

void SkillContent_Hand::Init(PlayerUnit* owner, SkillPtr card) {
    playerData = owner;
    data = std::move(card);
    cg->interactive = parentScp != nullptr;
}

// Fills in what follows from the card's own data. Cost, values, locks and outline depend on the
// battle and are left to Refresh.
void SkillContent_Hand::SetDefaultCard() {
    tx_Srl->SetActive(BuildSetting::isUseDebugMode);
    tx_Srl->SetText(std::to_string(data->srl));
    tx_Name->SetText(LanguageCsv::GetString(Format("SKILL_NAME_{0}", data->id)));
    tx_Desc->SetText(LanguageCsv::GetString(Format("SKILL_TYPE_{0}", data->type)));
    std::vector<std::string> properties;
    for (const int subValue : data->subValue)
        properties.push_back(LanguageCsv::GetString(Format("SKILL_SUB_VALUE_NAME_{0}", subValue)));
    tx_SubValueText->SetText(fmt::to_string(fmt::join(properties, ",")));

    const SpriteManager& sprites = SpriteManager::Instance();
    sp_BG->SetSprite(sprites.LoadSprite("Skill_Atlas", Format("skill_bg_{0}", data->type)));
    sp_Icon->SetSprite(sprites.LoadSprite("Skill_Atlas", Format("skill_{0}", data->id)));

    const PlayerCharacter* character = data->parentCharacter;
    spineCharacter->SetActive(character != nullptr);
    if (character) spineCharacter->Init(character->tableData, character->data);
}

// The order matters: RefreshSkillInfo sums the pieces fetched here, isUseArea is cleared before
// the outline is drawn from it, and CheckCanUse runs ahead of the outline and the locks, which
// both read isUseable.
void SkillContent_Hand::Refresh() {
    li_SkillPiece = SkillEffectUI::GetSkillPiece(data->value);
    RefreshCost();
    RefreshSkillInfo();
    data->CheckCanUse();
    isUseArea = false;
    RefreshOutLineEffect();

    // A card with the Seal sub-value shows no lock even when it is not useable; Deselect still
    // refuses it.
    const bool isLocked = !data->isUseable && !data->CheckSubValue(SkillSubValueType::Seal);
    go_LockSkill->SetActive(isLocked);
    go_LockMana->SetActive(isLocked && data->GetRealCost() >= 1);
}

// A card printed at 2 shows its cost in red at 3, in green at 1 and in white at 2, and at 0 the
// whole badge is hidden. The X cost is a special value of the same number, so it is tested first
// and is never coloured as dearer or cheaper.
void SkillContent_Hand::RefreshCost() {
    const int cost = data->GetRealCost();
    const int printed = data->tableData.cost;
    const bool isX = cost == SkillData::kXCost;
    tx_Cost->GetNode()->Parent()->SetActive(isX || cost > 0);
    tx_Cost->SetText(isX ? "X" : std::to_string(cost));
    tx_Cost->SetColor(isX || cost == printed ? Color::White() : cost > printed ? kDearer : kCheaper);
}

// Adds up the pieces by kind. Two attacks worth 5 and 4, of which the target's conditions raise
// the first to 7, show 11 in green: one raised piece is enough to colour the sum. A piece that is
// neither attack nor defence adds no number and only turns on the tactic icon.
void SkillContent_Hand::RefreshSkillInfo() {
    expectedAtk = expectedDef = 0;
    bool attacks = false;
    bool defends = false;
    bool doesMore = false;
    bool isRaised = false;
    for (const SkillPieceData& piece : li_SkillPiece) {
        if (piece.intentionType == IntentionType::Attack) {
            const int plain = SkillManager::GetPlayerSkillPieceAtkValue(piece, *playerData);
            const int onTarget = SkillManager::GetTargetConditionValue(*playerData, piece.targetType, plain);
            expectedAtk += onTarget;
            isRaised |= onTarget > plain;
            attacks = true;
        } else if (piece.intentionType == IntentionType::Defence) {
            expectedDef += SkillManager::GetPlayerSkillPieceDefValue(piece, *playerData);
            defends = true;
        } else {
            doesMore = true;
        }
    }
    tx_Atk->GetNode()->Parent()->SetActive(attacks);
    tx_Atk->SetText(Format(isRaised ? "<color=#00FF00>{0}</color>" : "{0}", expectedAtk));
    tx_Def->GetNode()->Parent()->SetActive(defends);
    tx_Def->SetText(std::to_string(expectedDef));
    sp_TaticIcon->SetActive(doesMore);
}

bool SkillContent_Hand::IsPlayable() const {
    return data->isUseable && data->GetRealCost() <= playerData->mana;
}

void SkillContent_Hand::RefreshOutLineEffect() {
    const bool isArmed = isShowEffect && isUseArea;
    // An armed card glows white even if it cannot be paid for. The blue glow means that it can be
    // played now, so it needs a playable card and a hand that is not waiting.
    selectEffect->SetActive(isArmed || (isShowEffect && !isWaiting_ && IsPlayable()));
    selectEffect->SetSprite(isArmed ? "skill_outerglow_white" : "skill_outerglow_blue");
    HighlightOwner(isArmed);
}

void SkillContent_Hand::HighlightOwner(bool isOn) const {
    // A card without a parent is only a picture and must not change the character's highlight; a
    // card may also have no owner.
    if (parentScp && data->parentCharacter) data->parentCharacter->SelectCharacter(isOn);
}

void SkillContent_Hand::SetWaiting(bool isWaiting) {
    // Stores the new state and compares it with the old one, so that repeated calls with the same
    // value do not restart the tween.
    if (std::exchange(isWaiting_, isWaiting) == isWaiting) return;
    RefreshOutLineEffect();
    Tweens::Kill(faceTint_);
    // Starts from the current shade, so a change of state halfway through turns back from there
    // without a jump.
    Tweens::Value(faceTint_, waitShade_, isWaiting ? 1 : 0, kWaitShadeTime,
                  [this](float shade) {
                      waitShade_ = shade;
                      faceTint_->tint = Color{} + (kWaitTint - Color{}) * shade;
                  })
        .SetEase(Ease::Linear)
        .SetRealTime();
}

void SkillContent_Hand::Draw(float time) {
    SoundManager::Instance().PlayEFX("snd_drawOrder");
    cg->alpha = 1;
    Tweens::LocalMoveY(GetNode(), SkillSelectUI::fUpPos, time).SetEase(Ease::Linear);
}

// Returns the length of the movement, which is still under way when the call returns.
float SkillContent_Hand::Drop() {
    Tweens::LocalMoveY(GetNode(), SkillSelectUI::fDownPos, kLeaveTime).SetEase(Ease::Linear);
    return kLeaveTime;
}

void SkillContent_Hand::MoveLeft(Vec2 position, float time) {
    // A draw or an earlier move still running would pull the same node elsewhere.
    Tweens::Kill(GetNode());
    Tweens::LocalMove(GetNode(), position, time).SetEase(Ease::Linear);
}

void SkillContent_Hand::OnPointerDown(const PointerEvent& event) {
    if (parentScp && parentScp->AcceptsCards()) Select(event.position);
}

void SkillContent_Hand::OnPointerUp(const PointerEvent& /*event*/) {
    if (parentScp && parentScp->AcceptsCards()) Deselect();
}

void SkillContent_Hand::Select(Vec2 pointer) {
    SoundManager::Instance().PlayEFX("snd_touch_handOrder");
    parentScp->DeselectAllCard(this);
    // From here on Update moves this card; it skips any card that is not selectSkill.
    parentScp->selectSkill = this;
    // The press point becomes the origin: the lift is summed from vertical steps since prevPos,
    // and the sway is measured from pressX_.
    pressY = 0;
    prevPos = pointer.y;
    pressX_ = pointer.x;
    GetNode()->SetAsLastSibling();
    // The glide home from an earlier release would work against the easing in Update.
    Tweens::Kill(face_);

    const IngameManager& battle = IngameManager::Instance();
    battle.playerDescUI->ShowPlayerSkill(*data, *playerData);
    // The first piece aimed at all or at random targets decides how the monsters are marked. A
    // card without such a piece leaves the marks as they are.
    const auto wide = std::ranges::find_if(li_SkillPiece, [](const SkillPieceData& piece) {
        return piece.targetType == SkillTargetType::All || piece.targetType == SkillTargetType::RandomTarget;
    });
    if (wide == li_SkillPiece.end()) return;
    for (MonsterUnit* monster : battle.monsterUnitManager->GetEnemy())
        monster->SetTargetUI(wide->targetType == SkillTargetType::RandomTarget);
}

void SkillContent_Hand::Update() {
    if (!parentScp || parentScp->selectSkill != this) return;
    const Vec2 pointer = Input::PointerPosition();
    // Uses the lift reached in the previous frame. The outline is redrawn only when the card
    // crosses the line, not on each frame.
    const bool isHigh = pressY >= pressY_UseLimit;
    if (std::exchange(isUseArea, isHigh) != isHigh) RefreshOutLineEffect();

    // Above the line the card grows heavier. If pressY_End were 200, a lift of 150 would follow at
    // (200 - 150) / 200 = 0.25 of the finger's step. The lower bound matters at the very top,
    // where a speed of 0 would keep the card from coming down again.
    const float speed = isHigh ? std::max(kSlowestFollowSpeed, (pressY_End - pressY) / pressY_End) : kFollowSpeed;
    const float direction = pointer.y - std::exchange(prevPos, pointer.y);
    SetLift(std::clamp(pressY + direction * speed, 0.f, pressY_End));
    // The description fades as the card rises: half visible midway to the line, and at alpha 0 on
    // it.
    IngameManager::Instance().playerDescUI->SetAlpha(1 - pressY / pressY_UseLimit);

    // The cap makes a long frame land on the target instead of beyond it: 0.1 s would otherwise
    // give a step of 1.8.
    const float step = std::min(1.f, kEasing * Time::RealDelta());
    const float sway = std::clamp((pointer.x - pressX_) * kSwayShare, -kWidestSway, kWidestSway);
    face_->SetScale(Lerp(face_->Scale().x, isHigh ? kArmedScale : kHeldScale, step));
    face_->SetLocalPosition(Lerp(face_->LocalPosition(), Vec2{sway, 0}, step));
    // Taken from the eased position, not from the target sway, so that lean and sway move
    // together.
    face_->SetRotation(face_->LocalPosition().x * kLeanPerSway);
    liftHint_->SetActive(!isHigh && IsPlayable());
}

// Keeps pressY and the height of the node in step, and leaves x alone.
void SkillContent_Hand::SetLift(float lift) {
    pressY = lift;
    GetNode()->SetLocalPosition({GetNode()->LocalPosition().x, SkillSelectUI::fUpPos + lift});
}

// Goes by isUseArea as Update last left it. The checks run from the general to the particular: a
// card that is both unusable and too dear is refused with the seal warning, not for lack of mana.
void SkillContent_Hand::Deselect() {
    parentScp->DeselectAllCard(this);
    IngameManager::Instance().playerDescUI->Hide();
    if (!isUseArea) {
        ResetSelect();
        playerData->RefreshPlayerTargetUI();
    } else if (!data->isUseable) {
        Refuse("SKILL_SEAL_WARNING");
    } else if (!IsPlayable()) {
        TutorialSteps::Next(TutorialStep::UseSkill_2);
        Refuse("LACK_MANA");
    } else {
        Use();
    }
}

void SkillContent_Hand::Refuse(const char* reasonKey) {
    PopupSkillWarning::Instance().Show(LanguageCsv::GetString(reasonKey));
    ResetSelect();
    playerData->RefreshPlayerTargetUI();
}

void SkillContent_Hand::Use() {
    parentScp->SetState(SkillSelectUI::State::UseReady);
    isUseArea = false;
    // Update lets go of the card here; otherwise it would keep setting the face's position and
    // scale against the tweens below.
    parentScp->selectSkill = nullptr;
    HighlightOwner(false);

    // Oblivion comes first, so an equipment card that has it shows the oblivion effect. Cards with
    // neither show none.
    const char* effect = data->CheckSubValue(SkillSubValueType::Oblivion) ? "Effect_Skill_oblivion"
                         : data->type == CardType::Equipment              ? "Effect_Equip"
                                                                          : nullptr;
    if (effect) EffectManager::Instance().ShowEffect(effect, GetNode()->WorldPosition(), parentScp->tr_HandEffect);
    ReportUse();

    cg->alpha = 1;
    Tweens::LocalMoveY(face_, 70, kLeaveTime);
    Tweens::Scale(face_, 1.3f, kLeaveTime);
    // The parent receives the card only when it has faded out, 0.2 s after the release.
    Tweens::Fade(cg, 0, kLeaveTime).SetEase(Ease::Linear).OnComplete([this] { parentScp->UseSkill(this); });
}

// Each use counts once under the card's ID. A tactic or attack card with an owner counts twice
// more, for the character and for its kind; other cards add nothing further.
void SkillContent_Hand::ReportUse() const {
    using enum TutorialStep;
    MissionManager::IncreaseMissionProgress(MissionType::PlayCard, 1, data->id);
    if (const PlayerCharacter* character = data->parentCharacter) {
        if (data->type == CardType::Tactic) {
            MissionManager::IncreaseMissionProgress(MissionType::PlayCharacterSkillCard, 1, character->tableData.id);
            MissionManager::IncreaseMissionProgress(MissionType::PlaySkillCard, 1);
        } else if (data->type == CardType::Attack) {
            MissionManager::IncreaseMissionProgress(MissionType::PlayCharacterAttackCard, 1, character->tableData.id);
            MissionManager::IncreaseMissionProgress(MissionType::PlayAttackCard, 1);
        }
    }
    TutorialSteps::Next({UseSkill_7, UseSkill_6, UseSkill_5, UseSkill_4, UseSkill_3, UseSkill_1});
}

void SkillContent_Hand::ResetSelect() {
    // A card that is not the selected one skips the glide but still loses its hint and outline.
    if (parentScp->selectSkill == this) {
        parentScp->selectSkill = nullptr;
        // The card is home at once; only its face glides after it.
        constexpr float kGlideTime = 0.16f;
        // Hands the lift over from the node to the face, so the picture does not jump: with a lift
        // of 120 the face moves up by 120 while the node drops by as much. It has to read pressY
        // before SetLift clears it.
        face_->SetLocalPosition(face_->LocalPosition() + Vec2{0, pressY});
        Tweens::Sequence(face_)
            .Append(Tweens::LocalMove(face_, {}, kGlideTime))
            .Join(Tweens::Scale(face_, 1, kGlideTime))
            .Join(Tweens::Rotate(face_, 0, kGlideTime));
        SetLift(0);
    }
    liftHint_->SetActive(false);
    // Cleared before the redraw, or the white glow and the owner's highlight would stay on.
    isUseArea = false;
    RefreshOutLineEffect();
}

}  // namespace vorak
