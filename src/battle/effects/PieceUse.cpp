/*
 * Works out a piece's amount and targets from the user's present state, and lets a piece find one
 * of the user's conditions as a reserve and then spend from it.
 */
#include "battle/effects/PieceUse.h"

#include "battle/effects/SkillEffectUI.h"
#include "battle/units/SkillManager.h"

namespace vorak {

int PieceUse::Result() const {
    return SkillManager::GetResultValue(data, *user);
}

UnitList PieceUse::Targets() const {
    return SkillEffectUI::GetTarget(data.targetType, *user);
}

ConditionPtr PieceUse::Reserve() const {
    const ConditionPtr condition = user->FindCondition(data.NamedCondition());
    return condition && condition->count > 0 ? condition : nullptr;
}

int PieceUse::Spend(ConditionData& reserve, int wanted) const {
    // With 3 in reserve and 5 wanted, 3 are taken and returned.
    const int amount = std::min(wanted, reserve.count);
    reserve.Add(-amount);
    user->RefreshCondition();
    return amount;
}

}  // namespace vorak
