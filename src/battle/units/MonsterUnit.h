// One monster of a wave: its stats, the pattern that picks its next skill, and the state of its animations.
//
// Its node or those below it hold a MonsterView, a MonsterPanel and the child "ConditionPoint". A Button on its node
// selects it.
#pragma once

#include <optional>
#include <vector>

#include "battle/units/BaseUnit.h"
#include "tables/monsters/MonsterCsv.h"
#include "tables/monsters/MonsterPatternCsv.h"
#include "tables/skills/MonsterSkillCsv.h"
#include "tables/world/WaveSetCsv.h"

namespace vorak {

class MonsterPanel;
class MonsterUnitManager;
class MonsterView;

class MonsterUnit : public BaseUnit {
public:
    // A monster that has not been summoned yet is Dead too.
    enum class State { Summon, Idle, Attack, Hit, Dead };

    MonsterUnit() : BaseUnit(this) {}

    void SetMonster(const WaveSetCsv::Data& wave, const MonsterCsv::Data& monster, MonsterUnitManager* manager);
    // For show only.
    void SetMonsterModelOnly(const MonsterCsv::Data& monster);
    State GetState() const { return currentState; }
    // Part of the wave.
    bool IsLiving() const { return currentState != State::Dead; }

    void ChangePattern(int id);
    // Chooses `currentSkill`.
    void SkillSetting();
    void AddHistory() { li_SkillHistory.push_back(currentSkill.id); }
    Routine UseStartSkillCondition();

    void IntentionShow();
    void IntentionHide();
    void RefreshIntention();
    void IntentionDescShow();
    void IntentionDescHide();
    void RefreshCondition() override;

    void SetTargetUI(bool isRandom);
    void HideTargetUI();
    void OnClick_Unit();

    void SummonAnimation();
    void AttackAnimation();
    void Dead();
    void Flip(bool isFlip);
    // Around the attack close-up, which borrows the monster.
    void SetBeforeTransform();
    void RevertBeforeTransform();

    float summonTime = 0.5f;
    // The pattern row at which the next search starts, and how often a sequential pattern has wrapped.
    int skillIndex = 0;
    int skillCycleCount = 0;
    // The skills used since the pattern was entered.
    std::vector<int> li_SkillHistory;
    MonsterUnitManager* unitManager = nullptr;
    MonsterCsv::Data tableData;
    State currentState = State::Dead;
    bool isCanTouch = false;
    MonsterSkillCsv::Data currentSkill;
    MonsterPatternCsv::Data currentPattern;
    MonsterPanel* monsterUI = nullptr;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // A pattern row's second column; the third is the rule's value.
    enum class Rule { Plain, First, AtUse, EveryNthUse, TargetLacksCondition, NeverFirst, Limited, NeverTwiceInARow };

    UnitPanel& Panel() const override;
    void ShowHit(int absorbed, int damage, bool gotThrough) override;
    void RecordHit(DamageType type, int damage, const BaseUnit* source) override;
    void AfterHit() override;

    void Init();

    int CheckPattern();
    std::optional<int> FindPatternID(Rule rule) const;
    bool IsDue(int row) const;
    bool IsSkippedByCycle(int row) const;
    int NextSkillIndex(int current);
    void CheckSwitchPattern();
    void CheckSwitchPatten_AfterSkill();

    void IdleAnimation();
    void IdleIfAlive();
    void HitAnimation();
    Routine StartHitAnim();
    void DeadAnimation();
    static void DeadSlowEnd();

    MonsterView* view_ = nullptr;
    Timer slowMotionEnd_;
    Ref<Node> beforeParent_;
    Vec2 beforePos_;
    Vec2 beforeScale_;
};

}  // namespace vorak
