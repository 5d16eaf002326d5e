// The pieces that deal damage. Each takes its targets before it tests anything, since that may be a draw.
#include "battle/effects/SkillEffectUI.h"
#include "battle/effects/SkillStage.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "battle/units/views/Cues.h"

namespace vorak {

// The targets may have died since they were taken; they are hit all the same.
void SkillEffectUI::HitEach(const PieceUse& use, const UnitList& targets, std::string_view effect, Blow blow) {
    for (const auto& target : targets) {
        // An empty name means no effect on the single targets, as ShieldAttack wants.
        if (!effect.empty()) Cues::EffectOn(effect, *target);
        // A set amount replaces the piece's result even when it is 0, so a factor of 0 gives a
        // blow of 0 and not one of full strength.
        target->TakeDamage(GetTargetDamageType(use.data, blow.base), blow.amount ? *blow.amount : use.Result(),
                           use.user);
    }
}

// The sound is played once for the strike, the effect once for each target.
void SkillEffectUI::StrikeWithCard(const PieceUse& use, const UnitList& targets, Blow blow) {
    Cues::Sound(GetSoundName(use.card.get()));
    HitEach(use, targets, GetEffectName(use.card.get()), blow);
}

// The gate is worked out by the caller before the targets are taken here. `use` comes by value
// because the coroutine goes on after the call has returned, when a reference might no longer
// hold.
Routine SkillEffectUI::StrikeIf(bool gate, PieceUse use, Blow blow) {
    const UnitList targets = use.Targets();
    if (targets.empty() || !gate) co_return;
    StrikeWithCard(use, targets, blow);
    co_await NextFrame();
}

// No factor means no strike at all, while a factor of 0 still strikes, for 0. With a result of 6
// and a factor of 3 each target is hit for 18. Without a factor the amount is worked out as 0 but
// never used, as the gate is shut.
Routine SkillEffectUI::StrikeTimes(PieceUse use, std::optional<int> factor) {
    return StrikeIf(factor.has_value(), use, {.amount = WrapMul(factor.value_or(0), use.Result())});
}

// The same targets are hit in every volley. A hit count of 3 strikes at once, after one gap and
// after two, then waits a third gap and a frame; a count of 0 or less only waits the frame.
Routine SkillEffectUI::Volleys(PieceUse use, UnitList targets) {
    for (int left = SkillManager::GetHitCount(use.data); left > 0; --left) {
        StrikeWithCard(use, targets, {});
        co_await WaitSeconds(kVolleyGap);
    }
    co_await NextFrame();
}

// Strikes only if the user's last used skill is of the given type. With targets present it takes
// its frame whether or not it strikes, unlike StrikeIf behind a shut gate.
Routine SkillEffectUI::Chain(PieceUse use, CardType previous) {
    const UnitList targets = use.Targets();
    if (targets.empty()) co_return;
    if (use.user->lastUsedSkill && use.user->lastUsedSkill->type == previous) StrikeWithCard(use, targets, {});
    co_await NextFrame();
}

Routine SkillEffectUI::NormalAttack(PieceUse use) {
    return StrikeIf(true, use, {});
}

// Only the base damage type differs from NormalAttack; the amount is still the piece's result.
Routine SkillEffectUI::PierceAttack(PieceUse use) {
    return StrikeIf(true, use, {.base = DamageType::Pierce});
}

Routine SkillEffectUI::Bleeding(PieceUse use) {
    return StrikeIf(true, use, {.base = kDirectDamage});
}

Routine SkillEffectUI::MultiAttack(PieceUse use) {
    const UnitList targets = use.Targets();
    if (!targets.empty()) co_await Volleys(use, targets);
}

// Has no test for an empty list, so the shake, the sounds and the gaps take place even without a
// target.
Routine SkillEffectUI::MultiAttack_Turn(PieceUse use) {
    ShakeCamera();
    return Volleys(use, use.Targets());
}

Routine SkillEffectUI::ShieldAttack(PieceUse use) {
    const UnitList targets = use.Targets();
    if (targets.empty()) co_return;
    // One effect for the whole area, so HitEach gets no name to show on each target.
    Cues::Effect("Effect_Skill_Srush", stage_->AreaAttackPosition());
    Cues::Sound(GetSoundName(use.card.get()));
    HitEach(use, targets, {}, {});
    co_await NextFrame();
}

Routine SkillEffectUI::ExplosionAttack(PieceUse use) {
    const UnitList targets = use.Targets();
    if (targets.empty()) co_return;
    Cues::Sound("snd_shootBomb");
    ShakeCamera();
    HitEach(use, targets, "Effect_Normal_Bomb", {});
    co_await NextFrame();
}

Routine SkillEffectUI::ChainAttack(PieceUse use) {
    return Chain(use, CardType::Attack);
}

Routine SkillEffectUI::ChainTactic(PieceUse use) {
    return Chain(use, CardType::Tactic);
}

// A use without a card has no cost to count and does nothing. A cost of 3 and a result of 5 hit
// for 15.
Routine SkillEffectUI::MindBlast(PieceUse use) {
    return StrikeTimes(use, use.card ? std::optional(use.card->usedCost) : std::nullopt);
}

// Player() gives null when there is no player to count for, and then nothing is struck. The other
// pieces that count a player's cards, conditions or shuffles do the same.
Routine SkillEffectUI::Disturbance(PieceUse use) {
    const PlayerUnit* player = use.Player();
    return StrikeTimes(use, player ? std::optional(player->GetCardTypeCount(CardType::Hindrance)) : std::nullopt);
}

Routine SkillEffectUI::SelfBuffAttack(PieceUse use) {
    const PlayerUnit* player = use.Player();
    return StrikeTimes(use, player ? std::optional(player->CountConditions(ConditionType::Buff)) : std::nullopt);
}

Routine SkillEffectUI::ShuffleAttack(PieceUse use) {
    const PlayerUnit* player = use.Player();
    // The piece's count is the ceiling: with a count of 3, five shuffles still multiply by 3.
    return StrikeTimes(use, player ? std::optional(std::min<int>(use.data.count, player->shuffleCount)) : std::nullopt);
}

Routine SkillEffectUI::AllOutAttack(PieceUse use) {
    const PlayerUnit* player = use.Player();
    return StrikeTimes(use, player ? std::optional(player->GetCardHaveCount()) : std::nullopt);
}

// Only cards beyond the piece's count multiply: 7 cards against a count of 4 strike for three
// times the result. At 4 or fewer there is no strike, not even one for 0.
Routine SkillEffectUI::AddSkillAttack(PieceUse use) {
    const int surplus = use.Player() ? use.Player()->GetCardHaveCount() - use.data.count : 0;
    return StrikeTimes(use, surplus > 0 ? std::optional(surplus) : std::nullopt);
}

// The first card of the turn therefore strikes for 0. The lower bound keeps an empty list from
// giving -1.
Routine SkillEffectUI::TurnUseCardCount_Attack(PieceUse use) {
    // The list already holds the card being played.
    return StrikeTimes(use, std::max(0, static_cast<int>(use.user->li_UsedSkill.size()) - 1));
}

// The mana is a threshold only; this piece takes none of it.
Routine SkillEffectUI::ManaSword(PieceUse use) {
    return StrikeIf(use.Player() && use.Player()->mana >= use.data.count, use, {});
}

Routine SkillEffectUI::AllOutAttack_Requirements(PieceUse use) {
    return StrikeIf(use.Player() && use.Player()->GetCardHaveCount() >= use.data.count, use, {});
}

Routine SkillEffectUI::RageAttack(PieceUse use) {
    return StrikeIf(use.user->IsHpAtMost(use.data.count), use, {});
}

Routine SkillEffectUI::OpponentConditionAttack(PieceUse use) {
    const UnitList targets = use.Targets();
    if (targets.empty()) co_return;
    Cues::Sound(GetSoundName(use.card.get()));
    // Each target has its own factor, so each gets its own HitEach, while the sound is played once
    // above. Two conditions and a result of 4 make 8; a target with none is hit for 0.
    for (const auto& target : targets) {
        HitEach(use, {target}, GetEffectName(use.card.get()),
                {.amount = WrapMul(target->CountBuffsAndDebuffs(), use.Result())});
    }
    co_await NextFrame();
}

// Reads the count of the reserve and leaves it unchanged.
Routine SkillEffectUI::ChargeAttack(PieceUse use) {
    const UnitList targets = use.Targets();
    const ConditionPtr charge = use.Reserve();
    if (targets.empty() || !charge) co_return;
    StrikeWithCard(use, targets, {.amount = PercentOf(use.data.value, charge->count)});
}

Routine SkillEffectUI::CollectAttack(PieceUse use) {
    const UnitList targets = use.Targets();
    const ConditionPtr collected = use.Reserve();
    if (targets.empty() || !collected) co_return;
    // Spent only after both tests, so an attack without a target costs nothing. The blow is what
    // Spend returns, not the piece's result.
    const int amount = use.Spend(*collected, use.Result());
    stage_->ShakeCamera(20, 0.35f);
    StrikeWithCard(use, targets, {.amount = amount});
}

Routine SkillEffectUI::ConditionExplosion(PieceUse use) {
    Cues::Sound("snd_swordLight");
    for (const auto& target : use.Targets()) {
        const ConditionPtr condition = target->FindCondition(use.data.NamedCondition());
        if (!condition) continue;
        // The condition is off the list before the blow lands, and the local pointer keeps its
        // count readable. A count of 4 and a value of 3 hit for 12; the display is refreshed once
        // the blow is done.
        std::erase(target->li_Condition, condition);
        HitEach(use, {target}, "Effect_Slash_3", {.amount = WrapMul(condition->count, use.data.value)});
        target->RefreshCondition();
    }
    co_await NextFrame();
}

Routine SkillEffectUI::FlameThrow(PieceUse use) {
    const UnitList targets = use.Targets();
    const ConditionPtr oil = use.user->FindCondition(ConditionId::Oil);
    if (targets.empty() || !oil || oil->count <= 0) co_return;
    // What Spend returns is the number of volleys, each dealing the piece's full result. Oil at 0
    // or below has already been treated as none.
    const int volleys = use.Spend(*oil, use.data.count);
    Cues::Sound(GetSoundName(use.card.get()));
    for (int volley = 0; volley < volleys; ++volley) {
        HitEach(use, targets, GetEffectName(use.card.get()), {.base = DamageType::FlameThrow});
        co_await WaitSeconds(kVolleyGap);
    }
}

}  // namespace vorak
