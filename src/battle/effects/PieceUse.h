// One piece being played, with who plays it.
#pragma once

#include "battle/units/BaseUnit.h"
#include "battle/units/SkillPieceData.h"

namespace vorak {

struct PieceUse {
    // The piece's amount with the user's stats as they are now.
    int Result() const;
    // It may draw from the battle's generator, so a routine takes them once.
    UnitList Targets() const;
    // Null for a monster.
    PlayerUnit* Player() const { return user->playerUnit; }
    // The user's condition that the piece's count names, unless it is missing or empty.
    ConditionPtr Reserve() const;
    // Takes up to `wanted` out of one of the user's conditions, and says how much that was.
    int Spend(ConditionData& reserve, int wanted) const;

    SkillPieceData data;
    Ref<BaseUnit> user;
    // Absent unless the piece comes from a played card.
    SkillPtr card;
    // The card's character, or the one whose awaken skill this is.
    Ref<PlayerCharacter> character;
};

}  // namespace vorak
