/*
 * Answers stat queries from the live unit when there is one, so changes during battle show in the
 * next result, and from the stored stats otherwise.
 */
#include "battle/units/SkillApplyValue.h"

#include "battle/units/BaseUnit.h"

namespace vorak {

SkillApplyValue::SkillApplyValue(const BaseUnit& source) : unit(&source) {}

int SkillApplyValue::GetAtk() const {
    return unit ? unit->GetAtk() : int{stat.atk};
}

int SkillApplyValue::GetDef() const {
    return unit ? unit->GetDef() : int{stat.def};
}

int SkillApplyValue::GetMaxHp() const {
    return unit ? unit->GetMaxHp() : int{stat.hp};
}

// Bare stats have no shield to offer, so formulas built on it come out as if it were 0.
int SkillApplyValue::GetShield() const {
    return unit ? unit->GetShield() : 0;
}

int SkillApplyValue::GetBaseAtk() const {
    return unit ? unit->baseStat.atk : stat.atk;
}

}  // namespace vorak
