// What every combatant has: hit points, a shield, stats, conditions, and the road that a hit travels through them.
#pragma once

#include <vector>

#include "battle/units/ConditionData.h"
#include "battle/units/DamageType.h"
#include "battle/units/SkillData.h"
#include "engine/scene/Component.h"
#include "foundation/EInt32.h"
#include "player/Status.h"

namespace vorak {

class MetastasisIcon;
class MonsterUnit;
class PlayerUnit;
class UnitPanel;

class BaseUnit : public Component {
public:
    bool IsAlive() const { return hp > 0; }
    // The unit of the player at this device.
    bool IsLocalPlayer() const;
    int GetMaxHp() const { return baseStat.hp; }
    int GetShield() const { return shield; }
    // With conditions.
    int GetAtk() const;
    int GetDef() const;
    float HpRatio() const;
    bool IsHpAtMost(int percent) const { return HpRatio() <= Percent(percent); }

    // Gives the damage that got past the shield and the conditions, which may be more than the unit had left.
    int TakeDamage(DamageType type, int totalDamage, BaseUnit* source);
    void DecreaseHp(int damage);
    void IncreaseHp(const BaseUnit* source, int heal);
    void SetHP(int value);
    void RefreshHpBar();
    void SetHealValueHpBar(int healingValue);

    // A negative value takes shield away.
    void AddShield(int addValue);
    // With `skillUse`, the shield comes from a played card and CounterDefence answers it.
    Routine AddShield_Skill(int addValue, bool skillUse);
    void ResetShield();
    void RefreshShield();
    Node* GetShieldTransform() const;

    // Null when it is not held.
    ConditionPtr FindCondition(ConditionId id) const;
    bool HasCondition(ConditionId id) const { return FindCondition(id) != nullptr; }
    // Null unless it has a stack left to use up: while the tick runs, a spent one stays in the list until its end.
    ConditionPtr FindStack(ConditionId id) const;
    // How many conditions of that ConditionType it holds.
    int CountConditions(int conditionType) const;
    int CountBuffsAndDebuffs() const;
    void AddConditon(ConditionPtr data);
    virtual void RefreshCondition();
    // When it holds `held`: plays the piece of that condition's row through the routine of the condition `routine`.
    Routine GiveWithCondition(ConditionId held, ConditionId routine);
    // Arms all conditions for the ticks to come.
    void AcitveConditionReduceCheck();
    // Uses up one stack.
    void ReduceConditionDuration(ConditionId id);
    // The tick: the effects of the armed conditions of that type, their count-down and their expiry.
    Routine ReduceConditionDuration(ConditionCheckType reduceType);

    const bool isPlayer;
    // This same object as the one of the two that it is; the other is null.
    PlayerUnit* const playerUnit = nullptr;
    MonsterUnit* const monsterUnit = nullptr;

    EInt32 hp;
    EInt32 shield;
    Status baseStat;
    Ref<BaseUnit> currentTarget;
    // The hit points lost since its owner last reset this.
    int takeDamageValue = 0;
    // In display order, each id at most once.
    ConditionList li_Condition;

    // This turn's cards. The list already holds the card being played; `lastUsedSkill` is the one before it.
    SkillPtr lastUsedSkill;
    SkillList li_UsedSkill;
    int useAttackSkillCount = 0;

    Node* hitPoint = nullptr;
    Node* conditionPoint = nullptr;
    // Stands in for the base attack while Metastasis is held, unless it is 0.
    int metastasisDamage = 0;

protected:
    explicit BaseUnit(PlayerUnit* self) : isPlayer(true), playerUnit(self) {}
    explicit BaseUnit(MonsterUnit* self) : isPlayer(false), monsterUnit(self) {}

    virtual UnitPanel& Panel() const = 0;
    // The two sides' shares of the damage road, in order. `gotThrough` is false when the shield took everything.
    virtual void ShowHit(int absorbed, int damage, bool gotThrough) = 0;
    virtual void RecordHit(DamageType type, int damage, const BaseUnit* source) = 0;
    virtual void AfterHit() = 0;

    // GiveWithCondition, without waiting for it.
    void TriggerCondition(ConditionId held, ConditionId routine);
    // When it holds `held`: a normal attack with the piece of that condition's row.
    Routine AttackWithCondition(ConditionId held);
    // The condition's percentage of the maximum hit points, and of the defence.
    void TakeConditionDamage(const ConditionData& condition);
    void AddShieldFromDef(const ConditionData& condition);
    void ClearConditions();

private:
    int ApplyHitConditions(DamageType type, int damage, BaseUnit* source);
    void ReactToHit(DamageType type, BaseUnit* source);
    void RewardAttacker(DamageType type, int damage, BaseUnit& source);
    void CheckShield(int& totalDamage, int& defenceDamage, DamageType type, const BaseUnit* source);
    int CheckTakeDamageCondition(int totalDamage, DamageType type, BaseUnit* source);
    void GatherMetastasis(ConditionData& metastasis, int damage);
    void HealEffect(int value);

    Routine TickCondition(ConditionPtr condition);
    Routine ExpireCondition(ConditionPtr condition);
    Routine ReleaseMetastasis(ConditionPtr metastasis);
    void TickPoison(ConditionData& poison);

    Ref<MetastasisIcon> metastasisIcon_;
    // While the tick walks the list, spent conditions stay in it.
    bool isCheckCondition_ = false;
    bool isDefOn_ = false;
};

using UnitList = std::vector<Ref<BaseUnit>>;

}  // namespace vorak
