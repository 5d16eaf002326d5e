// The monsters' variants. They have one hit effect and sound, take their frame even without targets, and their shields
// never let CounterDefence answer.
#include "battle/effects/SkillEffectUI.h"
#include "battle/units/SkillManager.h"
#include "battle/units/views/Cues.h"
#include "tables/text/LanguageCsv.h"
#include "ui/effects/MoveTextManager.h"

namespace vorak {
namespace {

constexpr const char* kHitEffect = "Effect_MonsterAttack";
constexpr const char* kHitSound = "snd_chr_normal_atk";

}  // namespace

// Gives every target its own sound, shake and blow by passing HitEach a list of one. Nothing waits
// between them, so all the blows land in the same frame.
Routine SkillEffectUI::MonsterHit(PieceUse use, DamageType base) {
    for (const auto& target : use.Targets()) {
        Cues::Sound(kHitSound);
        ShakeCamera();
        HitEach(use, {target}, kHitEffect, {.base = base});
    }
    co_await NextFrame();
}

Routine SkillEffectUI::ENormalAttack(PieceUse use) {
    return MonsterHit(use, DamageType::Normal);
}

Routine SkillEffectUI::EPierceAttack(PieceUse use) {
    return MonsterHit(use, DamageType::Pierce);
}

Routine SkillEffectUI::EMultiAttack(PieceUse use) {
    // Taken once, so all volleys go for the same units.
    const UnitList targets = use.Targets();
    const bool isArea = use.data.targetType == SkillTargetType::All;
    // An area attack sounds once for the whole run, even without targets. Otherwise each volley
    // has its own sound, as long as there is someone to hit.
    if (isArea) Cues::Sound(kHitSound);
    ShakeCamera();
    for (int left = SkillManager::GetHitCount(use.data); left > 0; --left) {
        if (!isArea && !targets.empty()) Cues::Sound(kHitSound);
        HitEach(use, targets, kHitEffect, {});
        // The pause also follows the last volley, so three hits take about 0.3 seconds.
        co_await WaitSeconds(kVolleyGap);
    }
    co_await NextFrame();
}

Routine SkillEffectUI::EMultiAttack_Turn(PieceUse use) {
    return EMultiAttack(use);
}

Routine SkillEffectUI::EShieldAttack(PieceUse use) {
    const UnitList targets = use.Targets();
    // An area attack shows its rush even when nobody is left to hit; a single attack needs a
    // target.
    if (use.data.targetType == SkillTargetType::All || !targets.empty()) {
        Cues::EffectOn("Effect_Skill_Rush", *use.user);
        Cues::Sound(kHitSound);
    }
    HitEach(use, targets, {}, {});
    co_await NextFrame();
}

Routine SkillEffectUI::EHardening(PieceUse use) {
    // Without a card, ShieldEach tells the units that the shield is not from a played one. This
    // clears the routine's own copy, so the caller's piece keeps its card.
    use.card = nullptr;
    co_await ShieldEach(use, use.Targets());
    co_await NextFrame();
}

Routine SkillEffectUI::EShieldUp(PieceUse use) {
    return EHardening(use);
}

// The dispatch table lists this as the player's routine too, so a change here also affects
// players' cards.
Routine SkillEffectUI::EProtection(PieceUse use) {
    return EHardening(use);
}

// Also serves players through the dispatch table. The result is taken anew for each target.
Routine SkillEffectUI::EFirstAid(PieceUse use) {
    for (const auto& target : use.Targets()) target->IncreaseHp(use.user, use.Result());
    co_await NextFrame();
}

Routine SkillEffectUI::EWaiting(PieceUse use) {
    Cues::Sound("snd_mon_stay");
    MoveTextManager::Instance().ShowUpText(GetNode(), use.user->hitPoint->WorldPosition(), Color::White(),
                                           LanguageCsv::GetString("WAITING"), 40, 120);
    co_await NextFrame();
}

}  // namespace vorak
