// The pieces that give or break shields, heal, and change the conditions that units hold.
#include "battle/effects/SkillEffectUI.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/views/Cues.h"
#include "ui/effects/MoveTextManager.h"

namespace vorak {

// Without an amount, each target gets the piece's result taken anew.
Routine SkillEffectUI::ShieldEach(PieceUse use, UnitList targets, std::optional<int> amount) {
    // The shields go up one after another, each awaited. The second argument tells the unit
    // whether the shield comes from a played card.
    for (const auto& target : targets)
        co_await target->AddShield_Skill(amount ? *amount : use.Result(), use.card != nullptr);
}

Routine SkillEffectUI::ShieldUp(PieceUse use) {
    const UnitList targets = use.Targets();
    // Without a target the routine ends at once and does not take its frame.
    if (targets.empty()) co_return;
    co_await ShieldEach(use, targets);
    co_await NextFrame();
}

Routine SkillEffectUI::Hardening(PieceUse use) {
    return ShieldUp(use);
}

Routine SkillEffectUI::FocusDefence(PieceUse use) {
    const UnitList targets = use.Targets();
    if (targets.empty() || !use.Player()) co_return;
    // Counted before the loop below empties the hand; afterwards it would be zero.
    const int dropped = static_cast<int>(use.Player()->li_Hand.size());
    while (use.Player()->DropSkill(0, false)) co_await use.Player()->ShowDrop(0);
    // Each target gets the result times the cards dropped: four cards and a result of 5 give 20.
    // The result is read after the drops, and anew for each target.
    for (const auto& target : targets)
        co_await target->AddShield_Skill(WrapMul(use.Result(), dropped), use.card != nullptr);
    co_await NextFrame();
}

Routine SkillEffectUI::MindDefence(PieceUse use) {
    const UnitList targets = use.Targets();
    if (targets.empty() || !use.card) co_return;
    // Worked out once, so every target gets the same shield: a used cost of 3 and a result of 4
    // give 12.
    co_await ShieldEach(use, targets, WrapMul(use.card->usedCost, use.Result()));
    co_await NextFrame();
}

Routine SkillEffectUI::Hunting(PieceUse use) {
    // Looks at the units aimed at by the attack pieces of the same card, so it needs those pieces
    // to have played before it. One dead unit is enough, and more of them don't add further
    // shields. The shield goes to the user, whatever the piece's own targets are.
    if (std::ranges::any_of(li_SelectedTarget, [](const BaseUnit* unit) { return unit && !unit->IsAlive(); })) {
        co_await use.user->AddShield_Skill(use.Result(), true);
    }
    co_await NextFrame();
}

Routine SkillEffectUI::Scabbard(PieceUse use) {
    const UnitList targets = use.Targets();
    if (use.Player() && use.Player()->HandHoldsOnly(CardType::Attack)) co_await ShieldEach(use, targets);
}

Routine SkillEffectUI::CollectDefence(PieceUse use) {
    const UnitList targets = use.Targets();
    // Null when the condition is missing or used up, and then nothing is spent.
    const ConditionPtr collected = use.Reserve();
    if (targets.empty() || !collected) co_return;
    // The reserve is spent once, before the first shield, and each target gets the whole amount.
    // With a result of 5, a reserve of 8 gives 5 and a reserve of 3 gives 3.
    co_await ShieldEach(use, targets, use.Spend(*collected, use.Result()));
    co_await NextFrame();
}

Routine SkillEffectUI::ConditionDefence(PieceUse use) {
    // The test looks at the unit the user is aiming at, while the shields go to the piece's
    // targets, which may be others.
    const BaseUnit* opponent = use.user->currentTarget;
    if (opponent && opponent->HasCondition(use.data.NamedCondition())) co_await ShieldEach(use, use.Targets());
}

Routine SkillEffectUI::WeakPointAttack(PieceUse use) {
    constexpr Color kShieldColor{0, 1, 1};
    for (const auto& target : use.Targets()) {
        // Worked out before the shield is lowered, so that the floating text and the loss show the
        // same number.
        const int broken = PercentOf(use.data.value, target->GetShield());
        MoveTextManager::Instance().ShowParabolaText(GetNode(), target->GetShieldTransform()->WorldPosition(),
                                                     kShieldColor, fmt::format("-{0}", broken), 50);
        target->AddShield(-broken);
    }
    co_await NextFrame();
}

Routine SkillEffectUI::Heal(PieceUse use) {
    const UnitList targets = use.Targets();
    if (targets.empty()) co_return;
    for (const auto& target : targets) target->IncreaseHp(use.user, use.Result());
    co_await NextFrame();
}

Routine SkillEffectUI::RemoveCondition(PieceUse use) {
    const UnitList targets = use.Targets();
    if (targets.empty()) co_return;
    for (const auto& target : targets) {
        // Goes by the type of each held condition and removes every debuff, not one that the piece
        // names. The refresh comes after, so it sees only what is left.
        std::erase_if(target->li_Condition,
                      [](const ConditionPtr& held) { return held->tableData.type == ConditionType::Debuff; });
        target->RefreshCondition();
    }
    co_await NextFrame();
}

Routine SkillEffectUI::ConditionMultiply(PieceUse use) {
    Cues::Sound("snd_deBuff");
    for (const auto& target : use.Targets()) {
        const ConditionPtr condition = target->FindCondition(use.data.NamedCondition());
        if (!condition) continue;
        Cues::EffectOn("Effect_StoneCharge_0", *target);
        // Changes the held condition itself, since the pointer is shared with the unit: a count of
        // 3 and a value of 2 make 6. The refresh has to follow for the unit to take up the new
        // count.
        condition->count = WrapMul(condition->count, use.data.value);
        target->RefreshCondition();
    }
    co_await NextFrame();
}

}  // namespace vorak
