// SkillManager's formulas.
#include "battle/units/Battle.h"
#include "battle/units/PlayerUnit.h"
#include "battle/units/SkillManager.h"
#include "tables/GlobalCsv.h"

namespace vorak {
namespace {

// `resultType` picks the stat that `value` is a percentage of. Flat takes `value` as the amount
// itself, and an unlisted type yields 0.
int BaseAmount(int resultType, int value, const SkillApplyValue& source) {
    switch (resultType) {
        case ResultType::Flat: return value;
        case ResultType::Atk: return PercentOf(value, source.GetAtk());
        case ResultType::Def: return PercentOf(value, source.GetDef());
        case ResultType::Shield: return PercentOf(value, source.GetShield());
        case ResultType::MaxHp: return PercentOf(value, source.GetMaxHp());
        case ResultType::BaseAtk: return PercentOf(value, source.GetBaseAtk());
        default: return 0;
    }
}

// Only these two target types name a unit before the piece is played.
const BaseUnit* AimedUnit(const BaseUnit& user, SkillTargetType targetType) {
    // Any other target type gives null, which the callers read as "no unit known yet".
    if (targetType == SkillTargetType::Self) return &user;
    return targetType == SkillTargetType::CurrentTarget ? user.currentTarget.Get() : nullptr;
}

// A null unit and a missing condition both count as 0, so callers can pass an aimed unit
// unchecked.
int CountOf(const BaseUnit* unit, ConditionId id) {
    const ConditionPtr condition = unit ? unit->FindCondition(id) : nullptr;
    return condition ? condition->count : 0;
}

// How many times its result an attack piece is expected to deal.
int AttackFactor(const SkillPieceData& data, const PlayerUnit& user) {
    // The test's true or false becomes a factor of 1 or 0: the chain kinds deal their full result
    // after a card of the right type, and nothing otherwise or when no card was used before.
    const auto follows = [&user](CardType type) { return user.lastUsedSkill && user.lastUsedSkill->type == type; };
    switch (data.Kind()) {
        using enum PieceKind;
        // `count` caps the mana that pays off: with a count of 3, 5 mana gives 3 and 2 mana gives
        // 2.
        case MindBlast: return std::min<int>(data.count, user.mana);
        case ChainAttack: return follows(CardType::Attack);
        case ChainTactic: return follows(CardType::Tactic);
        case Disturbance: return user.GetCardTypeCount(CardType::Hindrance);
        case SelfBuffAttack: return user.CountConditions(ConditionType::Buff);
        case OpponentConditionAttack: {
            const BaseUnit* aimed = AimedUnit(user, data.targetType);
            return aimed ? aimed->CountBuffsAndDebuffs() : 0;
        }
        case ShuffleAttack: return std::min<int>(data.count, user.shuffleCount);
        // Here `count` is a threshold, not a cap: enough mana gives the result once, less gives 0.
        case ManaSword: return user.mana >= data.count;
        case Self_CondiCheck_Damage: return user.HasCondition(data.NamedCondition());
        case AllOutAttack: return user.GetCardHaveCount();
        case AllOutAttack_Requirements: return user.GetCardHaveCount() >= data.count;
        case RageAttack: return user.IsHpAtMost(data.count);
        // Oil beyond `count` adds nothing: 7 Oil with a count of 5 gives a factor of 5.
        case FlameThrow: return std::min(CountOf(&user, ConditionId::Oil), data.count);
        case TurnUseCardCount_Attack: return static_cast<int>(user.li_UsedSkill.size());
        default: return SkillManager::GetHitCount(data);
    }
}

}  // namespace

// Atrophy comes off as a flat amount after the percentage, and for attacks only. A base of 10 with
// 3 Atrophy gives 7, and with 12 it stops at 0. Without a source unit nothing is taken off.
int SkillManager::GetResultValue(int resultType, int value, int intentionType, const SkillApplyValue& source) {
    const int atrophy = intentionType == IntentionType::Attack ? CountOf(source.unit, ConditionId::Atrophy) : 0;
    return std::max(0, WrapSub(BaseAmount(resultType, value, source), atrophy));
}

int SkillManager::GetResultValue(const SkillPieceData& data, const BaseUnit& unit) {
    return GetResultValue(data.resultType, data.value, data.intentionType, SkillApplyValue(unit));
}

int SkillManager::GetTargetConditionValue(const BaseUnit& user, SkillTargetType targetType, int atk) {
    const BaseUnit* aimed = AimedUnit(user, targetType);
    if (!aimed) return atk;

    // Both conditions take their percentage from the original `atk`, not from the running total,
    // so their order in the list doesn't matter. An `atk` of 50 with Wound 20 and Adaptation 10
    // gives 50 + 10 - 5 = 55.
    EInt32 total = atk;
    for (const ConditionPtr& condition : aimed->li_Condition) {
        if (condition->id == ConditionId::Wound) total += PercentOf(condition->Value(), atk);
        if (condition->id == ConditionId::Adaptation) total -= PercentOf(condition->Value(), atk);
    }
    return std::max<int>(0, total);
}

int SkillManager::GetTargetResultValue(const SkillPieceData& data, const SkillApplyValue& source) {
    const int result = GetResultValue(data.resultType, data.value, data.intentionType, source);
    // Shields, heals and other non-attacks ignore the target's Wound and Adaptation, and without a
    // unit there is nobody to aim from.
    if (!source.unit || data.intentionType != IntentionType::Attack) return result;
    return GetTargetConditionValue(*source.unit, data.targetType, result);
}

int SkillManager::GetHitCount(const SkillPieceData& data) {
    switch (data.Kind()) {
        case PieceKind::MultiAttack: return data.count;
        // Two strikes for each turn so far, up to `count` turns: a count of 3 gives 4 strikes on
        // turn 2 and 6 from turn 3 on. This is the one kind here that reads the running battle.
        case PieceKind::MultiAttack_Turn: return 2 * std::min(data.count, Battle::Current().GetTurn());
        default: return 1;
    }
}

// The figure leaves out the target's Wound and Adaptation, which GetTargetConditionValue works out
// separately.
int SkillManager::GetPlayerSkillPieceAtkValue(const SkillPieceData& data, const PlayerUnit& user) {
    const int result = GetResultValue(data, user);
    switch (data.Kind()) {
        // Built from the user's Fortification instead of `result`, so Atrophy does not lower it.
        case PieceKind::ChargeAttack: return PercentOf(data.value, CountOf(&user, ConditionId::Fortification));
        // The Collect count limits the damage: 4 Collect with a result of 10 gives 4.
        case PieceKind::CollectAttack: return std::min(CountOf(&user, ConditionId::Collect), result);
        case PieceKind::ConditionExplosion: {
            const bool atTarget = data.targetType == SkillTargetType::CurrentTarget;
            // Damage per stack: a value of 3 and 4 stacks give 12. Stacks are read from the
            // current target or else from the user, and no target means 0.
            return WrapMul(data.value, CountOf(atTarget ? user.currentTarget.Get() : &user, data.NamedCondition()));
        }
        // The factor multiplies a result that already had Atrophy taken off, so each strike of a
        // multi-attack loses the full Atrophy.
        default: return WrapMul(result, AttackFactor(data, user));
    }
}

int SkillManager::GetPlayerSkillPieceDefValue(const SkillPieceData& data, const PlayerUnit& user) {
    const int result = GetResultValue(data, user);
    switch (data.Kind()) {
        using enum PieceKind;
        // Scales with the table's setting, not with the cards now in the hand.
        case FocusDefence: return WrapMul(result, GlobalCsv::GetInt("MAX_CARD") - 1);
        case Scabbard: return user.HandHoldsOnly(CardType::Attack) ? result : 0;
        case MindDefence: return WrapMul(result, std::min<int>(data.count, user.mana));
        case CollectDefence: return std::min(CountOf(&user, ConditionId::Collect), result);
        case ConditionDefence:
            // Checks the current target whatever the piece's own target type is; without a target
            // the shield is 0.
            return user.currentTarget && user.currentTarget->HasCondition(data.NamedCondition()) ? result : 0;
        default: return result;
    }
}

}  // namespace vorak
