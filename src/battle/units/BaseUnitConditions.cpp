// The list of conditions and its tick.
#include "battle/effects/SkillEffectUI.h"
#include "battle/units/BaseUnit.h"
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/views/Cues.h"
#include "battle/units/views/MetastasisIcon.h"
#include "battle/units/views/UnitPanel.h"
#include "ui/effects/ConditionEffect.h"
#include "ui/effects/MissileEffect.h"

namespace vorak {
namespace {

constexpr float kIndomitableHpRatio = 0.25f;
constexpr int kDeathDamage = 99'999'999;

SkillEffectUI& Interpreter() {
    return *Battle::Current().skillEffectUI;
}

// The piece that the condition's table row describes.
PieceUse PieceOf(const ConditionData& condition, BaseUnit* holder) {
    return {SkillPieceData(condition.tableData.value), holder};
}

}  // namespace

// Returns a shared pointer, so a caller can go on reading the condition after it has left the
// list.
ConditionPtr BaseUnit::FindCondition(ConditionId id) const {
    const auto found = std::ranges::find(li_Condition, id, &ConditionData::id);
    return found == li_Condition.end() ? nullptr : *found;
}

ConditionPtr BaseUnit::FindStack(ConditionId id) const {
    ConditionPtr condition = FindCondition(id);
    return condition && condition->count > 0 ? condition : nullptr;
}

int BaseUnit::CountConditions(int conditionType) const {
    return static_cast<int>(
        std::ranges::count(li_Condition, conditionType, [](const ConditionPtr& held) { return held->tableData.type; }));
}

int BaseUnit::CountBuffsAndDebuffs() const {
    return static_cast<int>(li_Condition.size()) - CountConditions(ConditionType::Special);
}

// Special conditions go to the front, the newest first, and others to the end. Duplicates aren't
// checked for here, so the caller must first look for a held one of the same id.
void BaseUnit::AddConditon(ConditionPtr data) {
    const auto place = data->tableData.type == ConditionType::Special ? li_Condition.begin() : li_Condition.end();
    li_Condition.insert(place, std::move(data));
}

void BaseUnit::ClearConditions() {
    li_Condition.clear();
    // What Metastasis stored goes with it.
    metastasisDamage = 0;
    if (metastasisIcon_) metastasisIcon_->SetValue(0);
    RefreshCondition();
}

void BaseUnit::RefreshCondition() {
    Panel().SetConditions(*this);
}

// A condition starts unarmed, so one added during a tick sits that tick out unless it is armed
// meanwhile.
void BaseUnit::AcitveConditionReduceCheck() {
    for (const ConditionPtr& condition : li_Condition) condition->isReduceCheck = true;
}

void BaseUnit::ReduceConditionDuration(ConditionId id) {
    if (const ConditionPtr condition = FindCondition(id)) {
        condition->Add(-1);
        // Erasing during a tick would shift the entries that its index still has to reach.
        if (condition->count <= 0 && !isCheckCondition_) std::erase(li_Condition, condition);
    }
    RefreshCondition();
}

void BaseUnit::TriggerCondition(ConditionId held, ConditionId routine) {
    if (HasCondition(held)) Interpreter().StartRoutine(GiveWithCondition(held, routine));
}

Routine BaseUnit::GiveWithCondition(ConditionId held, ConditionId routine) {
    if (const auto condition = FindCondition(held))
        co_await Interpreter().ConditionPiece(routine, PieceOf(*condition, this));
}

Routine BaseUnit::AttackWithCondition(ConditionId held) {
    const auto condition = FindCondition(held);
    if (!condition) co_return;
    if (isPlayer) {
        co_await Interpreter().NormalAttack(PieceOf(*condition, this));
    } else {
        co_await Interpreter().ENormalAttack(PieceOf(*condition, this));
    }
}

// There is no source, so nobody is countered, rewarded or healed by drain. A value of 5 on a
// maximum of 200 deals 10.
void BaseUnit::TakeConditionDamage(const ConditionData& condition) {
    TakeDamage(kDirectDamage, PercentOf(condition.Value(), GetMaxHp()), nullptr);
}

// An armed condition of the matching type acts first, then counts down, then expires if it has
// reached 0. One with a count of 1 therefore still acts in its last tick.
Routine BaseUnit::ReduceConditionDuration(ConditionCheckType reduceType) {
    isCheckCondition_ = true;
    // By index: the effects may add conditions.
    for (std::size_t i = 0; i < li_Condition.size(); ++i) {
        // The copy keeps the condition alive across the waits below, even if an effect clears the
        // list.
        const ConditionPtr condition = li_Condition[i];
        if (!condition->isReduceCheck) continue;
        if (condition->reduceType == reduceType) {
            co_await TickCondition(condition);
            if (condition->CountsDown()) condition->Add(-1);
        }
        // Stands outside the type check, so an armed condition of another type that is already at
        // 0 expires here too.
        if (condition->count == 0) co_await ExpireCondition(condition);
    }

    std::erase_if(li_Condition, [](const ConditionPtr& condition) {
        // Kinds that aren't counted down stay in the list at 0, ready to gather again. Poison is
        // the exception.
        return condition->count == 0 && (condition->CountsDown() || condition->id == ConditionId::Poison);
    });
    RefreshCondition();
    isCheckCondition_ = false;
    if (isPlayer) playerUnit->CheckPlayerTarget();
}

Routine BaseUnit::TickCondition(ConditionPtr condition) {
    switch (condition->id) {
        using enum ConditionId;
        case Madness: co_await GiveWithCondition(Madness, AtkUp); break;
        case Indomitable:
            // At a maximum of 100 this acts at 25 hit points but not at 26.
            if (HpRatio() <= kIndomitableHpRatio) co_await GiveWithCondition(Indomitable, DefUp);
            break;
        case Burn: TakeConditionDamage(*condition); break;
        // DecreaseHp gathers lost hit points in this count, and the tick starts it afresh.
        case Atrophy: condition->count = 0; break;
        case Metastasis: co_await ReleaseMetastasis(condition); break;
        // GetAtk reads the count as a percentage, so a value of 10 adds ten points to it at each
        // tick.
        case Enrage: condition->Add(condition->Value()); break;
        case Gloomy:
            if (isPlayer) {
                const float perMana = Percent(condition->Value()) * static_cast<float>(GetMaxHp());
                // Truncated after multiplying by the mana: 5 percent of 90 is 4.5, and with 3 mana
                // that deals 13, where truncating first would give 12.
                TakeDamage(kDirectDamage, TruncToInt(perMana * static_cast<float>(playerUnit->mana)), nullptr);
            }
            break;
        case Poison: TickPoison(*condition); break;
        default: break;
    }
}

// Must run while the spent condition is still in the list, because GiveWithCondition looks it up
// there by id.
Routine BaseUnit::ExpireCondition(ConditionPtr condition) {
    switch (condition->id) {
        using enum ConditionId;
        case Explosion: co_await Interpreter().ExplosionAttack(PieceOf(*condition, this)); break;
        case Exhaustion: co_await GiveWithCondition(Exhaustion, AtkDown); break;
        case Corrosion: co_await GiveWithCondition(Corrosion, DefDown); break;
        case DoubleDefence: AddShieldFromDef(*condition); break;
        case Death:
            Cues::EffectOn("Effect_Skill_Debuff", *this)
                ->As<ConditionEffect>()
                ->ShowDebuffEffect(PieceId(Death, SkillTargetType::Self));
            // Pierce gets past the shield. DecreaseHp looks at no flags, so a Resurrection stack
            // still answers this hit.
            TakeDamage(DamageType::Pierce | DamageType::IgnoreAllCondition, kDeathDamage, this);
            break;
        default: break;
    }
}

Routine BaseUnit::ReleaseMetastasis(ConditionPtr metastasis) {
    if (metastasisIcon_) metastasisIcon_->SetValue(0);
    if (metastasisIcon_ && metastasis->count != 0) {
        const Vec2 start = metastasisIcon_->tr_startPos->WorldPosition();
        const Vec2 end = metastasisIcon_->tr_endPos->WorldPosition();
        co_await Cues::Effect("Effect_Metastasis", start)->As<MissileEffect>()->Show(start, end);
        Cues::Sound("snd_defenceGet");
        Cues::Effect("Effect_MetastasisApply", end);
    }
    // The gathered amount becomes the base attack that GetAtk uses. It is read after the flight,
    // so damage gathered meanwhile is included. A release with nothing gathered sets 0, which
    // brings back the normal base.
    metastasisDamage = std::exchange(metastasis->count, 0);
}

void BaseUnit::TickPoison(ConditionData& poison) {
    Cues::Sound("snd_magicDark");
    Cues::EffectOn("Effect_Normal_Poison", *this);
    TakeDamage(DamageType::Poison | DamageType::IgnoreHitCondition, poison.count, nullptr);
    // Truncation makes the poison run out: with a value of 50, a count of 10 goes to 5, 2, 1 and
    // 0.
    poison.count = TruncToInt((1.f - Percent(poison.Value())) * static_cast<float>(poison.count));
}

}  // namespace vorak
