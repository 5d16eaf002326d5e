// Where the value formulas read their stats: a live unit in battle, or bare stats on a screen outside one.
#pragma once

#include "engine/core/Object.h"
#include "player/Status.h"

namespace vorak {

class BaseUnit;

struct SkillApplyValue {
    explicit SkillApplyValue(const BaseUnit& source);
    explicit SkillApplyValue(const Status& source) : stat(source) {}

    int GetAtk() const;
    int GetDef() const;
    int GetMaxHp() const;
    int GetShield() const;
    int GetBaseAtk() const;

    Ref<const BaseUnit> unit;
    // Read only when there is no unit.
    Status stat;
};

}  // namespace vorak
