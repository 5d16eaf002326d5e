// Stats, hit points, the shield and the damage road.
#include "battle/units/BaseUnit.h"

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/Battle.h"
#include "battle/units/MonsterUnit.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "battle/units/views/Cues.h"
#include "battle/units/views/MetastasisIcon.h"
#include "battle/units/views/UnitPanel.h"
#include "engine/templates/Templates.h"
#include "player/MissionManager.h"
#include "ui/effects/SpineEffect.h"

namespace vorak {
namespace {

// The percentage that all stacks of the condition come to.
int StackedPercent(const ConditionData& condition) {
    return WrapMul(condition.Value(), condition.count);
}

}  // namespace

bool BaseUnit::IsLocalPlayer() const {
    return isPlayer && playerUnit->isMyUnit;
}

// Both sides are cast first, because whole-number division would give 0 for a unit below full hit
// points.
float BaseUnit::HpRatio() const {
    return static_cast<float>(hp) / static_cast<float>(GetMaxHp());
}

// Works in two passes. Stacked kinds each take their percentage from the base, and the sum is held
// at 0 or more. Suppression and Petrification then cut that sum. With a base of 100, AtkUp of 10
// held three times gives 130, and a Suppression of 50 leaves 65.
int BaseUnit::GetAtk() const {
    using enum ConditionId;
    const int base = metastasisDamage != 0 && HasCondition(Metastasis) ? metastasisDamage : int{baseStat.atk};
    EInt32 atk = base;
    for (const ConditionPtr& condition : li_Condition) {
        if (condition->id == AtkUp) atk += PercentOf(StackedPercent(*condition), base);
        if (condition->id == AtkDown) atk -= PercentOf(StackedPercent(*condition), base);
        // The count itself is the percentage here, since the tick adds the row's value to it.
        if (condition->id == Enrage) atk += PercentOf(condition->count, base);
    }

    // Both cuts below are taken from this one number, so their order in the list doesn't matter.
    // Together they may pass 100 percent, hence the second clamp.
    const int stacked = atk = std::max<int>(0, atk);
    for (const ConditionPtr& condition : li_Condition) {
        if (condition->id == Suppression || condition->id == Petrification)
            atk -= PercentOf(condition->Value(), stacked);
    }
    return std::max<int>(0, atk);
}

// Follows the two passes of GetAtk, but Petrification raises defence where it lowers attack. From
// 100, a Fear of 20 and a Petrification of 50 give 130.
int BaseUnit::GetDef() const {
    using enum ConditionId;
    EInt32 def = baseStat.def;
    for (const ConditionPtr& condition : li_Condition) {
        if (condition->id == DefUp) def += PercentOf(StackedPercent(*condition), baseStat.def);
        if (condition->id == DefDown) def -= PercentOf(StackedPercent(*condition), baseStat.def);
    }

    const int stacked = def = std::max<int>(0, def);
    for (const ConditionPtr& condition : li_Condition) {
        if (condition->id == Fear) def -= PercentOf(condition->Value(), stacked);
        if (condition->id == Petrification) def += PercentOf(condition->Value(), stacked);
    }
    return std::max<int>(0, def);
}

// The order matters: hit conditions change the damage, the shield absorbs its part, and the
// remaining conditions see what is left. A hit of 30 on a shield of 12 shows 12 absorbed and
// passes 18 on.
int BaseUnit::TakeDamage(DamageType type, int totalDamage, BaseUnit* source) {
    int damage = ApplyHitConditions(type, totalDamage, source);
    int absorbed = 0;
    CheckShield(damage, absorbed, type, source);
    const bool gotThrough = damage > 0;
    // Skipped when the shield took everything, so such a hit uses up no Minimization or Ecdysis
    // stack.
    if (gotThrough) damage = CheckTakeDamageCondition(damage, type, source);
    ShowHit(absorbed, damage, gotThrough);
    // A hit on a dead unit is still shown, but it is neither recorded nor taken from the hit
    // points.
    if (!IsAlive()) return damage;

    // Runs before the loss, so the hit is recorded while `hp` still holds the old value.
    RecordHit(type, damage, source);
    DecreaseHp(damage);
    AfterHit();
    return damage;
}

// Wound and Adaptation both take their percentage from the incoming damage, not from each other's
// result. A hit of 100 with a Wound of 50 and an Adaptation of 30 comes to 120.
int BaseUnit::ApplyHitConditions(DamageType type, int damage, BaseUnit* source) {
    if (HasFlag(type, DamageType::IgnoreHitCondition)) return damage;
    if (!HasFlag(type, DamageType::AwakenSkill)) ReactToHit(type, source);

    EInt32 adjusted = damage;
    if (const auto wound = FindCondition(ConditionId::Wound)) adjusted += PercentOf(wound->Value(), damage);
    if (const auto adaptation = FindStack(ConditionId::Adaptation)) {
        // This may erase the condition from the list. The local shared pointer keeps it alive for
        // the next line.
        ReduceConditionDuration(ConditionId::Adaptation);
        adjusted -= PercentOf(adaptation->Value(), damage);
    }
    damage = std::max<int>(0, adjusted);
    if (source) RewardAttacker(type, damage, *source);
    return damage;
}

void BaseUnit::ReactToHit(DamageType type, BaseUnit* source) {
    const auto counter = FindCondition(ConditionId::CounterAttack);
    // The Count flag marks a counter hit. Without this check two units holding CounterAttack would
    // answer each other without end.
    if (counter && source && source != this && !HasFlag(type, DamageType::Count)) {
        source->TakeDamage(DamageType::Count,
                           SkillManager::GetResultValue(SkillPieceData(counter->tableData.value), *this), this);
    }
    TriggerCondition(ConditionId::Rage, ConditionId::AtkUp);
}

// `damage` is the amount after Wound and Adaptation but before the shield, so Collect also gathers
// from hits that the shield absorbs.
void BaseUnit::RewardAttacker(DamageType type, int damage, BaseUnit& source) {
    if (const auto collect = source.FindCondition(ConditionId::Collect);
        collect && HasFlag(type, DamageType::AreaAttack)) {
        collect->Add(PercentOf(collect->Value(), damage));
        source.RefreshCondition();
    }
    if (const auto oil = source.FindCondition(ConditionId::Oil); oil && !HasFlag(type, DamageType::FlameThrow)) {
        oil->Add(1);
        source.RefreshCondition();
    }
    // The marker is on the unit that was hit, while the shield goes to the attacker and is sized
    // by the attacker's defence.
    if (const auto marker = FindCondition(ConditionId::DefenceMarker)) source.AddShieldFromDef(*marker);
}

// Splits the hit in place between the two references. When the shield is bypassed, both keep the
// values the caller gave them.
void BaseUnit::CheckShield(int& totalDamage, int& defenceDamage, DamageType type, const BaseUnit* source) {
    if (shield == 0 || HasFlag(type, DamageType::Pierce) || (source && source->HasCondition(ConditionId::Rush))) return;

    defenceDamage = std::min<int>(totalDamage, shield);
    totalDamage -= defenceDamage;
    // A hit equal to the shield counts as breaking it: 10 against 10 takes the second branch.
    if (defenceDamage < shield) {
        AddShield(-defenceDamage);
    } else {
        shield = 0;
        RefreshShield();
    }
    Cues::Effect("Effect_YellowBlood", GetShieldTransform()->WorldPosition());
}

// Shield gained here comes after CheckShield, so it helps against later hits and not this one.
int BaseUnit::CheckTakeDamageCondition(int totalDamage, DamageType type, BaseUnit* source) {
    using enum ConditionId;
    if (HasFlag(type, DamageType::IgnoreReduceHpCondition)) return totalDamage;

    // Comes first because Squat and BloodDrain below work from the reduced damage.
    if (const auto minimization = FindStack(Minimization)) {
        totalDamage = minimization->Value();
        ReduceConditionDuration(Minimization);
    }
    if (const auto reinforcement = FindCondition(Reinforcement)) AddShieldFromDef(*reinforcement);
    if (const auto ecdysis = FindStack(Ecdysis)) {
        AddShieldFromDef(*ecdysis);
        ReduceConditionDuration(Ecdysis);
    }
    if (HasCondition(Squat)) AddShield(std::abs(totalDamage));
    // The drain is a share of the whole damage, even where that exceeds the hit points left.
    if (const auto drain = source && source != this ? source->FindCondition(BloodDrain) : nullptr) {
        source->IncreaseHp(this, PercentOf(drain->Value(), totalDamage));
    }
    return totalDamage;
}

void BaseUnit::DecreaseHp(int damage) {
    if (!IsAlive()) return;
    // Capped so that the counters below gather real losses: a hit of 30 on 5 hit points counts as
    // 5.
    damage = std::min<int>(damage, hp);
    if (damage > 0) takeDamageValue = WrapAdd(takeDamageValue, damage);
    if (const auto atrophy = FindCondition(ConditionId::Atrophy)) atrophy->Add(damage);
    if (const auto metastasis = FindCondition(ConditionId::Metastasis)) GatherMetastasis(*metastasis, damage);

    // After the cap this comparison holds just when the hit is deadly. The unit then goes straight
    // to the restored amount without passing through 0, and ReduceConditionDuration has already
    // redrawn the conditions.
    if (const auto resurrection = FindStack(ConditionId::Resurrection); resurrection && hp <= damage) {
        ReduceConditionDuration(ConditionId::Resurrection);
        const int restored = PercentOf(resurrection->Value(), GetMaxHp());
        HealEffect(restored);
        SetHP(restored);
        return;
    }
    SetHP(hp - damage);
    RefreshCondition();
}

void BaseUnit::GatherMetastasis(ConditionData& metastasis, int damage) {
    metastasis.Add(PercentOf(metastasis.Value(), damage));
    // Created at the first gathering and reused afterwards, so other code must expect it to be
    // null until then.
    if (!metastasisIcon_) {
        metastasisIcon_ = Templates::Instantiate<MetastasisIcon>("UI/MetastasisIcon", GetNode());
        metastasisIcon_->SetPosition(conditionPoint,
                                     isPlayer ? Panel().HpBarNode() : monsterUnit->monsterUI->IntentionNode());
    }
    metastasisIcon_->SetValue(metastasis.count);
}

void BaseUnit::IncreaseHp(const BaseUnit* source, int heal) {
    if (!IsAlive()) return;
    // Capped at what is missing, so the mission counts real healing: at 90 of 100, a heal of 30
    // counts as 10.
    heal = std::min(heal, GetMaxHp() - hp);
    if (IsLocalPlayer() && source && source->isPlayer) MissionManager::IncreaseMissionProgress(MissionType::Heal, heal);
    HealEffect(heal);
    SetHP(hp + heal);
}

void BaseUnit::HealEffect(int value) {
    Cues::Effect("Effect_HealOnce", Panel().HpBarNode()->WorldPosition());
    Cues::Gain(Panel().HpBarNode(), value);
}

void BaseUnit::SetHP(int value) {
    hp = value;
    RefreshHpBar();
}

void BaseUnit::RefreshHpBar() {
    Panel().SetHp(hp, GetMaxHp(), fmt::format("{0} / {1}", hp, GetMaxHp()));
}

// Draws a preview and leaves `hp` alone. A full bar or a heal of 0 or less shows none.
void BaseUnit::SetHealValueHpBar(int healingValue) {
    if (healingValue <= 0 || hp >= GetMaxHp()) return;
    Panel().SetHealPreview(hp + healingValue, GetMaxHp(),
                           fmt::format("{0} <color=#FFC000>+ {1}</color> / {2}", hp, healingValue, GetMaxHp()));
}

void BaseUnit::AddShield(int addValue) {
    // Taking away more than there is stops at 0. An added value of 0 goes the way of a loss,
    // without the gain effects or mission progress.
    shield = std::max(0, shield + addValue);
    if (addValue <= 0) {
        Cues::Sound(shield == 0 ? "snd_guard_no" : "snd_defenceLose");
        RefreshShield();
        return;
    }

    Cues::Sound("snd_defenceGet");
    Cues::Glow(GetShieldTransform());
    Cues::Gain(GetShieldTransform(), addValue);
    if (IsLocalPlayer()) MissionManager::IncreaseMissionProgress(MissionType::GainShield, addValue);
    if (const auto fortification = FindCondition(ConditionId::Fortification)) {
        const int cap = WrapMul(fortification->Value(), GetDef());
        // Fortification gathers gained shield up to its value times the defence: with 2 and 30 the
        // cap is 60, so 50 plus 20 becomes 60. The check keeps a count that is already above a
        // fallen cap from being lowered.
        if (fortification->count < cap) {
            fortification->count = std::min(WrapAdd(fortification->count, addValue), cap);
            RefreshCondition();
        }
    }
    RefreshShield();
}

Routine BaseUnit::AddShield_Skill(int addValue, bool skillUse) {
    AddShield(addValue);
    if (skillUse && addValue > 0) co_await AttackWithCondition(ConditionId::CounterDefence);
}

void BaseUnit::AddShieldFromDef(const ConditionData& condition) {
    AddShield(PercentOf(condition.Value(), GetDef()));
}

void BaseUnit::ResetShield() {
    // One stack of Endure is spent to keep the whole shield through this reset.
    if (HasCondition(ConditionId::Endure)) {
        ReduceConditionDuration(ConditionId::Endure);
        return;
    }
    shield = 0;
    RefreshShield();
}

void BaseUnit::RefreshShield() {
    Panel().SetShield(shield);
    // The number is redrawn each time, but the effect plays just when the shield appears or
    // disappears. Code that writes `shield` directly must call this afterwards.
    if (isDefOn_ == (shield > 0)) return;

    isDefOn_ = shield > 0;
    auto* effect = Cues::Effect("EffectSpine_Shield", GetShieldTransform()->WorldPosition())->As<SpineEffect>();
    const float size = isPlayer ? 0.5f : 0.3f;
    effect->SetSpineSize({size, size});
    effect->Show(isDefOn_ ? "success" : "fail", false);
}

Node* BaseUnit::GetShieldTransform() const {
    return Panel().ShieldNode();
}

}  // namespace vorak
