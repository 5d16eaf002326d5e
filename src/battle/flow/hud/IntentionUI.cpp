/*
 * Announces a monster's next skill: Show zooms the icon in and then writes the expected damage,
 * Use lets a copy of the icon grow and fade, and Hide clears the marker. Init must come before
 * Show, because the damage is worked out from the stored monster.
 */
#include "battle/flow/hud/IntentionUI.h"

#include <set>

#include "battle/effects/SkillEffectUI.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/hud/SkillDescUI.h"
#include "battle/units/MonsterUnit.h"
#include "battle/units/SkillManager.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "ui/SpriteManager.h"

namespace vorak {
namespace {

constexpr float kZoom = 3;
constexpr float kZoomTime = 0.7f;

}  // namespace

VORAK_COMPONENT(IntentionUI);

void IntentionUI::Awake() {
    sp_Icon = Bind<Image>("sp_Icon");
    sp_IconCopy = Bind<Image>("sp_IconCopy");
    tx_Value = Bind<Text>("tx_Value");
}

// The set sorts the types and drops repeats, so the order of the pieces does not matter: types 3,
// 1, 3, 2 give "icon_intention_1_2". A skill without pieces gives the bare "icon_intention".
std::string IntentionUI::GetIntentionIconName(const IntGrid& skill) {
    std::set<int> types;
    for (const SkillPieceData& piece : SkillEffectUI::GetSkillPiece(skill)) types.insert(piece.intentionType);
    std::string name = "icon_intention";
    for (int named = 0; const int type : types) {
        if (++named <= 2) name += Format("_{0}", type);
    }
    return name;
}

void IntentionUI::Init(MonsterUnit& monster) {
    parent = &monster;
    Hide();
}

void IntentionUI::Show(const MonsterSkillCsv::Data& skill) {
    data = skill;
    // Stops a burst begun by Use, whose completion would otherwise hide the marker just shown.
    Tweens::Kill(this);
    SetActive(true);
    const Sprite* icon =
        SpriteManager::Instance().LoadSprite("SkillIcon_Atlas", GetIntentionIconName(data.skill_value));
    sp_Icon->SetSprite(icon);
    sp_IconCopy->SetSprite(icon);
    sp_IconCopy->SetActive(false);

    sp_Icon->GetNode()->SetScale(kZoom);
    sp_Icon->SetAlpha(0);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(sp_Icon->GetNode(), 1, kZoomTime))
        .Join(Tweens::Fade(sp_Icon, 1, kZoomTime))
        .OnComplete([this] { RefreshText(); });
}

void IntentionUI::Use() {
    sp_IconCopy->SetActive(true);
    sp_IconCopy->GetNode()->SetScale(1);
    sp_IconCopy->SetAlpha(1);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(sp_IconCopy->GetNode(), kZoom, kZoomTime))
        .Join(Tweens::Fade(sp_IconCopy, 0, kZoomTime))
        .OnComplete([this] { Hide(); });
}

// Works the damage out afresh on each call, so it can be repeated while the marker is up. Only the
// first attack piece counts, and a skill without one shows no number. A volley of 3 hits at 12
// reads "12x3".
void IntentionUI::RefreshText() {
    const auto pieces = SkillEffectUI::GetSkillPiece(data.skill_value);
    const auto attack = std::ranges::find(pieces, IntentionType::Attack, &SkillPieceData::intentionType);
    if (attack == pieces.end()) {
        tx_Value->SetText("");
        return;
    }
    const int damage = SkillManager::GetTargetConditionValue(*parent, attack->targetType,
                                                             SkillManager::GetResultValue(*attack, *parent));
    const bool isVolley = attack->Kind() == PieceKind::MultiAttack || attack->Kind() == PieceKind::MultiAttack_Turn;
    tx_Value->SetText(isVolley ? Format("{0}x{1}", damage, SkillManager::GetHitCount(*attack))
                               : std::to_string(damage));
}

void IntentionUI::Hide() {
    SetActive(false);
    tx_Value->SetText("");
    // Hide may run when no battle exists, so the manager is asked for without assuming there is
    // one.
    if (const IngameManager* battle = IngameManager::Existing()) battle->monsterDescUI->Hide();
}

}  // namespace vorak
