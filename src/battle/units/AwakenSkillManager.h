// Fires the squad's awaken skills, and the leader's leader skill, when their trigger holds and their chance comes up.
#pragma once

#include "engine/motion/Routine.h"
#include "player/CharacterData.h"
#include "tables/characters/AwakeningCsv.h"

namespace vorak {

class PlayerUnit;

// The awakening table's `useType`.
enum class AwakenUseType { CardPlayed = 1, FirstTurn, LowHp };

class AwakenSkillManager {
public:
    // `cardId` is the card just played, for CardPlayed.
    static Routine UseAwakenSkill(AwakenUseType useType, Ref<PlayerUnit> playerUnit, int cardId = 0);
    static bool CheckUseType(AwakenUseType useType, const AwakeningCsv::Data& tableData, const PlayerUnit& playerUnit,
                             int cardId);

private:
    static Routine UseAwakenSkill_CheckChance(bool isLeader, AwakeningCsv::Data tableData, Ref<PlayerUnit> playerUnit,
                                              CharacterPtr charData);
};

}  // namespace vorak
