// A buff, debuff or special state held by a unit. Its numbers come from the condition table; its rules are code.
#pragma once

#include <memory>
#include <vector>

#include "foundation/Arithmetic.h"
#include "tables/skills/ConditionCsv.h"

namespace vorak {

// The keys of the condition table.
enum class ConditionId {
    Wound,
    Suppression,
    Vigor,
    AtkUp,
    AtkDown,
    Exhaustion,
    DefUp,
    DefDown,
    Corrosion,
    DefenceStance,
    CounterAttack = 10,
    CounterDefence,
    SkillAttack,
    SkillDefence,
    Endure,
    Minimization,
    Resistance,
    Debt,
    MindFocus,
    Madness,
    Rage = 20,
    Indomitable,
    Reinforcement,
    Fear,
    Ecdysis,
    Metastasis,
    Death,
    BloodDrain,
    Holding,
    Scar,
    Explosion = 30,
    Burn,
    Resurrection,
    Disease,
    Dizzy,
    Restriction,
    Control,
    Seized,
    DoubleDefence,
    Squat,
    SeeThrough = 40,
    AirStrike,
    Frenzy,
    Rush,
    Provocation,
    Atrophy,
    Rest,
    ClearMind,
    Ambush,
    Blitz,
    MindSeal = 50,
    ReCharge,
    Struggle,
    Adaptation,
    Fortification,
    Petrification,
    Collect,
    Enrage,
    Inatten,
    Drunken,
    Weakness = 60,
    Confuse,
    Gloomy,
    Poison,
    Oil,
    DefenceMarker,
};

inline constexpr int kConditionCount = static_cast<int>(ConditionId::DefenceMarker) + 1;

// The table's `type`.
struct ConditionType {
    static constexpr int Debuff = 0;
    static constexpr int Buff = 1;
    static constexpr int Special = 2;
};

// The table's `stackType`: what adding a held condition again does. Only the first two are counted down by the tick.
struct ConditionStackType {
    static constexpr int AddTurn = 0;
    static constexpr int Change = 1;
    static constexpr int Stack = 2;
    static constexpr int Unlimited = 3;
};

// The tick at which a condition counts down. A Counter condition is used up only by acting.
enum class ConditionCheckType { None, TurnEnd, PlayerTurnStart, EnemyTurnStart, Counter };

struct ConditionData {
    ConditionData() = default;
    ConditionData(ConditionId conditionId, int amount, ConditionCheckType checkType = ConditionCheckType::None) {
        SetData(conditionId, amount, checkType);
    }

    // Leaves `isReduceCheck` as it is.
    void SetData(ConditionId conditionId, int amount, ConditionCheckType checkType) {
        id = conditionId;
        count = amount;
        reduceType = checkType;
        tableData = ConditionCsv::GetData(static_cast<int>(conditionId));
    }

    // The row's first number: the percentage or amount that most kinds work with.
    int Value() const { return tableData.value.at(0); }
    void Add(int amount) { count = WrapAdd(count, amount); }
    bool CountsDown() const {
        return tableData.stackType != ConditionStackType::Stack && tableData.stackType != ConditionStackType::Unlimited;
    }

    ConditionId id{};
    // Turns, stacks or a gathered amount, depending on the kind.
    int count = 0;
    ConditionCheckType reduceType = ConditionCheckType::None;
    // Armed: only then does it take part in a tick.
    bool isReduceCheck = false;
    ConditionCsv::Data tableData;
};

using ConditionPtr = std::shared_ptr<ConditionData>;
using ConditionList = std::vector<ConditionPtr>;

}  // namespace vorak
