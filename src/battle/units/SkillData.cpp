/*
 * Builds a card from its table row and answers whether it can be played and what it costs. The
 * table values are copied into the card, so a battle can change them while `tableData` keeps the
 * originals. The owner is optional, and without one no condition affects the result.
 */
#include "battle/units/SkillData.h"

#include "battle/units/PlayerUnit.h"
#include "ui/character/PlayerCharacter.h"

namespace vorak {
namespace {

// A Hindrance falls to the default: no condition blocks it, though a Seal on the card still does
// in CheckCanUse.
bool IsBlocked(CardType type, const PlayerUnit& owner) {
    switch (type) {
        case CardType::Attack: return owner.HasCondition(ConditionId::Restriction);
        case CardType::Tactic: return owner.HasCondition(ConditionId::Control);
        case CardType::Equipment: return owner.HasCondition(ConditionId::Seized);
        default: return false;
    }
}

}  // namespace

SkillData::SkillData(int skillId) : SkillData(skillId, 0, nullptr, nullptr) {}

SkillData::SkillData(int skillId, int serial, PlayerUnit* owner, PlayerCharacter* character)
    : srl(serial), tableData(PlayerSkillCsv::GetData(skillId)), user(owner), parentCharacter(character) {
    id = tableData.id;
    name = tableData.name;
    value = tableData.value;
    subValue = tableData.subValue;
    type = static_cast<CardType>(tableData.type);
    cost = tableData.cost;
}

bool SkillData::CheckSubValue(SkillSubValueType subValueType) const {
    return std::ranges::find(subValue, static_cast<int>(subValueType)) != subValue.end();
}

void SkillData::CheckCanUse() {
    isUseable = !CheckSubValue(SkillSubValueType::Seal) && !(user && IsBlocked(type, *user));
}

int SkillData::GetRealCost() const {
    // Dizzy raises positive costs only: 2 with a Dizzy value of 1 becomes 3. Free cards stay free,
    // and the X-cost marker must pass through unchanged or it would turn into an ordinary cost.
    const ConditionPtr dizzy = cost > 0 && user ? user->FindCondition(ConditionId::Dizzy) : nullptr;
    return dizzy ? cost + dizzy->Value() : cost;
}

bool SkillData::ReduceCost(int amount) {
    if (cost <= 0) return false;
    cost = std::max(0, cost - amount);
    return true;
}

}  // namespace vorak
